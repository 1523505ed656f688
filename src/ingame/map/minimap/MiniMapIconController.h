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
    /// The icon list's prune and refresh, and UpdateIconObjects, in one pass over the icons: each icon is checked,
    /// moved and then culled, so that the mini-map's frame reads each icon once.
    void UpdateIconsAndObjects(Vector2 drawPos, float drawRadius);
    void CreateMapIcon(const Ptr<MapIconInfo>& mapIcon);
    void RemoveMapIcon(std::size_t index, bool force);
    void RemoveAllMapIcon();
    void ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType);

    const std::vector<Handle<UIMiniMapIcon>>& Icons() const { return m_UIMapIconList; }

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
};

} // namespace Velk
