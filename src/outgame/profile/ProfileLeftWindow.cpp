/*
 * Shows a user's character and status label on the left of a profile. UIProfile::Init collects the
 * player's own data and hands it to UIProfileLeftWindow, which fills the label at once and loads
 * the model in the background. m_Loading names the load that is still wanted, so a late result of
 * an earlier one is ignored. Once loaded, the model fades in through the canvas group, with
 * showing and hiding sharing one fade routine. Most parts of the layout are optional, and a
 * missing one is skipped.
 */
#include "outgame/profile/ProfileLeftWindow.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/account/UserAttributeModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/social/FriendRecords.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/party/PartyUnitSimpleModelLoading.h"
#include "outgame/party/UIPartyUnitModelRenderer.h"
#include "outgame/profile/ProfileScene.h"
#include "outgame/units/attributes/UIHumanAnimationController.h"
#include "outgame/units/details/PartyDetailPopupSceneBase.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "presentation/uimodel/UIModelRendererController.h"

namespace Velk {

VELK_REGISTER(UIProfileStatusFrameLabel) {
    VELK_FIELDS(m_NameLabel, m_CombatPowerLabel, m_FriendUserLabel, m_RealFriendUserLabel);
}
VELK_REGISTER(UIProfileLeftWindow) {
    VELK_FIELDS(m_ModelRenderer, m_ModelCanvasGroup, m_StatusFrameLabel, m_ModelRendererOffsetPosCharacter,
                m_ModelRendererCameraSizeCharacter, m_AnimationController);
    VELK_METHODS(OnClickChangeName);
}
VELK_REGISTER(UIProfile) {
    VELK_FIELDS(m_UIProfileLeftWindow);
    VELK_METHODS(OnChangeName, OnChangeComment, OnShare, OnUnitShareSetting);
}

// The label

void UIProfileStatusFrameLabel::Setup(const UserAttributeModel& attribute, const Ptr<UserPartyUnitModel>& unit) {
    UpdateName(attribute.Name);
    // The power is worked out from the unit's own status; a user without a unit shows 0.
    SetCombatPower(unit ? UIGenericStatus(*unit).BattlePower() : 0);
    // The player's own profile carries neither friend label.
    SetFriendLabel(FriendStatus::None);
}

void UIProfileStatusFrameLabel::Setup(const FriendModel& friendModel, FriendStatus friendStatus) {
    UpdateName(friendModel.Name);
    // A friend's record brings its total ready-made, so no unit is needed here.
    SetCombatPower(friendModel.CurrentPartyTotalCombatPower);
    SetFriendLabel(friendStatus);
}

void UIProfileStatusFrameLabel::UpdateName(const std::string& name) {
    if (m_NameLabel)
        m_NameLabel->SetText(name);
}

void UIProfileStatusFrameLabel::SetCombatPower(int64_t combatPower) {
    if (m_CombatPowerLabel)
        m_CombatPowerLabel->SetText(std::to_string(combatPower));
}

// At most one of the two labels is on: Friend and RealFriend each light their own, and None turns
// both off.
void UIProfileStatusFrameLabel::SetFriendLabel(FriendStatus friendStatus) {
    if (m_FriendUserLabel)
        m_FriendUserLabel->SetActive(friendStatus == FriendStatus::Friend);
    if (m_RealFriendUserLabel)
        m_RealFriendUserLabel->SetActive(friendStatus == FriendStatus::RealFriend);
}

// Read back from the label itself, so it is what is on screen, and empty when the layout has no
// such label.
std::string UIProfileStatusFrameLabel::Name() const {
    return m_NameLabel ? m_NameLabel->GetText() : std::string();
}

std::string UIProfileStatusFrameLabel::CombatPower() const {
    return m_CombatPowerLabel ? m_CombatPowerLabel->GetText() : std::string();
}

// The window

void UIProfileLeftWindow::Setup() {
    if (m_ModelRenderer)
        m_Controller = Make<UIModelRendererController>(m_ModelRenderer);
    // Setup can run more than once, so the earlier animation controller is disposed of before it
    // is replaced.
    if (m_HumanAnimationController)
        m_HumanAnimationController->Dispose();
    m_HumanAnimationController = Make<UIHumanAnimationController>();
}

void UIProfileLeftWindow::SetupStatusLabelCharacter(const UserAttributeModel& attribute,
                                                    const Ptr<UserPartyUnitModel>& unit) {
    if (m_StatusFrameLabel)
        m_StatusFrameLabel->Setup(attribute, unit);
}

void UIProfileLeftWindow::SetupStatusLabelFriend(const FriendModel& friendModel, FriendStatus friendStatus) {
    if (m_StatusFrameLabel)
        m_StatusFrameLabel->Setup(friendModel, friendStatus);
}

void UIProfileLeftWindow::UpdateName(const std::string& name) {
    if (m_StatusFrameLabel)
        m_StatusFrameLabel->UpdateName(name);
}

void UIProfileLeftWindow::UpdateFriendStatus(FriendStatus friendStatus) {
    if (m_StatusFrameLabel)
        m_StatusFrameLabel->SetFriendLabel(friendStatus);
}

void UIProfileLeftWindow::ApplyCameraSize() {
    // Called before a load and again after it, because the loaded character brings its own
    // framing.
    if (const Handle<Camera> camera = m_ModelRenderer ? m_ModelRenderer->GetCamera() : nullptr) {
        camera->orthographic = true;
        camera->orthographicSize = m_ModelRendererCameraSizeCharacter;
    }
}

// Starts loading the unit's character in place of any load still running. If there is no renderer,
// unit or character, it returns before touching anything, so an earlier load goes on.
void UIProfileLeftWindow::LoadAndDisplayCharacter(const Ptr<UserPartyUnitModel>& unit) {
    if (!m_ModelRenderer || !unit || !unit->IsExistUserChara())
        return;
    ApplyCameraSize();
    // m_Loading is emptied before the cancel, so a callback raised by cancelling no longer matches
    // it in OnModelLoaded.
    if (const Ptr<PartyUnitSimpleModelLoading> previous = std::exchange(m_Loading, nullptr))
        previous->Cancel();
    const Ptr<PartyUnitSimpleModelLoading> loading = m_ModelRenderer->SetupPartyUnitModels(unit, false);
    // Stored before the observer is added, so that a load which reports success straight away is
    // still recognised as the current one.
    m_Loading = loading;
    loading->ObserveSuccess(
        this, [this, loading](const Handle<UIPartyUnitModelRenderer>& renderer) { OnModelLoaded(loading, renderer); });
}

// Takes the model into the window, but only for the load started last. If unit B is asked for
// while A is still loading, A's result finds B in m_Loading and is dropped.
void UIProfileLeftWindow::OnModelLoaded(const Ptr<PartyUnitSimpleModelLoading>& loading,
                                        const Handle<UIPartyUnitModelRenderer>& renderer) {
    if (m_Loading != loading)
        return;
    // Cleared even when no renderer came, since the load is over either way; the fade is then not
    // started.
    m_Loading = nullptr;
    if (!renderer)
        return;
    // The renderer frames a loaded character by its own setting: the window's size holds over it.
    ApplyCameraSize();
    ShowModelRenderer(SHOW_TWEEN_DURATION);
    m_ModelRenderer->SetImageEnabled(true);
    // The offset moves the renderer as a whole, while the root below it is set back to zero so
    // that no position of its own adds to the offset.
    renderer->SetLocalPosition(m_ModelRendererOffsetPosCharacter, Vector3::Zero(), Vector3::Zero());
    if (const Handle<Transform> root = renderer->RootTransform())
        root->SetLocalPosition(Vector3::Zero());
}

// Fades to an alpha of 1. The order of the two ids tells FadeModel which fade is its own and which
// one it must end first; HideModelRenderer passes them the other way round.
void UIProfileLeftWindow::ShowModelRenderer(float duration, const Action<>& onComplete) {
    FadeModel(1, duration, SHOW_MODEL_TWEEN, HIDE_MODEL_TWEEN, onComplete);
}

void UIProfileLeftWindow::HideModelRenderer(float duration, const Action<>& onComplete) {
    FadeModel(0, duration, HIDE_MODEL_TWEEN, SHOW_MODEL_TWEEN, onComplete);
}

// Keeps showing and hiding from running against each other. Hiding during a show first brings the
// show to its end and then fades from there. Asking again for a fade that is already running
// returns without starting another, and the new onComplete is not attached to the running one. It
// is not called without a canvas group either, so callers must not rely on it in those cases.
void UIProfileLeftWindow::FadeModel(float alpha, float duration, const char* id, const char* opposite,
                                    const Action<>& onComplete) {
    if (Tweens::IsTweening(opposite))
        Tweens::Complete(opposite);
    else if (Tweens::IsTweening(id))
        return;
    if (!m_ModelCanvasGroup)
        return;
    Tweens::Fade(m_ModelCanvasGroup, alpha, duration)->SetId(id)->OnComplete(onComplete);
}

// Without a canvas group the model counts as hidden.
float UIProfileLeftWindow::ModelAlpha() const {
    return m_ModelCanvasGroup ? m_ModelCanvasGroup->Alpha() : 0;
}

void UIProfileLeftWindow::SetActiveModelRenderer(bool active) {
    // Switches the object only when its state differs, so repeated calls cause no needless
    // activation.
    if (m_ModelRenderer && m_ModelRenderer->GetSceneObject()->IsActiveSelf() != active)
        m_ModelRenderer->GetSceneObject()->SetActive(active);
}

void UIProfileLeftWindow::PlayOpenAnimation(bool isReverse, const Action<>& onComplete) {
    // The object is switched on before the animation is played, for the reverse direction too.
    GetSceneObject()->SetActive(true);
    if (!m_AnimationController) {
        // With nothing to play, the caller is told at once, so that a sequence waiting for the end
        // can go on.
        onComplete();
        return;
    }
    // In reverse the window leaves towards the top; otherwise it comes in from there.
    m_AnimationController->Play(isReverse ? TO_TOP_ANIMATION : FROM_TOP_ANIMATION, 0, 1, onComplete);
}

// Jumps to the end of the leaving animation without playing it. The object stays active, and
// without an animation controller nothing changes.
void UIProfileLeftWindow::HideImmediate() {
    if (m_AnimationController)
        m_AnimationController->ImmediateEnd(TO_TOP_ANIMATION);
}

// Sends the party detail popup's event, unlike UIProfile::OnChangeName, which sends the profile
// scene's own.
void UIProfileLeftWindow::OnClickChangeName() {
    UIWindowBase::Dispatch(PartyDetailPopupSceneEvent::ChangeNickname);
}

// The profile's window

Routine UIProfile::Init() {
    // Shows unit 1 of the player's party 1. Any link of that chain may be missing, and the unit is
    // then null, which the calls below accept. The routine does not wait for the model, so it ends
    // while the character may still be loading.
    if (!m_UIProfileLeftWindow || !UserManager::IsValid())
        co_return;
    const Ptr<MyUser> my = UserManager::I()->My();
    const Ptr<UserAttributeModel> attribute = my ? my->Attribute() : nullptr;
    const Ptr<UserPartyModel> party = my ? my->GetPartyByNo(1) : nullptr;
    const Ptr<UserPartyUnitModel> unit = party ? party->GetPartyUnitByNo(1) : nullptr;
    // Comes first, as it makes the controllers for the model before anything is shown.
    m_UIProfileLeftWindow->Setup();
    // Without an attribute the label is left as it is, but the character is still loaded.
    if (attribute)
        m_UIProfileLeftWindow->SetupStatusLabelCharacter(*attribute, unit);
    m_UIProfileLeftWindow->LoadAndDisplayCharacter(unit);
}

void UIProfile::UpdateName(const std::string& name) {
    if (m_UIProfileLeftWindow)
        m_UIProfileLeftWindow->UpdateName(name);
}

// Only announces the wish. The new name reaches the label later through UpdateName.
void UIProfile::OnChangeName() {
    UIWindowBase::Dispatch(ProfileScene::Event::ChangeName);
}

void UIProfile::OnChangeComment() {
    UIWindowBase::Dispatch(ProfileScene::Event::ChangeComment);
}

} // namespace Velk
