#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"

namespace Velk {

class LoginBonusPerformanceSetting;
class ParallelProcessHandler;
class LoginBonusViewModel;
class SceneUIEffectLoader;
class SoundHolder;
struct UserLoginBonusResponse;

/// What the login bonus screen is opened with.
class LoginBonusSceneParam final : public Object {
public:
    /// Once the pop-up has gone.
    Action<> OnComplete;
};

/// The day's login bonus over the blurred home: the server stamps the day, and the card of five days shows today's
/// stamp, then the next day marked, or after the fifth a new card; only OK closes it.
class LoginBonusScene : public UIScene<LoginBonusSceneParam>, public IRequireSharedSceneUI {
public:
    using SceneParameter = LoginBonusSceneParam;

    /// Opens the pop-up over the screens; `OnComplete` once it has gone.
    static void Open(AppGameScene& scene, const Ptr<LoginBonusSceneParam>& param);

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    bool IsEnableEscape() const override { return false; }
    bool IsTapInputBlockPanel() const override { return false; }
    const Ptr<LoginBonusViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnCompleteDestroyScene() override;
    bool Escape() override { return true; }

private:
    VELK_REFLECT(LoginBonusScene);

    Routine GetLoginBunusInfo();
    /// Preloads the setting's two sounds and waits for the screen's creation; calls back once all three are done, a
    /// sound that fails to load too.
    void LoadSound(const Handle<LoginBonusPerformanceSetting>& setting, Action<> onComplete);
    Routine LoadSoundAsset(int32_t soundId, Ptr<ParallelProcessHandler> processes);
    Routine WaitCompleteScene(Ptr<ParallelProcessHandler> processes);
    Routine StartPerformanceOnceCreated(Handle<LoginBonusPerformanceSetting> setting);

    Ptr<UserLoginBonusResponse> m_LoginBonus;
    Ptr<LoginBonusViewModel> m_ViewModel;
    Ptr<UIInstance> m_Instance;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    std::vector<Ptr<SoundHolder>> m_SoundHolderList;
    bool m_IsCompleteScene = false;
};

} // namespace Velk
