#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "data/GameEnums.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

class SkillTrainingTrainedAbilityViewModel;
class UIPadInputController;

/// The learned skill of a training's result.
class SkillTrainingResultViewModel final : public VelkViewModel {
public:
    SkillTrainingResultViewModel();

    void Setup(const Ptr<PassiveSkillStatusModel>& slot);
    void PlayIconEffect();
    void StopIconEffect();

    Ptr<SkillTrainingTrainedAbilityViewModel> Ability() const { return m_Ability.Get(); }

    VELK_EVENT(Click) { OnClick(); }

    Action<> OnClick;

private:
    VELK_REFLECT(SkillTrainingResultViewModel);

    Property<Ptr<SkillTrainingTrainedAbilityViewModel>> m_Ability{this, "Ability"};
};

/// The popup of a training's result: the learned skill under the rank of its slot, S to D. A tap closes it once it has
/// opened.
class SkillTrainingResultScene : public UIScene<PassiveSkillStatusModel> {
public:
    static constexpr const char* LAYOUT_FOLDER = "New/Farm/Teaching/";

    /// The layout of the rank of a slot of that rarity.
    static std::string LayoutName(Rarity rarity);

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool IsUIPadInputEnable() const override { return false; }

    const Ptr<SkillTrainingResultViewModel>& ViewModel() const { return m_ViewModel; }
    bool CanEnd() const { return m_CanEnd; }

protected:
    void StartImpl() override;
    void OnCompleteCreateScene() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(SkillTrainingResultScene);

    void Close() { Escape(); }

    Ptr<SkillTrainingResultViewModel> m_ViewModel;
    bool m_CanEnd = false;
    Ptr<UIPadInputController> m_PadInputController;
};

} // namespace Velk
