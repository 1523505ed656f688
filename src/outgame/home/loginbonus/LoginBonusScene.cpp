#include "outgame/home/loginbonus/LoginBonusScene.h"

#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "net/endpoints/UserApis.h"
#include "outgame/home/loginbonus/LoginBonusViewModel.h"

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

void LoginBonusScene::Open(AppGameScene& /*scene*/, const Ptr<LoginBonusSceneParam>& param) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Push<LoginBonusScene>(Value(param));
    else if (param)
        param->OnComplete.Invoke();
}

Routine LoginBonusScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_Instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    co_await GetLoginBunusInfo();
    const Ptr<UIInstance> layout = m_Instance;
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_ViewModel = Manage(Make<LoginBonusViewModel>());
    m_ViewModel->Setup(m_LoginBonus);
    m_ViewModel->OnClickOk.Add(this, [this] { Complete(); });
    m_ViewModel->OnCompletePerformance.Add(this, [] {
        if (const Handle<UIPadInput> pad = PadInput())
            pad->Show();
    });
    layout->SetViewModel(m_ViewModel);
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Hide();
    StartRoutine(StartPerformanceWhenCreated());
}

Routine LoginBonusScene::GetLoginBunusInfo() {
    const auto answer = Request(Make<UserLoginBonusApi>());
    co_await answer;
    if (answer->Succeeded())
        m_LoginBonus = answer->GetValue();
}

Routine LoginBonusScene::StartPerformanceWhenCreated() {
    co_await WaitUntil([this] { return m_IsCompleteScene; });
    // A failed request has shown its dialog: the pop-up goes, and the home goes on.
    if (!m_LoginBonus) {
        Complete();
        co_return;
    }
    co_await m_ViewModel->DoPerformance(m_Instance->GetComponent<LoginBonusPerformanceSetting>());
}

void LoginBonusScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    m_IsCompleteScene = true;
}

void LoginBonusScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    if (const Handle<UIPadInput> pad = PadInput())
        pad->Show();
    if (const Ptr<LoginBonusSceneParam> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
