/*
 * Runs the character level-up screen, from loading its layouts to showing the result.
 * OnCreateSceneImpl loads the UI, waits for it and connects the view model's events to the scene.
 * A confirmed upgrade goes from OnClickOk to LevelUp, and from there to OnLevelUpSucceeded or, on
 * failure, straight to RestoreAfterLevelUp. m_IsLevelingUp stays set along that path and blocks
 * leaving and a second start, so each way out has to reach RestoreAfterLevelUp. When the shown
 * character changes, OnChangeTarget rebuilds the side window.
 */
#include "outgame/upgrade/UpgradeCharacterTopScene.h"

#include "actors/assembly/CharacterAssets.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/format/Format.h"
#include "net/endpoints/units/UnitApis.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/sale/SaleItemTopScene.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/upgrade/UIUpgradeDirection.h"
#include "outgame/upgrade/UpgradeCharaTopViewModel.h"
#include "outgame/upgrade/UpgradeCharacterFilickSkillStepDialogScene.h"
#include "outgame/upgrade/UpgradeDataContainer.h"
#include "outgame/upgrade/UpgradeMiniPopScene.h"
#include "outgame/upgrade/UpgradeTopScene.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* WINDOW_LAYOUT = "New/Upgrade/UIUpgradeWindow";
constexpr const char* FADE_LAYOUT = "New/Upgrade/UILevelUpFade";
constexpr const char* LEVEL_UP_LAYOUT = "New/Upgrade/UILevelup";
constexpr int WINDOW_PRIORITY = 2;
constexpr int FADE_PRIORITY = 0;
constexpr int LEVEL_UP_PRIORITY = 4;
constexpr int SIDE_WINDOW_PRIORITY = 1;
constexpr int BACKGROUND_PRIORITY = -2;
constexpr int HEADER_PRIORITY = 100;

/// The character's own level-up motion, or none when the content has none for it.
Ptr<Future<Ptr<AnimationClip>>> LoadLevelUpMotion(const UserCharacterModel& character) {
    // Each link may be null and passes null on. A profile therefore implies a playable character,
    // which is why playable is used below without a test of its own.
    const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter();
    const Ptr<CharacterModel> model = playable ? playable->Character() : nullptr;
    const Ptr<CharacterProfileModel> profile = model ? model->CharacterProfile() : nullptr;
    if (!profile || !ResourceManager::IsValid())
        return Future<Ptr<AnimationClip>>::FromValue(nullptr);
    const AssetPath::AssetPathData path = AssetPath::Human_Talk_Common::NameData(
        profile->Personality, static_cast<int32_t>(profile->BodyShape), playable->LevelUpMotionClipNo);
    // The motion is optional content, so its absence is answered with a finished future holding
    // null. The caller can await the result the same way in every case.
    if (!IsInManifest(path, /*required=*/false))
        return Future<Ptr<AnimationClip>>::FromValue(nullptr);
    return ResourceManager::I()->TryLoad<AnimationClip>(path);
}

} // namespace

VELK_REGISTER(UpgradeCharacterTopScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT(UpgradeCharacterTopScene::Event::OnClickSell, OnClickSell);
    VELK_SCENE_EVENT(PartyDetailPopupSceneCharacter::Event::LastSelectedCharacter, LastSelectedCharacter);
}

// Names the shared UI that OnCreateSceneImpl asks for, so the two lists have to be kept in step.
bool UpgradeCharacterTopScene::IsRequire(SharedUIType type) const {
    return SharedUIExtensions::IsMatchAny(type, SharedUIType::UIUpgradeItemStatusFrame, SharedUIType::UIOutGameHeader,
                                          SharedUIType::UICommonBlurBg);
}

std::string UpgradeCharacterTopScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::CharaEmpowered);
}

Routine UpgradeCharacterTopScene::OnCreateSceneImpl() {
    m_Window = UI()->Load(WINDOW_LAYOUT, false, WINDOW_PRIORITY);
    const Ptr<UIInstance> fade = UI()->Load(FADE_LAYOUT, false, FADE_PRIORITY);
    // The controller arrives through a callback and is kept for OnLevelUpSucceeded, which hands it
    // to the direction.
    fade->Setup<SimpleAnimationController>({this, [this](const Handle<SimpleAnimationController>& controller) {
                                                m_CachedFadeAnimationController = controller;
                                            }});
    // Kept for OnClickOk, which places the header relative to it. It is read from the instance, so
    // the priority the fade really has is the one that counts.
    m_FadePriority = fade->Priority();
    m_LevelUpInstance = UI()->Load(LEVEL_UP_LAYOUT, false, LEVEL_UP_PRIORITY);
    // The level-up direction is switched off as soon as it arrives and stays hidden until
    // OnLevelUpSucceeded turns it on.
    m_LevelUpInstance->Setup<UIUpgradeDirection>({this, [this](const Handle<UIUpgradeDirection>& direction) {
                                                      m_LevelUpDirection = direction;
                                                      if (direction)
                                                          direction->GetSceneObject()->SetActive(false);
                                                  }});
    m_LeftWindowInstance = GetSharedUI(SharedUIType::UIUpgradeItemStatusFrame, SIDE_WINDOW_PRIORITY);
    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::UICommonBlurBg, BACKGROUND_PRIORITY);
    m_Header = SetupOutGameHeader(HEADER_PRIORITY);
    // The priority that RestoreAfterLevelUp gives back to the header after a level-up.
    m_OriginHeaderPriority = m_Header ? m_Header->Priority() : HEADER_PRIORITY;
    if (const auto manager = Manager())
        m_HeaderController = manager->GetComponent<UIOutGameHeaderController>();
    const Ptr<UIInstance> window = m_Window;
    const Ptr<UIInstance> side = m_LeftWindowInstance;
    const Ptr<UIInstance> levelUp = m_LevelUpInstance;
    // The side window and the background may be null and are then not waited for. The components
    // below are looked up only after this wait, since they belong to the loaded instances.
    co_await WaitUntil([window, fade, side, background, levelUp] {
        return window->IsLoaded() && fade->IsLoaded() && (!side || side->IsLoaded()) &&
               (!background || background->IsLoaded()) && levelUp->IsLoaded();
    });
    if (side)
        m_LeftWindowAnimationCtl = side->GetComponent<SimpleAnimationController>();
    m_StatusWindowAnimationCtl = m_Window->GetComponent<SimpleAnimationController>();

    // The handlers are added before Setup, so an event raised during Setup already finds them.
    m_ViewModel = Manage(Make<UpgradeCharaTopViewModel>());
    m_ViewModel->OnClickOk.Add(this, &UpgradeCharacterTopScene::OnClickOk);
    m_ViewModel->OnNotEnoughCostAlert.Add(this, [this](int32_t missing) {
        ShowAlert(Format(TextHolder::SystemTxt(TextIdSystem::ExpInsufficient), missing));
    });
    m_ViewModel->OnMaxLevelAlert.Add(this, [this] { ShowAlert(TextHolder::Get(TextIdPage::MaxLevel)); });
    m_ViewModel->OnChangeTarget.Add(this, [this](const Ptr<UpgradeCharaTopViewModel>&) { OnChangeTarget(); });
    m_ViewModel->OnClickFlickSkillDetail.Add(this, &UpgradeCharacterTopScene::OpenFlickSkillSteps);
    // m_PadInputController is assigned at the very end of this routine, so the handler has to cope
    // with it still being empty.
    m_ViewModel->OnChangeGuideButtonInteractable.Add(this, [this] {
        if (m_PadInputController)
            m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
    });
    m_ViewModel->Setup(Param());
    m_Window->SetViewModel(m_ViewModel);

    const auto renderers = FindComponentsUI<UIModelRenderer>(Inactive::Include);
    // The side window's renderer comes first. The first one found in the scene's UI, inactive ones
    // included, is the fallback.
    if (side && side->Instance())
        m_CachedModelRenderer = side->Instance()->GetComponentInChildren<UIModelRenderer>(Inactive::Include);
    if (!m_CachedModelRenderer && !renderers.empty())
        m_CachedModelRenderer = renderers.front();
    if (m_CachedModelRenderer)
        m_CachedUIModelRendererRect = RectTransform::Of(*m_CachedModelRenderer->GetSceneObject());
    m_PadInputController = UIPadInputController::Find();
}

// Reports the entry shown last to the other scenes. Nothing is sent when the scene ends before its
// view model was made.
void UpgradeCharacterTopScene::FinishImpl() {
    if (const auto scenes = AppGameSceneManager::I(); scenes && m_ViewModel)
        scenes->Dispatch(Event::UpdateSelect, Value(m_ViewModel->Model()));
}

// Returns false without closing while the scene is inactive or a level-up is running.
bool UpgradeCharacterTopScene::Escape() {
    if (!IsActive() || m_IsLevelingUp)
        return false;
    Complete();
    return true;
}

// Does nothing while the scene is inactive or the scene manager is busy, so a repeated press in
// that time opens no second dialog. The dialog gets the character itself, not the list entry.
void UpgradeCharacterTopScene::OpenFlickSkillSteps(const Ptr<UpgradeCharacterInfo>& info) {
    const auto scenes = AppGameSceneManager::I();
    if (!info || !info->Model() || !IsActive() || (scenes && scenes->IsBusy()))
        return;
    Push<UpgradeCharacterFilickSkillStepDialogScene>(Value(info->Model()));
}

// Returns true even when a running level-up makes it ignore the press, unlike Escape.
bool UpgradeCharacterTopScene::ClickBack() {
    if (!m_IsLevelingUp)
        Complete();
    return true;
}

// The character detail, paged through the list and closed, names the character it showed last: from the first of the
// chain, the screen shows that one, or the last of the chain when none is it.
bool UpgradeCharacterTopScene::LastSelectedCharacter(const Value& value) {
    const Ptr<UserCharacterInfo> info =
        value.Is<Ptr<UserCharacterInfo>>() ? value.As<Ptr<UserCharacterInfo>>() : nullptr;
    if (!IsActive() || !m_ViewModel || !m_ViewModel->Model())
        return true;
    const std::string id =
        info && info->UserCharacter ? std::string(info->UserCharacter->UserCharacterId) : std::string();
    // Rewinds to the head of the chain, because the wanted entry may lie on either side of the
    // shown one. With A, B and C in the chain, B shown and C wanted, the walk goes back to A and
    // then forward to C. The chain must have two ends, or these loops would not stop.
    Ptr<UpgradeCharacterInfo> entry = m_ViewModel->Model();
    while (const auto previous = entry->LinkPrev.Pin().As<UpgradeCharacterInfo>())
        entry = previous;
    // Entries without a character are stepped over, unless one is the last, where the walk stops
    // anyway.
    while (!(entry->Model() && std::string(entry->Model()->UserCharacterId) == id)) {
        const auto next = entry->LinkNext.Pin().As<UpgradeCharacterInfo>();
        if (!next)
            break;
        entry = next;
    }
    // The screen is set up again only when the entry differs, so coming back to the same character
    // leaves it untouched.
    if (entry != m_ViewModel->Model()) {
        m_ViewModel->Setup(entry);
        OnChangeTarget();
    }
    return true;
}

// Reacts only to icons whose model is a passive skill training.
void UpgradeCharacterTopScene::OnClickAbility(const Ptr<AbilityIconViewModel>& ability) {
    const auto training = ability ? ability->GetModel().As<PassiveSkillTrainingModel>() : nullptr;
    const auto scenes = AppGameSceneManager::I();
    if (!training || (scenes && scenes->IsBusy()))
        return;
    ShowPassiveSkillDetail(training->PassiveSkill());
}

bool UpgradeCharacterTopScene::OnClickSell() {
    Push<SaleItemTopScene>();
    return true;
}

// Shows one alert at a time, next to the plus button. An alert that comes while another is playing
// is dropped, not queued.
void UpgradeCharacterTopScene::ShowAlert(const std::string& text) {
    if (m_IsMiniPopPlaying || !m_ViewModel)
        return;
    const Handle<RectTransform> target = m_ViewModel->PlusButtonTransform();
    if (!target)
        return;
    // Set only after the target check: an early return with the flag set would block every later
    // alert, because the pop-up's completion is what clears it.
    m_IsMiniPopPlaying = true;
    Push<UpgradeMiniPopScene>(Value(UpgradeMiniPopScene::SceneParameter{
        .DisplayText = text, .TargetRectTransform = target, .OnCompleteScene = {this, [this] {
                                                                                    m_IsMiniPopPlaying = false;
                                                                                }}}));
}

// Makes a new status view model each time and gives it to the side window. It is also called after
// a level-up, when the entry is the same but its numbers have changed.
void UpgradeCharacterTopScene::OnChangeTarget() {
    if (!m_LeftWindowInstance || !m_ViewModel || !m_ViewModel->Model())
        return;
    const auto status = Make<ItemStatusFrameViewModel>();
    status->Setup(m_ViewModel->Model()->Model());
    m_LeftWindowInstance->SetViewModel(status);
}

// Checks that a level-up can start, locks the screen and starts the routine. The tests come before
// any change, so a refused press leaves nothing to undo.
void UpgradeCharacterTopScene::OnClickOk(const Ptr<UpgradeCharaTopViewModel>& viewModel) {
    const auto scenes = AppGameSceneManager::I();
    if ((scenes && scenes->IsBusy()) || m_IsLevelingUp || !viewModel->Model() || !viewModel->Model()->Model())
        return;
    m_IsLevelingUp = true;
    if (m_Header) {
        // One below the fade, so the header sorts beneath it during the level-up: a fade at 5 puts
        // the header at 4.
        m_Header->SetPriority(m_FadePriority - 1);
        SortUI();
    }
    SetUIInteractable(false);
    m_LevelUp = StartRoutine(LevelUp(viewModel));
}

// The view model is taken by value because the routine goes on after OnClickOk has returned; a
// reference parameter could outlive what it refers to.
Routine UpgradeCharacterTopScene::LevelUp(Ptr<UpgradeCharaTopViewModel> viewModel) {
    const Ptr<UserCharacterModel> character = viewModel->Model()->Model();
    const auto api = Make<CharacterUpgradeApi>();
    api->Param->UserCharacterId = character->UserCharacterId;
    api->Param->ConsumedCharacterExp = viewModel->RequireCost();
    // The experience the character has before this upgrade; the model is updated only after the
    // answer arrives.
    api->Param->CurrentStoredExp = character->Exp;
    // The request and the motion are both started before the first wait, so they can run side by
    // side and the motion adds only the time it needs beyond the answer.
    const auto answer = Request(api);
    const auto motion = LoadLevelUpMotion(*character);
    co_await answer;
    co_await motion;
    // An answer without a value is treated like a failed one, so OnLevelUpSucceeded always gets a
    // response.
    if (answer->Failed() || !answer->GetValue()) {
        // The network dialog has told the player; the screen stays usable, with the numbers it had.
        RestoreAfterLevelUp();
        co_return;
    }
    // A motion that failed to load leaves the direction without it; the level-up itself has happened.
    OnLevelUpSucceeded(answer->GetValue(), motion->Failed() ? nullptr : motion->GetValue());
}

// Undoes the locking of OnClickOk and hides the direction. It serves the failure path and the end
// of the direction alike, so it must also work when the direction was never shown.
void UpgradeCharacterTopScene::RestoreAfterLevelUp() {
    SetUIInteractable(true);
    if (m_Header) {
        m_Header->SetPriority(m_OriginHeaderPriority);
        SortUI();
    }
    if (m_LevelUpDirection)
        m_LevelUpDirection->GetSceneObject()->SetActive(false);
    m_IsLevelingUp = false;
}

void UpgradeCharacterTopScene::OnLevelUpSucceeded(const Ptr<CharacterUpgradeResponse>& response,
                                                  const Ptr<AnimationClip>& motion) {
    // Unlocks the screen. It goes to Play as the completion action or, without a direction, is
    // called at once; if neither happened, m_IsLevelingUp would stay set and the screen would stay
    // locked.
    const Action<> complete{this, [this] { RestoreAfterLevelUp(); }};
    if (m_LevelUpDirection) {
        m_LevelUpDirection->GetSceneObject()->SetActive(true);
        // Copied into a local so that the callback holds the handle itself and doesn't depend on
        // the scene's member.
        const Handle<UIModelRenderer> renderer = m_CachedModelRenderer;
        m_LevelUpDirection->Play(
            m_CachedUIModelRendererRect, UpgradeType::Character, complete,
            {m_CachedFadeAnimationController, m_LeftWindowAnimationCtl, m_StatusWindowAnimationCtl},
            {this, [renderer, motion] {
                 // Checked when the callback runs, not when it is made, because the renderer or
                 // its loaded model may be gone by then. Without a motion the direction still
                 // plays, just without a clip on the character.
                 if (!renderer || !motion)
                     return;
                 if (const Handle<SceneObject> loaded = renderer->LoadedObject())
                     if (const auto animator = loaded->GetComponentInChildren<Animator>())
                         animator->PlayClip(motion);
             }});
    } else {
        complete();
    }
    if (m_HeaderController)
        m_HeaderController->UpdateFromUser();
    // The character has to take over the response before the view model is set up again, or the
    // screen would be rebuilt from the old level and experience. The entry is the same one as
    // before, so its place in the list is kept.
    const Ptr<UpgradeCharacterInfo> shown = m_ViewModel->Model();
    if (response->UserCharacter && shown && shown->Model())
        shown->Model()->Update(response->UserCharacter);
    m_ViewModel->Setup(shown);
    OnChangeTarget();
    // Sent last, so listeners find the character and this screen already updated.
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(UpgradeTopScene::Event::OnLevelUpSuccess, Value(response));
}

} // namespace Velk
