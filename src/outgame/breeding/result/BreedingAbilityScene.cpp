#include "outgame/breeding/result/BreedingAbilityScene.h"

#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/scene/SceneObject.h"
#include "outgame/breeding/hatching/StackHatchingBirthScene.h"
#include "outgame/breeding/result/BreedingAbilityPerformanceSetting.h"
#include "outgame/breeding/result/BreedingAbilityViewModel.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr float FADE_OUT_TIME = 0.3f;

Ptr<UserMountMonsterModel> BornOf(const Ptr<BreedingResultSceneParameter>& param) {
    return param && param->Result ? param->Result->UserMountMonster() : nullptr;
}

} // namespace

VELK_REGISTER(BreedingAbilityScene) {}

Routine BreedingAbilityScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    m_IsBreeding = param && param->ViewController;
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<BreedingAbilityViewModel>());
    m_ViewModel->Setup(BornOf(param), param ? param->PassiveSkills : std::vector<Ptr<BreedingResultPassiveSkill>>{},
                       m_IsBreeding);
    m_ViewModel->OnClickSwitchViewEnd.Add(this, &BreedingAbilityScene::InitializePadInput);
    m_ViewModel->OnClickAbility.Add(this, &BreedingAbilityScene::OnClickAbility);
    if (!m_IsBreeding)
        m_ViewModel->OnSkipPerformance.Add(this, [] {
            if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
                scenes->Dispatch(Value(StackHatchingBirthScene::Events::ClickSkip), Value());
        });
    m_ViewModel->OnClickSkillTraining.Add(this,
                                          [this] { CompleteWithNext(Breeding::NextEndBreedingType::SkillTraining); });
    m_ViewModel->OnClickChangeAbility.Add(this,
                                          [this] { CompleteWithNext(Breeding::NextEndBreedingType::ChangeAbility); });
    m_ViewModel->OnClickNext.Add(this, &BreedingAbilityScene::Close);
    m_ViewModel->OnCompletePerformance.Add(this, &BreedingAbilityScene::OnCompletePerformance);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    const Handle<BreedingAbilityPerformanceSetting> setting =
        layout->Instance() ? layout->Instance()->GetComponentInChildren<BreedingAbilityPerformanceSetting>() : nullptr;
    StartRoutine(PreloadSounds(setting));
    if (m_IsBreeding)
        m_PadInputController = UIPadInputController::Find();
}

Routine BreedingAbilityScene::PreloadSounds(Handle<BreedingAbilityPerformanceSetting> setting) {
    if (setting && SoundManager::IsValid()) {
        std::vector<int32_t> ids{setting->StartPerformaceSE()};
        ids.insert(ids.end(), setting->AbilitySEs().begin(), setting->AbilitySEs().end());
        // Rarities may share a sound, which is loaded once. A load that fails reports nothing and keeps nothing.
        std::vector<int32_t> loaded;
        for (const int32_t id : ids) {
            if (id == 0 || std::ranges::find(loaded, id) != loaded.end())
                continue;
            loaded.push_back(id);
            co_await SoundManager::I()->PreloadSoundData(
                SoundDef::TYPE::SE, id, /*isInternal=*/false,
                {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                     if (holder && std::ranges::find(m_SoundHolderList, holder) == m_SoundHolderList.end())
                         m_SoundHolderList.push_back(holder);
                 }});
        }
    }
    m_ViewModel->StartPerformance(setting);
}

void BreedingAbilityScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // The cursor waits for the reveal.
    if (m_PadInputController)
        if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
            pad->Hide();
}

void BreedingAbilityScene::OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool inactive) {
    // An empty slot has no detail to show.
    if (!slot || !slot->HasPassiveSkill())
        return;
    if (const Ptr<UserMountMonsterModel> born = BornOf(Param()))
        ShowPassiveSkillDetail(born, index, inactive);
}

void BreedingAbilityScene::OnCompletePerformance() {
    InitializePadInput();
    m_IsCompletePerformance = true;
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (tutorial && tutorial->IsUITutorialRunning())
        tutorial->GetUITutorial()->StartCurrentStep();
}

void BreedingAbilityScene::InitializePadInput() {
    if (m_PadInputController)
        m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
}

bool BreedingAbilityScene::Escape() {
    if (m_IsCompletePerformance)
        Close();
    else if (GameManager::IsStandaloneWin())
        m_ViewModel->SkipPerformance();
    return true;
}

void BreedingAbilityScene::Close() {
    if (m_IsClosing || !IsActive())
        return;
    m_IsClosing = true;
    const Handle<UIFade> fade = m_IsBreeding && UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (!fade) {
        Complete();
        return;
    }
    fade->Out(UIFade::FadeOutColor, {this, [this] { Complete(); }}, FADE_OUT_TIME);
}

void BreedingAbilityScene::CompleteWithNext(Breeding::NextEndBreedingType next) {
    if (m_IsClosing || !IsActive())
        return;
    m_IsClosing = true;
    const auto complete = [this, next] { Complete(Value(SceneEvent::NextType), Value(next)); };
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (!fade) {
        complete();
        return;
    }
    fade->Out(UIFade::FadeOutColor, {this, complete}, FADE_OUT_TIME);
}

void BreedingAbilityScene::FinishImpl() {
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
}

Routine BreedingAbilityScene::OnDestroyScene() {
    co_await UIScene::OnDestroyScene();
    m_SoundHolderList.clear();
}

} // namespace Velk
