#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Velk {

class MiniMapAreaData;
class MiniMapIconData;
class MiniMapImageController;
class MiniMapWindow;
class PlayerUnitSet;
class UIMiniMapIcon;
struct MapModel;

/// The widgets of the compact mini-map: every visible icon gets one as it is added, with no distance test, no
/// pinning to the rim and no rescaling.
class CompactMiniMapIconController : public UIComponent {
public:
    static constexpr int DEFAULT_ICON_COUNT = 10;

    void Setup(const Ptr<MiniMapIconData>& iconData);
    void Initialize();
    void UpdateIconData();
    void CreateMapIcon(const Ptr<MapIconInfo>& mapIcon);
    void RemoveMapIcon(std::size_t index, bool force);
    void RemoveAllMapIcon();
    void OnUpdate();
    void UpdateIconPosition(Vector2 drawPos);
    void ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType);

    const std::vector<Handle<UIMiniMapIcon>>& Icons() const { return m_UIMapIconList; }

private:
    VELK_REFLECT(CompactMiniMapIconController);
    Handle<UIMiniMapIcon> AddIcon();

    Ptr<SceneObject> m_MapIconPrefab;
    std::vector<Handle<RectTransform>> m_IconParents;
    std::vector<Handle<UIMiniMapIcon>> m_UIMapIconList;
    Ptr<MiniMapIconData> m_IconData;
    float m_PrevAngle = 0;
    bool m_HasPool = false;
};

/// A small map window inside another screen, centred on a point of the caller's, north-up.
class UICompactMiniMap : public UIComponent {
public:
    void Initialize(const Ptr<PlayerUnitSet>& playerUnitSet, Vector3 drawPosition, const Ptr<MapModel>& mapModel);
    void Show();
    void Hide();
    void SetActive(bool active) { active ? Show() : Hide(); }
    /// A point of the map plane.
    void SetDrawPosition(Vector2 drawPosition) { m_CurrentDrawPosition = {drawPosition.x, 0, drawPosition.y}; }
    Ptr<MapIconInfo> AddStaticIcon(std::string name, MapIconType iconType, Vector3 targetPosition, bool found);
    void ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType);
    /// The widgets go back to the pool and the icons are dropped.
    void RemoveAllMapIcon();

    bool IsInitalized() const { return m_IsInitalized; }
    const Ptr<MiniMapIconData>& IconData() const { return m_IconData; }

private:
    VELK_REFLECT(UICompactMiniMap);
    void WhenCreated() override;
    void UpdateStep() override;

    Handle<MiniMapImageController> m_MapImageController;
    Handle<CompactMiniMapIconController> m_CompactMapIconController;
    Handle<MiniMapWindow> m_Window;
    Ptr<MiniMapAreaData> m_ImageData;
    Ptr<MiniMapIconData> m_IconData;
    Vector3 m_CurrentDrawPosition;
    bool m_IsInitalized = false;
};

} // namespace Velk
