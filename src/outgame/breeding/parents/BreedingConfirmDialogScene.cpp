/*
 * Puts the chosen pair to the player and leaves the decision with the breeding controller.
 * Creation subscribes to the controller's state, fills the view model with the parents and
 * requests a preview, whose arrival fills it again with the child. OK and cancel do not close the
 * dialog themselves: they call Accept or Reject, and the dialog completes when OnChangeState
 * receives a matching state. What creation registered, the state subscription and the gamepad
 * guide edit, is taken back in OnStartDestroyScene.
 */
#include "outgame/breeding/parents/BreedingConfirmDialogScene.h"

#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "outgame/breeding/parents/BreedingConfirmViewModel.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr float FADE_IN_TIME = 0.3f;

// Null when there is no game manager, so callers check the result before use.
Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

/// Passes unless the player may not breed the kind yet and the two are different special parents of it.
bool PassesRule(bool canBreed, const WireArray<int64_t>& specialParents, int64_t left, int64_t right) {
    // With special parents 10 and 20 and the kind not yet allowed, 10 with 20 fails, while 10 with
    // 10 and 10 with 30 pass.
    if (canBreed || left == right)
        return true;
    const auto special = [&](int64_t id) { return std::ranges::find(specialParents, id) != specialParents.end(); };
    return !(special(left) && special(right));
}

} // namespace

VELK_REGISTER(BreedingConfirmDialogScene) {
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnUpdateNickName);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnDetailMonster);
}

bool BreedingConfirmDialogScene::IsAllowedParents(const IBreedingController& controller) {
    const Ptr<UserMountMonsterModel> left = controller.LeftUserMountMonster();
    const Ptr<UserMountMonsterModel> right = controller.RightUserMountMonster();
    // Without two parents there is no pair to forbid, so the answer is yes.
    if (!left || !right)
        return true;
    const Database& database = Database::I();
    // Each kind has its own permission and its own parent list, and the pair must pass both rules.
    // Being allowed one kind does not excuse a pair that the other kind forbids.
    return PassesRule(controller.CanBreedDivirav(), database.DiviravParentMountMonsterIds(), left->MountMonsterId,
                      right->MountMonsterId) &&
           PassesRule(controller.CanBreedRivadur(), database.RivadurParentMountMonsterIds(), left->MountMonsterId,
                      right->MountMonsterId);
}

Routine BreedingConfirmDialogScene::OnCreateSceneImpl() {
    m_Controller = Param();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    // Without a controller the scene ends its setup here with no view model and no subscription,
    // which is why the teardown, Escape and the nickname handler check for them.
    if (!m_Controller)
        co_return;
    m_Controller->SubscribeChangeState({this, &BreedingConfirmDialogScene::OnChangeState});
    // Remembered so that the teardown unsubscribes only what was subscribed.
    m_Subscribed = true;
    m_ViewModel = Manage(Make<BreedingConfirmViewModel>());
    m_ViewModel->OnClickOk = {this, &BreedingConfirmDialogScene::OnClickOk};
    m_ViewModel->OnClickCancel = {this, &BreedingConfirmDialogScene::OnClickCancel};
    // The parent is read from the controller at the click, not now, so the button follows the
    // controller's current pair.
    m_ViewModel->OnClickLeftSkillTraining = {this, [this] { ToSkillTraining(m_Controller->LeftUserMountMonster()); }};
    m_ViewModel->OnClickRightSkillTraining = {this, [this] { ToSkillTraining(m_Controller->RightUserMountMonster()); }};
    m_ViewModel->OnClickAbility = {this, &BreedingConfirmDialogScene::OnClickAbility};
    // The child shows once its preview arrives. The dialog does not wait for it while opening: a failed preview is
    // told by the network's own handling above this dialog, and the child's area then stays hidden.
    SetupViewModel();
    m_Controller->RequestBreedingPreview(*this)->ObserveSuccess(this, [this] {
        m_HasPreview = true;
        SetupViewModel();
    });
    layout->SetViewModel(m_ViewModel);
    // The lambda copies the layout pointer, so the layout stays alive while the coroutine is
    // suspended.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    EditGuideForTutorial();
}

void BreedingConfirmDialogScene::OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot) {
    if (!slot)
        return;
    if (slot->HasPassiveSkill())
        ShowPassiveSkillDetail(slot->PassiveSkill());
    else if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch("OPEN_EMPTY_ABILITY_SLOT_HELP");
}

void BreedingConfirmDialogScene::EditGuideForTutorial() {
    const Ptr<TutorialController> tutorial = Tutorial();
    const Ptr<UITutorial> guided = tutorial ? tutorial->GetUITutorial() : nullptr;
    // Decided by the tutorial's type alone; whether it is running is not asked here.
    if (!guided || guided->GetTutorialType() != TutorialType::FarmBreed)
        return;
    // Kept in a member because the teardown needs the same controller to remove the guide edit,
    // which is registered under this scene.
    m_PadInputController = UIPadInputController::Find();
    if (!m_PadInputController)
        return;
    if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
        pad->AddGamePadEditGuide(this, {this, [](const Ptr<GamePadControllInfo>& info) {
                                            if (info)
                                                info->isEnableDetail = false;
                                        }});
}

void BreedingConfirmDialogScene::OnCompleteOpenUI() {
    UIScene::OnCompleteOpenUI();
    // Fades in only if the screen is still faded out, so opening over a visible screen leaves the
    // fade alone.
    if (const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr; fade && fade->IsFadeOut())
        fade->In({}, FADE_IN_TIME);
    const Ptr<TutorialController> tutorial = Tutorial();
    // The guided step starts only after the dialog has finished opening.
    if (const Ptr<UITutorial> guided = tutorial ? tutorial->GetUITutorial() : nullptr; guided && guided->IsRunning())
        guided->StartCurrentStep();
}

// Serves the first fill, the preview's arrival and a changed nickname alike, reading both parents
// anew each time. It uses the controller and the view model unchecked, so callers must make sure
// that both exist.
void BreedingConfirmDialogScene::SetupViewModel() {
    const Ptr<BreedingPreviewMonster> preview = m_HasPreview ? m_Controller->BreedMountMonsterInfo() : nullptr;
    m_ViewModel->Setup(m_Controller->LeftUserMountMonster(), m_Controller->RightUserMountMonster(), preview, m_State,
                       m_Controller->CanMoveToSkillTraining());
}

void BreedingConfirmDialogScene::OnStartDestroyScene() {
    // Names the same object and method as the subscription did, so the controller can find the
    // entry to remove.
    if (m_Controller && m_Subscribed)
        m_Controller->UnsubscribeChangeState({this, &BreedingConfirmDialogScene::OnChangeState});
    m_Subscribed = false;
    if (m_PadInputController)
        if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
            pad->RemoveGamePadEditGuide(this);
    UIScene::OnStartDestroyScene();
}

void BreedingConfirmDialogScene::ToSkillTraining(const Ptr<UserMountMonsterModel>& parent) {
    const Ptr<UserMountMonsterModel> left = m_Controller->LeftUserMountMonster();
    const Ptr<UserMountMonsterModel> right = m_Controller->RightUserMountMonster();
    // The interactable check together with the lock below lets only the first of two quick clicks
    // through.
    if (!parent || !left || !right || !UI()->IsInteractable())
        return;
    UI()->SetInteractable(false);
    // The parent to teach comes first, then the left and right of the pair. The ids are copied
    // into strings, so the target does not depend on the models staying alive.
    BreedingScene::SkillTrainingTarget target{std::string(parent->UserMountMonsterId),
                                              std::string(left->UserMountMonsterId),
                                              std::string(right->UserMountMonsterId)};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(BreedingScene::Events::ToSkillTrainingContinuable, Value(std::move(target)));
}

bool BreedingConfirmDialogScene::Escape() {
    // Takes the same way as the cancel button, but only while the controller allows a step back.
    // The result is true even when nothing was cancelled.
    if (UI()->IsInteractable() && IsActive() && m_Controller && m_Controller->CanBackProgress())
        OnClickCancel();
    return true;
}

void BreedingConfirmDialogScene::OnChangeState(FriendBreedingUserState state) {
    // The view model was given this same state object, so it is updated first, for states that
    // leave the dialog open as well.
    m_State->Update(state);
    switch (state) {
    case FriendBreedingUserState::WaitFriendBackToMonsterSelect:
    case FriendBreedingUserState::WaitMonsterSelect:
        // The result tells the opener to show its front UI again; the breeding case below
        // completes without a value and sends an event instead.
        Complete(Value(BreedingScene::Events::ShowFrontUI));
        break;
    case FriendBreedingUserState::Breeding:
        Complete();
        if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
            scenes->Dispatch(BreedingScene::Events::OnStartBreeding);
        break;
    default:
        break;
    }
}

void BreedingConfirmDialogScene::OnClickOk() {
    // While the friend decides, the player's answer would cross the friend's.
    if (m_ViewModel && m_ViewModel->IsWaitFriendDecision())
        return;
    // True ends the click before the special-parent rule is looked at, so neither Accept nor the
    // explaining dialog follows.
    if (m_Controller->CheckFavoriteBreedingMonster())
        return;
    if (IsAllowedParents(*m_Controller)) {
        m_Controller->Accept();
        return;
    }
    // The controller is told nothing for a forbidden pair, so the question stays open behind the
    // explanation and can still be cancelled.
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = SPECIAL_PARENTS_DIALOG;
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(std::string("OPEN_TUTORIAL_DIALOG"), Value(param));
}

void BreedingConfirmDialogScene::OnClickCancel() {
    m_Controller->Reject();
}

bool BreedingConfirmDialogScene::OnUpdateNickName() {
    if (m_ViewModel && m_Controller)
        SetupViewModel();
    return false;
}

bool BreedingConfirmDialogScene::OnDetailMonster(const Value& param) {
    // A value of another type gives null and is ignored. The flag is changed on the shared
    // parameter object itself, so whoever reads it afterwards sees the change; details opened
    // while this dialog is not active keep theirs.
    const auto detail = param.AsOr<Ptr<DetailPopParameterMountMonster>>(nullptr);
    if (IsActive() && detail)
        detail->isExistFavorite = false;
    return false;
}

} // namespace Velk
