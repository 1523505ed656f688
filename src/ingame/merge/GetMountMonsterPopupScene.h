#pragma once

#include "app/scenes/UIScene.h"
#include "ingame/merge/GetMountMonsterViewModel.h"

namespace Velk {

class GamePadControllInfo;
class GetMountMonsterPerformanceSetting;
class IScreenshotBlurHolder;
class MountTypeAnimation;
class SimpleCharacterCreator;
class SceneUIEffectLoader;
class SoundHolder;

/// The mount monster a merge has just given the player: its model over a blurred picture of play, its name, grade
/// and skills, revealed with sounds that a tap skips; then renaming, the detail popup, selling, and closing, which
/// goes back to the quest, also by the gamepad's B once the reveal is over. Play stands still while it is open.
class GetMountMonsterPopupScene : public UIScene<void> {
public:
    using SceneParameter = GetMountMonsterPopupParameter;
    static constexpr const char* LAYOUT = "New/Library/UILibraryRegisterMonsterPopup";
    static constexpr const char* MOUNT_MONSTER_MOTION_ASSET = "hatchingbirthmotion";
    static constexpr int LAYOUT_PRIORITY = 50;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool HideUIOnPause() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool IsTapInputBlockPanel() const override { return false; }

    const Ptr<GetMountMonsterViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsCompletePerformance() const { return m_IsCompletePerformance; }

private:
    VELK_REFLECT(GetMountMonsterPopupScene);

    Ptr<SceneParameter> Parameter() const;
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    Routine OnDestroyScene() override;
    void OnCompleteDestroyScene() override;
    void OnCompleteCreateScene() override;
    /// Under the monster's detail pop-up, which shows it on a stage of its own, the model here is put away.
    void OnCompleteHideUI() override;
    void OnStartResumeScene() override;
    bool Escape() override;
    /// Back to the quest, on B, once the reveal is over.
    void OnGamePadEditGuide(GamePadControllInfo& info) const;

    void OnClickChangeNickname();
    void OnClickDetail();
    void OnClickSale();
    void CloseUI() { Complete(); }
    void OnCompletePerformance();
    /// The monster's birth cry, then the setting's sounds; each holder once.
    Routine PreloadSounds(Handle<GetMountMonsterPerformanceSetting> setting);

    Ptr<GetMountMonsterViewModel> m_ViewModel;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    std::vector<Ptr<SoundHolder>> m_SoundHolderList;
    Ptr<IScreenshotBlurHolder> m_BlurHolder;
    Ptr<RenderTexture> m_RenderTexture;
    Ptr<MountTypeAnimation> m_MountMonsterAnimationAssetData;
    Handle<SimpleCharacterCreator> m_Monster3DModel;
    bool m_IsCompletePerformance = false;
    bool m_IsPaused = false;
};

} // namespace Velk
