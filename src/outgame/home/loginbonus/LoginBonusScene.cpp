/*
 * The pop-up loads its layout, requests the day's bonus and binds a LoginBonusViewModel, then
 * starts the performance once the screen is complete and the sounds have been tried.
 * m_IsCompleteScene, set by OnCompleteCreateScene, is what the waiting routines poll. The pad
 * cursor is hidden for the performance and comes back when it ends or the screen is destroyed. The
 * caller's OnComplete runs last, after the clean-up.
 */
#include "outgame/home/loginbonus/LoginBonusScene.h"

#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "net/endpoints/UserApis.h"
#include "outgame/home/loginbonus/LoginBonusViewModel.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Home/UILoginBonus";
constexpr int BLUR_PRIORITY = -100;
constexpr int LAYOUT_PRIORITY = 50;

Handle<UIPadInput> PadInput() {
    const Ptr<UIPadInputController> controller = UIPadInputController::Find();
    return controller ? controller->GetUIPadInput() : nullptr;
}

} // namespace

VELK_REGISTER(LoginBonusScene) {}
VELK_REGISTER(LoginBonusSceneParam) {}

// With no scene manager nothing can be pushed, so OnComplete runs at once and the caller's flow
// isn't left waiting.
void LoginBonusScene::Open(AppGameScene& /*scene*/, const Ptr<LoginBonusSceneParam>& param) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Push<LoginBonusScene>(Value(param));
    else if (param)
        param->OnComplete.Invoke();
}

Routine LoginBonusScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    // The layout starts loading before the request is awaited, so the two overlap; WaitUntil below
    // then covers what is left of the load.
    m_Instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await GetLoginBunusInfo();
    const Ptr<UIInstance> layout = m_Instance;
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    m_ViewModel = Manage(Make<LoginBonusViewModel>());
    // After a failed request m_LoginBonus is null here. Setup accepts that, and
    // StartPerformanceOnceCreated closes the screen later.
    m_ViewModel->Setup(m_LoginBonus);
    m_ViewModel->OnClickOk.Add(this, [this] { Complete(); });
    m_ViewModel->OnCompletePerformance.Add(this, [this] {
        if (const Ptr<UIPadInputController> controller = UIPadInputController::Find()) {
            if (const Handle<UIPadInput> pad = controller->GetUIPadInput())
                pad->Show();
            controller->InitalizeUIPadInput(*this, Inactive::Skip);
        }
    });
    layout->SetViewModel(m_ViewModel);
    const Handle<LoginBonusPerformanceSetting> setting = layout->GetComponent<LoginBonusPerformanceSetting>();
    // The performance is started as a routine of its own and not awaited, because it waits for the
    // screen's completion.
    if (setting)
        LoadSound(setting, {this, [this, setting] { StartRoutine(StartPerformanceOnceCreated(setting)); }});
    else
        StartRoutine(StartPerformanceOnceCreated(nullptr));
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Hide();
}

Routine LoginBonusScene::GetLoginBunusInfo() {
    const auto answer = Request(Make<UserLoginBonusApi>());
    co_await answer;
    if (answer->Succeeded())
        m_LoginBonus = answer->GetValue();
}

void LoginBonusScene::LoadSound(const Handle<LoginBonusPerformanceSetting>& setting, Action<> onComplete) {
    const auto processes = Make<ParallelProcessHandler>(std::move(onComplete));
    const int32_t sounds[] = {setting->NextRewardSE(), setting->GetStampSE()};
    // The loop runs for i = 0, 1 and 2: one count for each of the two sounds and one for
    // WaitCompleteScene. All counts are added before a routine starts, or one that finished at
    // once could bring the count to zero early.
    for (std::size_t i = 0; i <= std::size(sounds); ++i)
        processes->Add();
    for (const int32_t sound : sounds)
        StartRoutine(LoadSoundAsset(sound, processes));
    StartRoutine(WaitCompleteScene(processes));
}

Routine LoginBonusScene::LoadSoundAsset(int32_t soundId, Ptr<ParallelProcessHandler> processes) {
    if (soundId > 0 && SoundManager::IsValid())
        co_await SoundManager::I()->PreloadSoundData(
            SoundDef::TYPE::SE, soundId, false,
            {this, [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) {
                 // Both sounds may come with the same holder, which is kept once. The list holds
                 // on to it until the screen is destroyed.
                 if (holder && std::ranges::find(m_SoundHolderList, holder) == m_SoundHolderList.end())
                     m_SoundHolderList.push_back(holder);
             }});
    // Stands outside the condition, so a sound id of 0 or a missing sound manager still gives back
    // its count and the performance can start.
    processes->Sub();
}

Routine LoginBonusScene::WaitCompleteScene(Ptr<ParallelProcessHandler> processes) {
    co_await WaitUntil([this] { return m_IsCompleteScene; });
    processes->Sub();
}

Routine LoginBonusScene::StartPerformanceOnceCreated(Handle<LoginBonusPerformanceSetting> setting) {
    // Coming through LoadSound this is already true; without a setting it is the only wait for the
    // screen.
    co_await WaitUntil([this] { return m_IsCompleteScene; });
    // A failed request has shown its dialog: the pop-up goes, and the home goes on.
    if (!m_LoginBonus) {
        Complete();
        co_return;
    }
    // The screen's arrival has set the cursor up for it again: the card plays without it.
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Hide();
    m_ViewModel->StartPerformance(setting);
}

void LoginBonusScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    m_IsCompleteScene = true;
}

// The pad is shown here as well because a failed request closes the screen without a performance,
// so OnCompletePerformance never ran. OnComplete stays last, so the caller continues with effects
// disposed and sound holders let go.
void LoginBonusScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    m_SoundHolderList.clear();
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Show();
    if (const Ptr<LoginBonusSceneParam> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
