/*
 * Drives the dungeon's text banners and turns clicks on the travel picture into points. The enter
 * message keeps a visible flag that pairs each show with one hide. Both headers take the floor's
 * wording from DungeonInfoModel::FloorText, while the quest board switches its root object on and
 * off. The travel handler passes each click through NormalizedPoint and raises OnTap with the
 * result.
 */
#include "ingame/popups/DungeonBanners.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/input/pointer/EventCamera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/dungeon/DungeonInfoModel.h"

namespace Velk {

VELK_REGISTER(UIDungeonEnterMessage) {
    VELK_FIELDS(m_MessageText, m_TapIcon, m_AnimationController);
}

VELK_REGISTER(UIDungeonHeader) {
    VELK_FIELDS(m_DungeonName, m_Floor);
}

VELK_REGISTER(UIQuestInfo) {
    VELK_FIELDS(m_Root, m_QuestContentMessage, m_QuestMessage, m_Animator);
    VELK_METHODS(Show, Hide, Close);
}

VELK_REGISTER(UISimpleQuestBoard) {}

VELK_REGISTER(UITravelEventHandler) {
    VELK_FIELDS(m_MapImage);
    VELK_STORED_EVENT(OnTap);
}

// The enter message

void UIDungeonEnterMessage::ShowIfNotVisible(const std::string& message, bool showTapIcon) {
    // A call made while the message is up is dropped whole: its text and tap icon do not replace
    // those on show.
    if (m_IsVisible)
        return;
    m_IsVisible = true;
    if (m_MessageText)
        m_MessageText->SetText(message);
    if (m_TapIcon)
        m_TapIcon->SetActive(showTapIcon);
    if (m_AnimationController)
        m_AnimationController->Play(ANIM_NAME_SHOW);
}

void UIDungeonEnterMessage::HideIfVisible() {
    if (!m_IsVisible)
        return;
    // The flag changes as the clip starts, not when it ends, so a new show is accepted even while
    // the hide is still playing.
    m_IsVisible = false;
    if (m_AnimationController)
        m_AnimationController->Play(ANIM_NAME_HIDE);
}

// The header

void UIDungeonHeader::Setup(const std::string& dungeonName, int32_t floor, bool isFinalFloor) {
    if (m_DungeonName)
        m_DungeonName->SetText(dungeonName);
    // A temporary model with just the floor fields set is enough to get the same wording as the
    // title header.
    if (m_Floor)
        m_Floor->SetText(DungeonInfoModel{.currentFloor = floor, .isFinalFloor = isFinalFloor}.FloorText());
}

void DungeonMenuTitleHeaderViewModel::Setup(const DungeonInfoModel& info) {
    m_DungeonName.Set(info.name);
    m_Floor.Set(info.FloorText());
}

// The quest board

void UIQuestInfo::WhenCreated() {
    if (m_Root)
        m_Root->SetActive(false);
}

void UIQuestInfo::Open(const std::string& questContentName) {
    Draw(questContentName);
    Show();
}

// Leaves visibility alone, so the text can be changed while the board is open or hidden.
void UIQuestInfo::Draw(const std::string& questContentName) {
    if (m_QuestContentMessage)
        m_QuestContentMessage->SetText(questContentName);
}

void UIQuestInfo::Show() {
    if (m_Root)
        m_Root->SetActive(true);
}

void UIQuestInfo::Hide() {
    if (m_Root)
        m_Root->SetActive(false);
}

// The travel map

Vector2 UITravelEventHandler::NormalizedPoint(Vector2 screenPosition) const {
    const Handle<RectTransform> rect =
        m_MapImage ? m_MapImage->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
    if (!rect)
        return {0.5f, 0.5f};
    // The camera the picture's canvas is seen through: the UI camera in play.
    const std::optional<Vector2> local = rect->ScreenToLocal(screenPosition, EventCameraOf(*rect));
    const Rect bounds = rect->GetRect();
    // A flat rectangle would mean dividing by zero below, so it gets the centre, as does a screen
    // point with no local counterpart.
    if (!local || bounds.width <= 0 || bounds.height <= 0)
        return {0.5f, 0.5f};
    // Subtracting the rectangle's origin measures from its edge: with x -200, width 400 and local
    // x 100 the result is 300 / 400 = 0.75. A local x of 250 gives 1.125, which is clamped to 1.
    return {std::clamp((local->x - bounds.x) / bounds.width, 0.0f, 1.0f),
            std::clamp((local->y - bounds.y) / bounds.height, 0.0f, 1.0f)};
}

void UITravelEventHandler::OnPointerClick(PointerEvent& event) {
    OnTap.Invoke(NormalizedPoint(event.position));
}

} // namespace Velk
