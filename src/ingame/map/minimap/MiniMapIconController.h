#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Velk {

class MiniMapIconData;
class UIMiniMapIcon;

/// How far the mini-map draws an icon, by its drawable level.
namespace MiniMapIconDrawable {
inline constexpr std::array<float, 4> FIELD_DRAWABLE_LENGTH_LIST{100, 100, 100, 99999};
inline constexpr std::array<float, 4> NONFIELD_DRAWABLE_LENGTH_LIST{50, 50, 50, 99999};
/// Strictly nearer than the level's distance.
bool IsDrawableIconCircle(MapIconDrawableLevel drawableLevel, bool isField, float sqrDistance);
} // namespace MiniMapIconDrawable

/// The pool of icon widgets on the mini-map's icons container: culls them by distance and pins far ones to the rim.
class MiniMapIconController : public UIComponent {
public:
    static constexpr int DEFAULT_ICON_COUNT = 10;

    void Initialize();
    void Setup(const Ptr<MiniMapIconData>& iconData, bool isOpenField);
    void UpdateIconObjects(Vector2 drawPos, float drawRadius);
    /// The icon list's prune and refresh, and UpdateIconObjects, in one pass: each icon is checked, moved and then
    /// culled. While the list tells of no change, a still icon out of reach is read again only once the draw centre
    /// has travelled as far as it stood beyond its reach, so that a frame reads the moving icons and the widgets.
    void UpdateIconsAndObjects(Vector2 drawPos, float drawRadius);
    void CreateMapIcon(const Ptr<MapIconInfo>& mapIcon);
    void RemoveMapIcon(std::size_t index, bool force);
    void RemoveAllMapIcon();
    void ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType);

    const std::vector<Handle<UIMiniMapIcon>>& Icons() const { return m_UIMapIconList; }

    /// A new widget from the prefab under `parent`, hidden, added to the pool; none without a prefab.
    static Handle<UIMiniMapIcon> AddToPool(const Ptr<SceneObject>& prefab, const Handle<Transform>& parent,
                                           std::vector<Handle<UIMiniMapIcon>>& pool);
    /// One group under `parent` for each draw order, in that order, which ShowIcon puts the widgets in.
    static std::vector<Handle<RectTransform>> CreateDrawGroups(const Handle<Transform>& parent);
    /// The first widget of the pool that shows nothing; none when all are busy.
    static Handle<UIMiniMapIcon> FirstIdle(const std::vector<Handle<UIMiniMapIcon>>& pool);
    /// Shows the icon on the widget, turned as the icon or against the container's turn, in the draw group of its
    /// type among `groups`, and marks it drawn.
    static void ShowIcon(const Handle<UIMiniMapIcon>& widget, const Ptr<MapIconInfo>& mapIcon,
                         const Transform& container, const std::vector<Handle<RectTransform>>& groups);

private:
    VELK_REFLECT(MiniMapIconController);
    void WhenEnabled() override;
    void CheckDrawableIcon(Vector2 drawPos);
    /// Gives an icon without a widget one when it can be seen and its level and distance allow it.
    void ShowIfDrawable(const Ptr<MapIconInfo>& mapIcon, Vector2 drawPos, const std::array<float, 4>& reach);
    void UpdateActiveIcon(Vector2 drawPos, float drawRadius);
    Handle<UIMiniMapIcon> AddIcon();
    /// Every icon: pruned, moved and given a widget where it may, and put in the timetable; then the widgets. The
    /// timetable reads the moving icons each frame, and a still one without a widget that may be drawn once found
    /// and near enough again when the centre has travelled its distance beyond its reach.
    void UpdateAllIcons(Vector2 drawPos, float drawRadius);
    /// The moving icons and the still ones whose time has come; then the widgets.
    void UpdateDueIcons(Vector2 drawPos, float drawRadius);
    /// How far the centre must travel before the still icon can come within its reach; infinity for one that waits
    /// for a change of the list.
    float DistanceToReach(const MapIconInfo& info, Vector2 drawPos) const;

    /// A still icon out of reach, by the travelled distance at which it is read again.
    struct Sleeper {
        float wakeAt = 0;
        uint32_t index = 0;
    };
    /// The heap's order: the soonest on top.
    static bool WakesLater(const Sleeper& one, const Sleeper& other) { return one.wakeAt > other.wakeAt; }

    Ptr<SceneObject> m_MapIconPrefab;
    std::vector<Handle<RectTransform>> m_IconParents;
    std::vector<Handle<UIMiniMapIcon>> m_UIMapIconList;
    Ptr<MiniMapIconData> m_IconData;
    float m_PrevDrawRadius = 0;
    float m_PrevAngle = 0;
    bool m_IsAddedUiIcons = false;
    bool m_IsCurrentOpenField = false;
    bool m_HasPool = false;
    float ICON_SCALE = 1;
    /// The list's revision that the timetable was made for; none before the first.
    std::optional<uint64_t> m_ScheduledRevision;
    std::vector<uint32_t> m_MovingIcons;
    /// A heap, the soonest first.
    std::vector<Sleeper> m_Sleepers;
    /// Since the timetable was made.
    float m_Travelled = 0;
    Vector2 m_PrevDrawPos;
};

} // namespace Velk
