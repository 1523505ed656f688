#pragma once

#include "data/RecordsFwd.h"
#include "engine/ui/canvas/UIComponent.h"
#include "ingame/map/minimap/MapIconInfo.h"
#include "ingame/map/minimap/MiniMapAreaData.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
} // namespace Engine

namespace Velk {

class MapIconSpriteAndColorSet;
class EntireMapParameter;
class MiniMapIconController;
class MiniMapIconData;
class MiniMapImageController;
class MiniMapWindow;
class PlayerUnitSet;

/// The round map window of the in-game HUD: the ground pictures and the icons around the party's player, north-up
/// or turning with the camera. Other parts of play add and change their icons through it.
class UIMiniMap : public UIComponent {
public:
    /// Rebuilds the pictures, icons and window for the map; `IsInitalized` once done.
    Routine Initialize(Ptr<PlayerUnitSet> playerUnitSet, Ptr<MapModel> mapModel,
                       std::vector<Ptr<GimmickModel>> gimmicks);
    bool IsInitalized() const { return m_IsInitalized; }
    Action<> OnInitalized;

    void Show();
    void Hide();
    void SetActive(bool active) { active ? Show() : Hide(); }
    void OnFront();
    void OnBehind();
    void SetRotateMiniMap(bool isRotateMinimap);
    void SetWindowRange(float radius);

    Ptr<MapIconInfo> AddStaticIcon(std::string name, MapIconType iconType, Vector3 targetPosition, bool found);
    Ptr<MapIconInfo> AddMapImageIcon(std::string name, MapIconType iconType, Vector3 position, Vector3 direction,
                                     bool found);
    Ptr<MapIconInfo> AddDungeonTeleportIcon(std::string name, bool found, MapIconType iconType,
                                            Ptr<DungeonTeleportCoordinate> teleport, Vector3 position);
    /// None without a target.
    Ptr<MapIconInfo> AddDynamicIcon(std::string name, bool isRotate, MapIconType iconType,
                                    Handle<Transform> targetTransform);
    Ptr<MapIconInfo> AddCharacterIcon(std::string name, bool isRotate, MapIconType iconType,
                                      Handle<Character> targetCharacter);
    void ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType);
    void SetFoundGimmickId(uint64_t gimmickId);
    void RemoveIconByGimmickId(uint64_t gimmickId);
    void UnlockMapArea(uint64_t mapAreaId);
    void OnAreaStateChanged(const Ptr<MapAreaImageInfo>& info, MapAreaLockState state);
    /// The sprite source of every map icon widget.
    void ApplyIconSprite(MapIconType mapIconType, const Handle<Image>& image) const;

    void SetEnable(bool isEnable);
    bool IsButtonEnabled() const;
    /// Releases every picture and icon widget and stops refreshing; not during the prologue.
    void HideMapImageAndIcon();
    void OnTap();

    const Ptr<MiniMapAreaData>& ImageData() const { return m_ImageData; }
    const Ptr<MiniMapIconData>& IconData() const { return m_IconData; }
    /// Over the mini-map's own pictures and icons, for the pause menu's entire map.
    const Ptr<Velk::EntireMapParameter>& EntireMapParameter() const { return m_MapParameter; }
    static void SetActiveFastTravel(bool active);
    const Handle<MiniMapWindow>& Window() const { return m_Window; }

private:
    VELK_REFLECT(UIMiniMap);
    void WhenCreated() override;
    void WhenDestroyed() override;
    void UpdateStep() override;

    Handle<MiniMapImageController> m_MapImageController;
    Handle<MiniMapIconController> m_MapIconController;
    Ptr<MapIconSpriteAndColorSet> m_MapIconSpriteSet;
    Handle<Button> m_MenuButton;
    Handle<CanvasGroup> m_CanvasGroup;
    float m_OnBehindGroupAlpha = 0.5f;
    Handle<MiniMapWindow> m_Window;
    Ptr<MiniMapAreaData> m_ImageData;
    Ptr<MiniMapIconData> m_IconData;
    Ptr<Velk::EntireMapParameter> m_MapParameter;
    bool m_IsInitalized = false;
};

} // namespace Velk
