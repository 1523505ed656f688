#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "app/widgets/scrolling/ScrollInterfaces.h"
#include "data/quests/QuestEnums.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class Sprite;
class Text;
} // namespace Engine

namespace Velk {

class EntireMapIconController;
class EntireMapImageController;
class EntireMapParameter;
class EntireMapWindow;
class MapFastTravel;
class MapIconDungeonTeleport;
class UIEntireMapFocusIcon;

/// The pause menu's map of the field or dungeon floor being played, drawn from the mini-map's own pictures and
/// icons. Tapping a travel point moves the focus marker there and offers the travel button.
class UIEntireMap : public UIWindowBase {
public:
    static constexpr int32_t AREA_IMAGE_ID = 210101;

    void SetupByIngamePause(Ptr<EntireMapParameter> mapParameter);
    /// Sets the map up within the frame; drawing starts once it is done.
    Routine SetupAllContentsByIngamePause(Ptr<EntireMapParameter> mapParameter);
    void ControllCanvasGroup(float alpha, bool interactable);
    void ShowAll() { ControllCanvasGroup(1, true); }
    void HideAll() { ControllCanvasGroup(0, false); }
    /// Another map stops the drawing until the next set-up.
    void ChangeShowMap(uint64_t mapId);
    void OnTapIcon(const Ptr<MapIconInfo>& info);
    void OnSelectTravelPoint(uint64_t gimmickId);
    void OnSelectTeleportPoint(const Ptr<MapIconDungeonTeleport>& teleport);
    void OnTravel();
    void SetFocusPosition(Vector2 drawPos);
    void ResetFocusPosition();
    Ptr<MapFastTravel> GetMapFastTravel(uint64_t gimmickId) const;
    void UpdateAreaImage(const MapFastTravel& fastTravel);
    void ShowFieldMapUI();
    void HideFieldMapUI();
    void ClearHeaderText();

    bool IsFinishedSetup() const { return m_IsFinishedSetup; }
    const Handle<EntireMapWindow>& Window() const { return m_Window; }
    const Ptr<MapIconDungeonTeleport>& CurrentTeleport() const { return m_CurrentTeleport; }
    uint64_t CurrentGimmickId() const { return m_CurrentGimmickId; }

    Action<uint64_t> OnChangeTravelPoint;
    Action<Ptr<MapIconDungeonTeleport>> OnChangeTeleportPoint;

private:
    VELK_REFLECT(UIEntireMap);
    void WhenCreated() override;
    void WhenDestroyed() override;
    void UpdateStep() override;
    std::string FloorText() const;

    Handle<EntireMapWindow> m_Window;
    Handle<EntireMapImageController> m_ImageCtrl;
    Handle<EntireMapIconController> m_IconCtrl;
    Handle<RawImage> m_AreaImage;
    Handle<Text> m_Title;
    Handle<Text> m_FieldTitle;
    Handle<Text> m_FieldDescription;
    Handle<Text> m_FloorCount;
    Handle<Image> m_FloorImage;
    Handle<UIEntireMapFocusIcon> m_FocusIcon;
    Handle<Button> m_FastTravelButton;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<SceneObject> m_FieldMapRoot;

    bool m_IsFinishedSetup = false;
    uint64_t m_CurrentDrawMapId = 0;
    bool m_IsDungeon = false;
    std::vector<Ptr<MapFastTravel>> m_SortedMapFastTravel;
    MapVisualType m_CurrentVisualType{};
    uint64_t m_CurrentGimmickId = 0;
    std::vector<Ptr<MapIconDungeonTeleport>> m_TeleportList;
    Ptr<MapIconDungeonTeleport> m_CurrentTeleport;
    bool m_ActiveFastTravel = true;
    Action<Ptr<MapIconInfo>> m_TapForwarder;
    /// What the pause menu's map drew from, whose draw flags it clears as it closes.
    Ptr<EntireMapParameter> m_MapParameter;
};

/// One entry of a list of travel points beside an entire map.
class UIFastTravelListItem : public UIComponent, public IScrollElement {
public:
    Handle<RectTransform> GetRectTransform() const override { return UIComponent::GetRectTransform(); }
    void SetupMapFastTravel(Ptr<MapFastTravel> fastTravel);
    void SetupDungeonTeleport(Ptr<MapIconDungeonTeleport> teleport);
    void OnButton();
    void SetFocusTravelPoint(uint64_t gimmickId);
    void SetFocusTeleportPoint(const Ptr<MapIconDungeonTeleport>& teleport);

    Handle<UIEntireMap> Parent;

private:
    VELK_REFLECT(UIFastTravelListItem);

    Handle<Image> m_BaseImage;
    Handle<Button> m_Button;
    Ptr<Sprite> m_DaySprite;
    Ptr<Sprite> m_NightSprite;
    Handle<Text> m_Text;
    Handle<Image> m_SelectedImage;
    Ptr<MapFastTravel> m_MapFastTravel;
    Ptr<MapIconDungeonTeleport> m_DungeonTeleport;
};

} // namespace Velk
