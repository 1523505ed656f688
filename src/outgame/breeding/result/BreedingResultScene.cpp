/*
 * Plays a breeding's result in stages: the direction, the child's birth, the abilities screen, and
 * last the child's detail or the follow-up chosen there. Creation loads everything before the view
 * model is bound; OnEndDirection then starts the birth, whose callback opens the abilities. When
 * this screen shows again, OnCompleteShowUI reads m_NextType and either completes the scene with
 * an event or changes to the detail. The bool members are latches, since a stage can be reached by
 * more than one path; m_IsAbilityOpened alone is cleared again.
 */
#include "outgame/breeding/result/BreedingResultScene.h"

#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/window/Screen.h"
#include "outgame/breeding/hatching/HatchingBirth.h"
#include "outgame/breeding/hatching/HatchingBirthViewModel.h"
#include "outgame/breeding/result/BreedingAbilityScene.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/breeding/result/BreedingResultViewModel.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/breeding/top/BreedingViewController.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr float DETAIL_FADE_IN_TIME = 0.5f;

// Drops the event silently when there is no scene manager.
void Dispatch(const Value& event, Value value = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, std::move(value));
}

/// Asks the breeding screen to send itself the event once it is on top again.
void QueueOnBreeding(BreedingScene::Events event) {
    // The event to send later travels as the value of RequestResumeEvent.
    Dispatch(Value(BreedingScene::Events::RequestResumeEvent), Value(event));
}

/// Outlives the result, which the change to the detail takes down.
Routine FadeInAfterChange() {
    // The manager is fetched anew at each check, so the wait also ends if it goes away in the
    // meantime.
    co_await WaitWhile([] { return AppGameSceneManager::I() && AppGameSceneManager::I()->IsBusy(); });
    if (UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->In({}, DETAIL_FADE_IN_TIME);
}

} // namespace

VELK_REGISTER(BreedingResultScene) {
    VELK_SCENE_EVENT(BreedingAbilityScene::SceneEvent::NextType, OnNextType);
}
VELK_REGISTER(BreedingResultSceneParameter) {}

// A null result, or one without its monster, gives a parameter with empty skill lists.
Ptr<BreedingResultSceneParameter> BreedingResultSceneParameter::Of(Ptr<MountMonsterBornResultModel> result,
                                                                   std::vector<Ptr<UserMountMonsterModel>> parents) {
    const auto parameter = Make<BreedingResultSceneParameter>();
    if (const Ptr<UserMountMonsterModel> born = result ? result->UserMountMonster() : nullptr) {
        parameter->PassiveSkills = BreedingResultPassiveSkill::Of(*born);
        parameter->PlayerSkills = BreedingResultPlayerSkill::Of(*born, parents);
    }
    // Moved only now, because the skill lists above are built from both the result and the
    // parents.
    parameter->Result = std::move(result);
    parameter->Parents = std::move(parents);
    return parameter;
}

Routine BreedingResultScene::OnCreateSceneImpl() {
    m_ViewModel = Manage(Make<BreedingResultViewModel>());
    const Ptr<Parameter> param = Param();
    const Ptr<MountMonsterBornResultModel> result = param ? param->Result : nullptr;
    m_ViewModel->Setup(result);
    m_ViewModel->FollowDirection(param ? param->ViewController : nullptr);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);

    // The direction has shown the egg: the birth starts from the child.
    m_Texture = Make<Engine::RenderTexture>(Screen::Width(), Screen::Height(), TEXTURE_DEPTH);
    m_Birth = Make<HatchingBirth>(result ? result->UserMountMonster() : nullptr, result ? result->Egg : nullptr,
                                  m_Texture, /*requireEggAnimation=*/false, /*isBreedingResult=*/true,
                                  result ? std::string_view(result->NewMountMonsterEncounterText) : std::string_view());
    // These waits run in order and all come before the view model is bound, so the layout, the
    // birth and the effects are loaded by the time the screen has data.
    co_await m_Birth->Load();
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    co_await HatchingBirthViewModel::LoadEffects();

    m_ViewModel->OnClickSkip = {this, &BreedingResultScene::Skip};
    layout->SetViewModel(m_ViewModel);
    // Subscribed after the waits, so a direction that ended during them raises nothing here.
    // OnCompleteCreateScene covers that case by asking whether it still plays.
    if (param && param->ViewController)
        m_DirectionEnd =
            param->ViewController->OnCompleteTimeLine.Subscribe(this, &BreedingResultScene::OnEndDirection);
}

void BreedingResultScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // Must be set before the check at the end: OnEndDirection does nothing while this is false.
    m_IsCreated = true;
    m_PadInputController = UIPadInputController::Find();
    if (m_PadInputController)
        if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
            pad->Hide();
    // A direction without its stage, or one that ended while this screen loaded, is over already.
    const Ptr<Parameter> param = Param();
    if (!param || !param->ViewController || !param->ViewController->IsDirectionPlaying())
        OnEndDirection();
}

void BreedingResultScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    // The breeding locked the banners for the result; a result that is left all the same lets them go.
    UnlockNotification();
    // The birth was built with the texture, so it is released first.
    if (m_Birth)
        m_Birth->Release();
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    if (m_Texture)
        std::exchange(m_Texture, nullptr)->Release();
    m_DirectionEnd = {};
    // Told only after the birth, the effects and the texture have been released.
    if (const Ptr<Parameter> param = Param())
        param->OnDestroy();
    // Removes the empty guide only if this scene put one up.
    if (m_IsPadGuideEmptied && m_PadInputController)
        if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
            pad->RemoveGamePadEditGuide(this);
}

bool BreedingResultScene::Escape() {
    // The back key skips what plays, and never leaves the result by itself.
    Skip();
    return true;
}

// Reached from the skip button, through the view model, and from the back key. The latch sends the
// event at most once, and a hidden skip button blocks the back key as well.
void BreedingResultScene::Skip() {
    if (m_IsSkipped || !m_ViewModel->SkipVisible())
        return;
    m_IsSkipped = true;
    Dispatch(Value(BreedingScene::Events::ClickDirectionSkip));
}

void BreedingResultScene::OnEndDirection() {
    // The order of the two tests matters. A direction that ends before creation is complete
    // returns at the first one and leaves m_IsHatchingStarted false, so the call from
    // OnCompleteCreateScene can still start the birth. After that, a further call stops at the
    // second test.
    if (!m_IsCreated || std::exchange(m_IsHatchingStarted, true))
        return;
    const Ptr<Parameter> param = Param();
    const Ptr<MountMonsterBornResultModel> result = param ? param->Result : nullptr;
    // A new kind is introduced first: the pad waits for its description to end.
    if (!(result && result->IsNew) && m_PadInputController) {
        EmptyPadGuide();
        m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
    }
    if (!m_Birth->IsAssetLoaded() || !m_Birth->UserMountMonster) {
        // Without the birth's set-up, or with a child that the registry lacks, there is no birth to play: the
        // abilities come at once.
        OpenAbility();
        return;
    }
    // The birth's voice, the move to the abilities and the end of the description come back as
    // callbacks. The empty one is for a skip of the performance, which has no handler here.
    m_ViewModel->PlayHatching(m_Birth, {this, [this] { m_Birth->PlayBirthVoice(); }},
                              {this, &BreedingResultScene::OpenAbility}, {},
                              {this, &BreedingResultScene::OnCompleteComment});
}

// Does the pad set-up that OnEndDirection put off for a new kind. For a known kind it was done
// there, so nothing happens.
void BreedingResultScene::OnCompleteComment() {
    const Ptr<Parameter> param = Param();
    if (param && param->Result && param->Result->IsNew && m_PadInputController)
        m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
}

void BreedingResultScene::EmptyPadGuide() {
    if (m_IsPadGuideEmptied || !m_PadInputController)
        return;
    // The latch is set only once a pad was found, so a call without one can be repeated later.
    if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput()) {
        pad->SetEmptyGamePadGuide(this);
        m_IsPadGuideEmptied = true;
    }
}

void BreedingResultScene::OpenAbility() {
    // A second call while the abilities are open, or after the detail was opened, pushes nothing.
    if (m_IsAbilityOpened || m_IsDetailOpened)
        return;
    m_IsAbilityOpened = true;
    // The abilities dim the birth behind them, and name the child above its slots.
    m_ViewModel->HideBornName();
    EmptyPadGuide();
    // Reset before the push, so that abilities which close without sending NextType lead on to the
    // detail.
    m_NextType = Breeding::NextEndBreedingType::Next;
    Push<BreedingAbilityScene>(Value(Param()));
}

bool BreedingResultScene::OnNextType(const Value& next) {
    // A value of another type leaves the earlier choice as it is.
    if (const Breeding::NextEndBreedingType* type = next.TryGet<Breeding::NextEndBreedingType>())
        m_NextType = *type;
    return true;
}

void BreedingResultScene::OnCompleteShowUI() {
    UIScene::OnCompleteShowUI();
    // The first show comes before the abilities were opened and ends here. Only a return from them
    // goes on, and clearing the flag makes each opening count once.
    if (!m_IsAbilityOpened)
        return;
    m_IsAbilityOpened = false;
    Dispatch(Value(BreedingScene::Events::ShowBlackBoard));
    m_ViewModel->ResetHatching(false);
    const Ptr<Parameter> param = Param();
    const Ptr<UserMountMonsterModel> born = param && param->Result ? param->Result->UserMountMonster() : nullptr;
    // The follow-ups need the born monster's id, so without a monster even a chosen training goes
    // to OpenDetail, which then just completes. With one, SkillTraining gives ToSkillTraining, and
    // a choice that is neither that nor Next gives ToChangeAbility.
    if (born && m_NextType != Breeding::NextEndBreedingType::Next) {
        const BreedingScene::Events event = m_NextType == Breeding::NextEndBreedingType::SkillTraining
                                                ? BreedingScene::Events::ToSkillTraining
                                                : BreedingScene::Events::ToChangeAbility;
        Complete(Value(event), Value(std::string(born->UserMountMonsterId)));
    } else {
        OpenDetail();
        // The abilities left the screen black: the detail comes out of it once the change to it is over.
        RoutineHost::Global().Start(FadeInAfterChange());
    }
    UnlockNotification();
}

void BreedingResultScene::UnlockNotification() {
    // Called after the abilities and again on teardown; the exchange lets the first call through
    // and stops the rest.
    if (std::exchange(m_IsNotificationUnlocked, true) || !UIManager::IsValid())
        return;
    UIManager::I()->UnlockNotification();
}

void BreedingResultScene::OpenDetail() {
    const Ptr<Parameter> param = Param();
    const Ptr<UserMountMonsterModel> born = param && param->Result ? param->Result->UserMountMonster() : nullptr;
    if (m_IsDetailOpened)
        return;
    m_IsDetailOpened = true;
    // Queued before the check for a monster, so the breeding screen gets its black board hidden
    // and its front UI back on both paths.
    QueueOnBreeding(BreedingScene::Events::HideBlackBoard);
    QueueOnBreeding(BreedingScene::Events::ShowFrontUI);
    if (!born) {
        // A born monster that the registry lacks has no detail to show.
        Complete();
        return;
    }
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(Make<MountMonsterInfo>(born));
    detail->showLeftButtons = true;
    detail->BreedingResultPassiveSkills = param->PassiveSkills;
    detail->BreedingResultPlayerSkills = param->PlayerSkills;
    detail->BornResult = param->Result;
    detail->Parents = param->Parents;
    detail->ReplaceClose = param->ReplacedCloseMonsterDetail;
    // Replaces this scene instead of stacking on it, so everything the detail needs has to be in
    // its parameter by now.
    Change<PartyDetailPopupSceneMountMonster>(Value(detail));
}

} // namespace Velk
