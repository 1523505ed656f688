#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/breeding/result/BreedingResultScene.h"

namespace Velk {

class BreedingResultViewModel;
class HatchingBirth;
class SceneUIEffectLoader;

/// The birth of one hatched monster: its egg fades in, shakes and bursts, the monster is born with its voice, a
/// monster met for the first time is described, and it walks off to its abilities. A skip ends the whole stack's
/// births.
class NewHatchingBirthScene : public UIScene<BreedingResultSceneParameter> {
public:
    using Parameter = BreedingResultSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Hatching/UIHatchingResult";
    static constexpr int LAYOUT_PRIORITY = 50;
    static constexpr float SOUND_SCENE_BLEND = 1.2f;

    bool IsUIPadInputEnable() const override { return false; }
    bool HideUIOnPause() const override { return false; }
    bool WaitUIClose() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

    const Ptr<BreedingResultViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<HatchingBirth>& Birth() const { return m_Birth; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteShowUI() override;
    void OnStartDestroyScene() override;
    Routine OnDestroyScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(NewHatchingBirthScene);

    void OnPlayMonsterVoice();
    void OnToAbilityScene();
    void OnSkipPerformance();

    Ptr<BreedingResultViewModel> m_ViewModel;
    Ptr<HatchingBirth> m_Birth;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    bool m_IsAbilityOpened = false;
};

} // namespace Velk
