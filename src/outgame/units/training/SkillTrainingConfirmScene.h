#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/training/CharacterAbilityListViewModel.h"
#include "outgame/units/training/SkillTrainingSceneBase.h"

namespace Velk {

struct PassiveSkillTrainingModel;

/// The last check of a training: the trainer, the monster, the slot, the skills that may be learned and the price.
class SkillTrainingConfirmViewModel final : public VelkViewModel {
public:
    SkillTrainingConfirmViewModel();

    void Setup(const SkillTraining& training, int32_t currentMoney);

    Ptr<CharacterAbilityListViewModel> TrainableAbility() const { return m_TrainableAbility.Get(); }
    Ptr<AbilityIconViewModel> TrainSlot() const { return m_TrainSlot.Get(); }
    bool IsRandom() const { return m_IsRandom.Get(); }
    int32_t RequiredMoney() const { return m_RequiredMoney.Get(); }
    int32_t CurrentMoney() const { return m_CurrentMoney.Get(); }
    bool IsShortage() const { return m_IsShortage.Get(); }
    bool CanSubmit() const { return m_CanSubmit.Get(); }

    VELK_EVENT(ClickStart) { OnClickStart(); }
    VELK_EVENT(ClickBack) { OnClickBack(); }
    VELK_EVENT(ClickAbility, const Ptr<AbilityIconViewModel>& icon);

    Action<> OnClickStart;
    Action<> OnClickBack;
    Action<Ptr<PassiveSkillTrainingModel>> OnClickAbility;

private:
    VELK_REFLECT(SkillTrainingConfirmViewModel);

    Property<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    Property<Ptr<CharacterAbilityListViewModel>> m_TrainableAbility{this, "TrainableAbility"};
    Property<Ptr<ThumbnailViewModel>> m_MountMonsterThumbnail{this, "MountMonsterThumbnail"};
    Property<Ptr<AbilityIconViewModel>> m_TrainSlot{this, "TrainSlot"};
    Property<bool> m_IsRandom{this, "IsRandom"};
    Property<int32_t> m_RequiredMoney{this, "RequiredMoney"};
    Property<int32_t> m_CurrentMoney{this, "CurrentMoney"};
    Property<bool> m_IsShortage{this, "IsShortage"};
    Property<bool> m_CanSubmit{this, "CanSubmit"};
};

/// The confirmation of a training, which sends it. Once the server has answered it announces the start of the
/// training, on which the character select closes and the training top plays the direction; a refused training
/// announces nothing and leaves the confirmation to try again.
class SkillTrainingConfirmScene : public SkillTrainingSceneBase {
public:
    VELK_MEMBER_ENUM(SceneEvent, SkillTrainingStart = 0);
    static constexpr const char* LAYOUT = "New/Farm/Teaching/UITeachingChangeFinalCheck";

    std::string Title() const override;
    bool IsEnableEscape() const override;

    const Ptr<SkillTrainingConfirmViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsApiRunning() const { return m_IsApiRunning; }

protected:
    SkillTrainingProgress::State State() const override { return SkillTrainingProgress::State::Confirmation; }
    Routine OnCreateSceneImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(SkillTrainingConfirmScene);

    bool ClickBack();
    void OnSubmit();
    void OnBack() { Escape(); }
    void OnClickAbility(const Ptr<PassiveSkillTrainingModel>& training);
    std::vector<Ptr<PassiveSkillTrainingModel>> FittingTrainings() const;
    Routine StartSkillTraining();
    Routine TutorialSkillTraining();
    /// The training's tutorial cannot go on past a start that the player cannot pay for, and it keeps the way back
    /// shut: it ends, as on a refused request, so that the player can leave the confirmation.
    void EndTutorialOnShortage();
    /// A refused training goes no further: the confirmation stays, usable again.
    void AfterTraining(bool succeeded);

    Ptr<SkillTrainingConfirmViewModel> m_ViewModel;
    bool m_IsApiRunning = false;
};

} // namespace Velk
