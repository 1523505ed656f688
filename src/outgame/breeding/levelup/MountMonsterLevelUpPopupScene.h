#pragma once

#include "app/scenes/UIScene.h"
#include "engine/scene/Component.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

class MountMonsterLevelUpViewModel;
class SceneUIEffectLoader;
class SoundHolder;
class UIInstance;
struct MountMonsterQuestResultDataSetModel;
struct UserMountMonsterModel;
struct UserPartyModel;

/// The timing, sound and effect of the level-up rows, set in the popup's layout.
class MountMonsterLevelUpPerformanceSetting final : public Component {
public:
    float WaitTimeShowLevelUpStatus() const { return m_WaitTimeShowLevelUpStatus; }
    int32_t LevelUpSE() const { return m_LevelUpSE; }
    const std::string& LevelUpEffect() const { return m_LevelUpEffect; }

    /// Preloads the sound and the effect together and calls back once both have reported.
    void LoadAsset(Action<> onComplete);
    void ReleaseAsset();
    bool HasLoaded() const { return m_IsSoundLoaded && m_IsEffectLoaded; }

private:
    VELK_REFLECT(MountMonsterLevelUpPerformanceSetting);
    Routine LoadAssetRoutine(Action<> onComplete);

    float m_WaitTimeShowLevelUpStatus = 0.5f;
    int32_t m_LevelUpSE = 0;
    std::string m_LevelUpEffect;
    Ptr<SoundHolder> m_SoundHolder;
    Ptr<EffectManager::EffectHolder> m_EffectHolder;
    bool m_IsSoundLoaded = false;
    bool m_IsEffectLoaded = false;
};

/// What the level-up popup shows, and whom it tells when it has gone.
class MountMonsterLevelUpPopupParameter final : public Object {
public:
    Ptr<MountMonsterQuestResultDataSetModel> Model;
    /// Invoked once the popup has been destroyed.
    Action<> OnComplete;
};

/// After a quest, the mount monsters whose trained statuses went up, one frame each, their rows appearing one after
/// another; a tap skips to the end, the next closes.
class MountMonsterLevelUpPopupScene : public UIScene<MountMonsterLevelUpPopupParameter> {
public:
    using Parameter = MountMonsterLevelUpPopupParameter;
    static constexpr const char* LAYOUT = "New/InGameResult/UIMountMonsterLvUp";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool IsEnableEscape() const override { return false; }
    bool IsUIPadInputEnable() const override { return false; }
    bool IsTapInputBlockPanel() const override { return false; }

    /// The party's user mount monsters in display order: the current unit's first, then the others in party order;
    /// none in the place of a unit without one.
    static std::vector<Ptr<UserMountMonsterModel>> DisplayOrder(const UserPartyModel& party);

    const Ptr<MountMonsterLevelUpViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void FinishImpl() override;
    void OnCompleteDestroyScene() override;

private:
    VELK_REFLECT(MountMonsterLevelUpPopupScene);

    void RegisterGamePad();
    void UnRegisterGamePad();
    bool TakesPadButtons() const;

    Ptr<SceneUIEffectLoader> m_EffectLoader;
    Handle<MountMonsterLevelUpPerformanceSetting> m_Setting;
    Ptr<MountMonsterLevelUpViewModel> m_ViewModel;
    bool m_IsRegisterGamePad = false;
};

} // namespace Velk
