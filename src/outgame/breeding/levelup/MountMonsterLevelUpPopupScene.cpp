/*
 * Shows the level-ups of the current party's mount monsters after a quest, together with the sound
 * and effect that go with them. Creation gives the view model the monsters in display order and
 * the quest's results, loads the layout, and looks in it for the performance setting. The setting
 * loads its sound and effect side by side and then starts the performance; without a setting the
 * performance starts at once. Pad buttons are attached once the scene is created and removed in
 * FinishImpl, and the caller's OnComplete runs at the very end.
 */
#include "outgame/breeding/levelup/MountMonsterLevelUpPopupScene.h"

#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/input/actions/InputAction.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/breeding/levelup/MountMonsterLevelUpViewModels.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

Ptr<MyUser> Me() {
    return UserManager::IsValid() ? UserManager::I()->My() : nullptr;
}

} // namespace

VELK_REGISTER(MountMonsterLevelUpPerformanceSetting) {
    VELK_FIELDS(m_WaitTimeShowLevelUpStatus, m_LevelUpSE, m_LevelUpEffect);
}
VELK_REGISTER(MountMonsterLevelUpPopupParameter) {}
VELK_REGISTER(MountMonsterLevelUpPopupScene) {}

// The setting

void MountMonsterLevelUpPerformanceSetting::LoadAsset(Action<> onComplete) {
    StartRoutine(LoadAssetRoutine(std::move(onComplete)));
}

Routine MountMonsterLevelUpPerformanceSetting::LoadAssetRoutine(Action<> onComplete) {
    // Both flags are cleared before any request, so a repeated load waits for its own results and
    // not for those of the last one.
    m_IsSoundLoaded = m_IsEffectLoaded = false;
    if (EffectManager::IsValid() && !m_LevelUpEffect.empty())
        EffectManager::I()->LoadEffect(m_LevelUpEffect, {this, [this](const Ptr<EffectManager::EffectHolder>& holder) {
                                                             m_EffectHolder = holder;
                                                             m_IsEffectLoaded = true;
                                                         }});
    else
        m_IsEffectLoaded = true;
    if (SoundManager::IsValid() && m_LevelUpSE != 0)
        StartRoutine(SoundManager::I()->PreloadSoundData(
            SoundDef::TYPE::SE, m_LevelUpSE, SE_ID::IsInternalSE(m_LevelUpSE),
            {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                 m_SoundHolder = holder;
                 m_IsSoundLoaded = true;
             }}));
    else
        m_IsSoundLoaded = true;
    // The two loads may finish in either order; onComplete runs once, after both.
    co_await WaitUntil([this] { return HasLoaded(); });
    onComplete.Invoke();
}

void MountMonsterLevelUpPerformanceSetting::ReleaseAsset() {
    // Drops this object's references to the sound and the effect; the loaded flags stay set until
    // the next load clears them.
    m_SoundHolder = nullptr;
    m_EffectHolder = nullptr;
}

// The popup

std::vector<Ptr<UserMountMonsterModel>> MountMonsterLevelUpPopupScene::DisplayOrder(const UserPartyModel& party) {
    // Puts the current unit first and keeps the others in party order: units 1, 2, 3 with 2
    // current give 2, 1, 3. Each unit adds one entry, so the result is as long as the party.
    const std::vector<Ptr<UserPartyUnitModel>> units = party.PartyUnitModelList();
    const int32_t current = party.CurrentUnitNo();
    std::vector<Ptr<UserMountMonsterModel>> order;
    const auto add = [&order](const Ptr<UserPartyUnitModel>& unit) { order.push_back(unit->UserMountMonster()); };
    for (const Ptr<UserPartyUnitModel>& unit : units)
        if (unit->No == current)
            add(unit);
    for (const Ptr<UserPartyUnitModel>& unit : units)
        if (unit->No != current)
            add(unit);
    return order;
}

Routine MountMonsterLevelUpPopupScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<MountMonsterLevelUpViewModel>());
    const Ptr<UserPartyModel> party = Me() ? Me()->GetCurrentParty() : nullptr;
    std::vector<Ptr<UserMountMonsterQuestResultModel>> results;
    // The results are copied into a list of their own, because it is moved into the view model and
    // the parameter must keep its own.
    if (param && param->Model)
        results.assign(param->Model->UserMountMonsterQuestResults.begin(),
                       param->Model->UserMountMonsterQuestResults.end());
    // Without a user or a current party the popup still opens, with an empty list of monsters.
    m_ViewModel->Setup(party ? DisplayOrder(*party) : std::vector<Ptr<UserMountMonsterModel>>{}, std::move(results));
    m_ViewModel->OnClose.Add(this, [this] { Complete(); });
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    // The setting is a component inside the layout's instance, so it can only be looked up after
    // the layout has loaded.
    m_Setting = layout->Instance() ? layout->Instance()->GetComponentInChildren<MountMonsterLevelUpPerformanceSetting>()
                                   : nullptr;
    // Neither branch is awaited, so the scene finishes its creation while the sound and effect may
    // still be loading.
    if (m_Setting)
        m_Setting->LoadAsset({this, [this] { StartRoutine(m_ViewModel->StartPerformance(m_Setting)); }});
    else
        StartRoutine(m_ViewModel->StartPerformance(nullptr));
}

void MountMonsterLevelUpPopupScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    RegisterGamePad();
}

bool MountMonsterLevelUpPopupScene::TakesPadButtons() const {
    // Checked at each press and not at registration, because the handlers stay attached while
    // another scene covers this one or a scene change is under way.
    return IsActive() && !Manager()->IsBusy();
}

void MountMonsterLevelUpPopupScene::RegisterGamePad() {
    const Handle<InputManager> input = InputManager::I();
    // The flag keeps a second call from attaching the handlers twice, which would run each press
    // twice. If there is no input manager it stays false, so a later call can still register.
    if (!input || m_IsRegisterGamePad)
        return;
    input->OutGameUI().Menu()->onPerformed.Add(this, [this](const InputContext&) {
        if (TakesPadButtons())
            m_ViewModel->SkipPerformance();
    });
    input->OutGameUI().Submit()->onPerformed.Add(this, [this](const InputContext&) {
        if (TakesPadButtons())
            m_ViewModel->Close();
    });
    m_IsRegisterGamePad = true;
}

void MountMonsterLevelUpPopupScene::UnRegisterGamePad() {
    const Handle<InputManager> input = InputManager::I();
    // The handlers capture this scene and so must be gone before it is. RemoveAll takes off only
    // those added under this owner.
    if (input && m_IsRegisterGamePad) {
        input->OutGameUI().Menu()->onPerformed.RemoveAll(this);
        input->OutGameUI().Submit()->onPerformed.RemoveAll(this);
    }
    // Cleared even when the input manager is already gone, since its handlers went with it.
    m_IsRegisterGamePad = false;
}

void MountMonsterLevelUpPopupScene::FinishImpl() {
    UnRegisterGamePad();
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
}

void MountMonsterLevelUpPopupScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    // The assets are held through the whole closing and given up only after the base has completed
    // the destruction.
    if (m_Setting)
        m_Setting->ReleaseAsset();
    // Last of all, so the caller goes on only once the popup has been torn down.
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
