#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/breeding/Breeding.h"
#include "outgame/breeding/result/BreedingResultScene.h"

namespace Velk {

class BreedingAbilityPerformanceSetting;
class BreedingAbilityViewModel;
class SceneUIEffectLoader;
class SoundHolder;
class UIPadInputController;
struct PassiveSkillStatusModel;

/// The born monster's abilities, revealed one by one after its birth. After a breeding its footer then offers a
/// rename, skill training and the ability change, and the result reads the choice from the completion; after a
/// hatching a tap, or a skip, goes on to the next birth.
class BreedingAbilityScene : public UIScene<BreedingResultSceneParameter> {
public:
    using Parameter = BreedingResultSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingAbility_New";
    VELK_MEMBER_ENUM(SceneEvent, NextType = 0);

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }

    const Ptr<BreedingAbilityViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsBreeding() const { return m_IsBreeding; }
    bool IsCompletePerformance() const { return m_IsCompletePerformance; }
    /// The sounds that the reveal keeps loaded, each once.
    const std::vector<Ptr<SoundHolder>>& SoundHolders() const { return m_SoundHolderList; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    bool Escape() override;
    void FinishImpl() override;
    Routine OnDestroyScene() override;

private:
    VELK_REFLECT(BreedingAbilityScene);

    /// The start sound, then every ability sound.
    Routine PreloadSounds(Handle<BreedingAbilityPerformanceSetting> setting);
    void OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool inactive);
    void OnCompletePerformance();
    void InitializePadInput();
    void Close();
    /// Fades to black, then completes with the chosen next step.
    void CompleteWithNext(Breeding::NextEndBreedingType next);

    bool m_IsBreeding = false;
    bool m_IsClosing = false;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    std::vector<Ptr<SoundHolder>> m_SoundHolderList;
    Ptr<BreedingAbilityViewModel> m_ViewModel;
    bool m_IsCompletePerformance = false;
    Ptr<UIPadInputController> m_PadInputController;
};

} // namespace Velk
