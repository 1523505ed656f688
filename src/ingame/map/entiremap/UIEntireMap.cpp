/*
 * Runs the pause menu's full map. Set-up binds one EntireMapParameter to the window, the image
 * controller and the icon controller, and UpdateStep draws through them while m_IsFinishedSetup
 * holds. Taps on icons and presses on list entries meet in the same two selection methods, one for
 * field travel points and one for dungeon teleports, which store the choice, tell the subscribers
 * and move the focus. Which of the two a tap reaches depends on m_IsDungeon, so set-up must have
 * run before input is let in. Travelling itself is left to the pause screen, which gets an event.
 */
#include "ingame/map/entiremap/UIEntireMap.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/map/MapFastTravel.h"
#include "ingame/map/entiremap/EntireMapControllers.h"
#include "ingame/map/entiremap/EntireMapMarkers.h"
#include "ingame/map/entiremap/EntireMapParameter.h"
#include "ingame/map/entiremap/EntireMapWindow.h"
#include "ingame/map/minimap/MiniMapAreaData.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/pause/InGamePauseScene.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {

VELK_REGISTER(UIEntireMap) {
    VELK_FIELDS(m_Window, m_ImageCtrl, m_IconCtrl, m_AreaImage, m_Title, m_FieldTitle, m_FieldDescription, m_FloorCount,
                m_FloorImage, m_FocusIcon, m_FastTravelButton, m_CanvasGroup, m_FieldMapRoot);
    VELK_METHODS(OnTravel);
}

VELK_REGISTER(UIFastTravelListItem) {
    VELK_FIELDS(m_BaseImage, m_Button, m_DaySprite, m_NightSprite, m_Text, m_SelectedImage);
    VELK_METHODS(OnButton);
}

// A set-up that finished before this hook ran has already shown the canvas, so hiding it here
// would leave a ready map invisible.
void UIEntireMap::WhenCreated() {
    if (!m_IsFinishedSetup)
        ControllCanvasGroup(0, false);
}

void UIEntireMap::WhenDestroyed() {
    // The pause menu closes with its map: the mini-map's own pictures and icons are free to draw afresh.
    if (!m_MapParameter || !m_MapParameter->IsMiniMapReference())
        return;
    if (m_MapParameter->ImageData())
        m_MapParameter->ImageData()->ResetImageDrawFlag();
    if (m_MapParameter->IconData())
        m_MapParameter->IconData()->ResetIconDrawFlag();
}

// Alpha and input are separate on purpose: set-up passes the present alpha with interactable
// false, which blocks taps without making the map flicker. The group is fetched or added on first
// use, so m_CanvasGroup is filled after any call.
void UIEntireMap::ControllCanvasGroup(float alpha, bool interactable) {
    if (!m_CanvasGroup)
        m_CanvasGroup = GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    m_CanvasGroup->SetAlpha(alpha);
    m_CanvasGroup->SetInteractable(interactable);
    m_CanvasGroup->SetBlocksRaycasts(interactable);
}

void UIEntireMap::SetupByIngamePause(Ptr<EntireMapParameter> mapParameter) {
    // Cleared before the routine starts, so that UpdateStep stops drawing the former map. With a
    // null parameter the routine ends at once and the map stays stopped.
    m_IsFinishedSetup = false;
    StartRoutine(SetupAllContentsByIngamePause(std::move(mapParameter)));
}

// Gives "3/10" on floor 3 of 10, and "0/10" while the stage is known but the current floor is not.
// An empty string means that there is no count to show, and set-up then hides the floor picture
// too.
std::string UIEntireMap::FloorText() const {
    if (!QuestManager::IsValid())
        return "";
    const Ptr<QuestStageModel>& stage = QuestManager::I()->QuestStage();
    const Ptr<QuestCurrentFloorModel>& floor = QuestManager::I()->QuestFloor();
    if (!stage || stage->FloorCount <= 0)
        return "";
    return std::to_string(floor ? floor->Floor : 0) + "/" + std::to_string(stage->FloorCount);
}

// Nothing in the body waits, so once it runs it goes through to the end and no frame is drawn from
// half-bound controllers.
Routine UIEntireMap::SetupAllContentsByIngamePause(Ptr<EntireMapParameter> mapParameter) {
    if (!mapParameter)
        co_return;
    // Input is shut while the contents change. This call also creates a missing canvas group,
    // which is why the later m_CanvasGroup->Alpha() needs no check.
    ControllCanvasGroup(m_CanvasGroup ? m_CanvasGroup->Alpha() : 0, false);
    m_ActiveFastTravel = EntireMapParameter::CanFastTravel();
    m_IsDungeon = mapParameter->MapType() == MapType::Dungeon || mapParameter->MapType() == MapType::Shrine;
    m_CurrentDrawMapId = mapParameter->MapId();
    m_MapParameter = mapParameter;
    ResetFocusPosition();
    if (m_Window)
        m_Window->Setup(mapParameter, m_CurrentVisualType, true);
    if (m_ImageCtrl)
        m_ImageCtrl->Setup(mapParameter);
    if (m_IconCtrl) {
        m_IconCtrl->Setup(mapParameter);
        if (!m_TapForwarder)
            m_TapForwarder = {this, &UIEntireMap::OnTapIcon};
        // Taken off before it is put on, so that a repeated set-up does not deliver one tap twice.
        // The forwarder is built once and kept, so both calls are given the same action.
        m_IconCtrl->UnRegisterIcontapEvent(m_TapForwarder);
        m_IconCtrl->RegisterUiIconTapEvent(m_TapForwarder);
    }
    if (m_Title)
        m_Title->SetText(mapParameter->MapName());
    std::string floorText;
    m_TeleportList.clear();
    // Forgets the teleport of the former map, which OnTravel could otherwise still send.
    m_CurrentTeleport = nullptr;
    if (m_IsDungeon) {
        floorText = FloorText();
        if (mapParameter->IconData()) {
            for (const Ptr<MapIconInfo>& info : mapParameter->IconData()->MapIconInfoList()) {
                if (MapIconTypeHelper::IsFastTravel(info->IconType))
                    m_TeleportList.push_back(info.As<MapIconDungeonTeleport>());
            }
        }
        // Subscribers of the event for this kind of map are dropped, so they have to subscribe
        // after set-up, not before. The other kind's event keeps its subscribers.
        OnChangeTeleportPoint = {};
    } else {
        OnChangeTravelPoint = {};
    }
    if (m_FloorCount)
        m_FloorCount->SetText(floorText);
    // Stays off until a selection is made, and then comes on only if m_ActiveFastTravel allows it.
    if (m_FastTravelButton)
        m_FastTravelButton->SetInteractable(false);
    if (m_FloorImage) {
        m_FloorImage->SetEnabled(!floorText.empty());
        m_FloorImage->GetSceneObject()->SetActive(!floorText.empty());
    }
    m_IsFinishedSetup = true;
    ControllCanvasGroup(m_CanvasGroup->Alpha(), true);
    ShowFieldMapUI();
    ShowAll();
}

void UIEntireMap::UpdateStep() {
    if (m_IsFinishedSetup)
        EntireMapController::UpdateFrame(m_Window, m_ImageCtrl, m_IconCtrl);
}

// Merely stops UpdateStep. The stored id and the bound contents stay as they were until
// SetupByIngamePause runs again, and passing the id already drawn changes nothing.
void UIEntireMap::ChangeShowMap(uint64_t mapId) {
    if (m_IsFinishedSetup && mapId != m_CurrentDrawMapId)
        m_IsFinishedSetup = false;
}

void UIEntireMap::OnTapIcon(const Ptr<MapIconInfo>& info) {
    if (!info || !MapIconTypeHelper::IsFastTravel(info->IconType))
        return;
    if (m_IsDungeon) {
        const Ptr<MapIconDungeonTeleport> teleport = info.As<MapIconDungeonTeleport>();
        if (!teleport)
            return;
        SetFocusPosition(info->CurrentDrawPosition());
        OnSelectTeleportPoint(teleport);
    } else {
        // The marker moves to the tapped icon before the id is looked up, so it follows the tap
        // even if no travel point has that id.
        SetFocusPosition(info->CurrentDrawPosition());
        OnSelectTravelPoint(info->GetGimmickId());
    }
}

void UIEntireMap::OnSelectTeleportPoint(const Ptr<MapIconDungeonTeleport>& teleport) {
    // Stored before the event fires, so that a subscriber reading CurrentTeleport() gets the new
    // choice.
    m_CurrentTeleport = teleport;
    if (OnChangeTeleportPoint.Count() > 0)
        OnChangeTeleportPoint(teleport);
    // Repeated from OnTapIcon because list entries call this method directly, without a tap on the
    // map.
    if (teleport)
        SetFocusPosition(teleport->CurrentDrawPosition());
    if (m_ActiveFastTravel && m_FastTravelButton)
        m_FastTravelButton->SetInteractable(true);
}

void UIEntireMap::OnSelectTravelPoint(uint64_t gimmickId) {
    // An unknown id returns here and leaves the previous selection and the button untouched.
    const Ptr<MapFastTravel> point = GetMapFastTravel(gimmickId);
    if (!point)
        return;
    m_CurrentGimmickId = point->StartPointGimmickId();
    if (OnChangeTravelPoint.Count() > 0)
        OnChangeTravelPoint(m_CurrentGimmickId);
    SetFocusPosition({point->StartPointPosition().x, point->StartPointPosition().z});
    if (m_ActiveFastTravel) {
        if (m_FastTravelButton)
            m_FastTravelButton->SetInteractable(true);
        UpdateAreaImage(*point);
    }
}

// Whether the teleport is found is tested at the press, because a tap on the map can select one
// that is not found yet.
void UIEntireMap::OnTravel() {
    if (!m_IsDungeon || !m_CurrentTeleport || !m_CurrentTeleport->IsFound())
        return;
    // The pause screen answers by warping the player to the teleport and closing.
    Dispatch(InGamePauseScene::Event::FastTravel, Ptr<MapIconInfo>(m_CurrentTeleport));
}

void UIEntireMap::SetFocusPosition(Vector2 drawPos) {
    if (m_FocusIcon) {
        if (!m_FocusIcon->GetSceneObject()->IsActiveSelf())
            m_FocusIcon->SetActive(true);
        m_FocusIcon->SetPosition(drawPos);
    }
    if (m_Window)
        m_Window->FocusPosition(drawPos, true, {});
}

void UIEntireMap::ResetFocusPosition() {
    if (m_FocusIcon && m_FocusIcon->GetSceneObject()->IsActiveSelf())
        m_FocusIcon->SetActive(false);
}

// Searches from the front by start point id and gives null when none matches.
Ptr<MapFastTravel> UIEntireMap::GetMapFastTravel(uint64_t gimmickId) const {
    const auto found = std::ranges::find(m_SortedMapFastTravel, gimmickId, &MapFastTravel::StartPointGimmickId);
    return found != m_SortedMapFastTravel.end() ? *found : nullptr;
}

void UIEntireMap::UpdateAreaImage(const MapFastTravel&) {
    if (!m_AreaImage || !ResourceManager::IsValid())
        return;
    // The load may finish after the image is gone, so the callback keeps its own handle and tests
    // it, along with the texture, before use.
    const Handle<RawImage> image = m_AreaImage;
    ResourceManager::I()
        ->Load<Texture>(AssetPath::QuestMenuMapImage::NameData(AREA_IMAGE_ID), false)
        ->AddCompleted({this, [image](const Ptr<Texture>& texture, const Error&) {
                            if (image && texture)
                                image->SetTexture(texture);
                        }});
}

void UIEntireMap::ShowFieldMapUI() {
    if (m_FieldMapRoot)
        m_FieldMapRoot->SetActive(true);
}

void UIEntireMap::HideFieldMapUI() {
    if (m_FieldMapRoot)
        m_FieldMapRoot->SetActive(false);
}

void UIEntireMap::ClearHeaderText() {
    if (m_FieldTitle)
        m_FieldTitle->SetText("");
    if (m_FieldDescription)
        m_FieldDescription->SetText("");
}

// List entries

void UIFastTravelListItem::SetupMapFastTravel(Ptr<MapFastTravel> fastTravel) {
    m_MapFastTravel = std::move(fastTravel);
    if (m_Text && m_MapFastTravel)
        m_Text->SetText(m_MapFastTravel->Name());
}

void UIFastTravelListItem::SetupDungeonTeleport(Ptr<MapIconDungeonTeleport> teleport) {
    m_DungeonTeleport = std::move(teleport);
    if (m_Text)
        m_Text->SetText("");
    // An entry whose teleport is null, of another icon type or not yet found stays visible but
    // cannot be pressed.
    if (m_Button)
        m_Button->SetInteractable(m_DungeonTeleport && MapIconTypeHelper::IsFastTravel(m_DungeonTeleport->IconType) &&
                                  m_DungeonTeleport->IsFound());
}

// A field travel point wins if the entry holds both kinds. Parent has to be assigned by whoever
// builds the list, or presses do nothing.
void UIFastTravelListItem::OnButton() {
    if (!Parent)
        return;
    if (m_MapFastTravel)
        Parent->OnSelectTravelPoint(m_MapFastTravel->StartPointGimmickId());
    else if (m_DungeonTeleport && m_DungeonTeleport->IsFound())
        Parent->OnSelectTeleportPoint(m_DungeonTeleport);
}

void UIFastTravelListItem::SetFocusTravelPoint(uint64_t gimmickId) {
    if (m_SelectedImage && m_MapFastTravel)
        m_SelectedImage->SetEnabled(gimmickId == m_MapFastTravel->StartPointGimmickId());
}

void UIFastTravelListItem::SetFocusTeleportPoint(const Ptr<MapIconDungeonTeleport>& teleport) {
    // Compares the objects themselves, so the teleport passed in must be the same instance the
    // entry was set up with.
    if (m_SelectedImage)
        m_SelectedImage->SetEnabled(teleport == m_DungeonTeleport);
}

} // namespace Velk
