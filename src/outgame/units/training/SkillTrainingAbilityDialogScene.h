#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "data/GameEnums.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/training/CharacterAbilityListViewModel.h"

namespace Velk {

class SkillTraining;
struct PassiveSkillTrainingModel;
struct UserCharacterModel;

/// A recommended trainer with the skills that it could teach a slot of that rarity, and the price of one such slot.
class SkillTrainingAvailableAbilityDialogViewModel final : public VelkViewModel {
public:
    SkillTrainingAvailableAbilityDialogViewModel();

    void Setup(const Ptr<UserCharacterModel>& character, const std::vector<Ptr<PassiveSkillTrainingModel>>& fitting,
               int32_t requiredMoney, int32_t currentMoney);

    Ptr<CharacterAbilityListViewModel> AvailableAbility() const { return m_AvailableAbility.Get(); }
    int32_t RequiredMoney() const { return m_RequiredMoney.Get(); }

    VELK_EVENT(ClickAbility, const Ptr<AbilityCharacterTrainingViewModel>& item);

    Action<Ptr<PassiveSkillTrainingModel>> OnClickAbility;

private:
    VELK_REFLECT(SkillTrainingAvailableAbilityDialogViewModel);

    Property<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<Ptr<CharacterAbilityListViewModel>> m_AvailableAbility{this, "AvailableAbility"};
    Property<int32_t> m_RequiredMoney{this, "RequiredMoney"};
    Property<int32_t> m_CurrentMoney{this, "CurrentMoney"};
};

/// What the ability dialog is opened with.
class SkillTrainingAbilityDialogSceneParameter final : public Object {
public:
    SkillTrainingAbilityDialogSceneParameter(Ptr<SkillTraining> training, Ptr<UserCharacterModel> userCharacter,
                                             Rarity slotRarity)
        : m_Training(std::move(training)), m_UserCharacter(std::move(userCharacter)), m_SlotRarity(slotRarity) {}

    const Ptr<SkillTraining>& Training() const { return m_Training; }
    const Ptr<UserCharacterModel>& UserCharacter() const { return m_UserCharacter; }
    Rarity SlotRarity() const { return m_SlotRarity; }

private:
    VELK_REFLECT(SkillTrainingAbilityDialogSceneParameter);

    Ptr<SkillTraining> m_Training;
    Ptr<UserCharacterModel> m_UserCharacter;
    Rarity m_SlotRarity;
};

/// The skills that a recommended trainer could teach the slot that it would fill; a tap opens a skill's detail.
class SkillTrainingAbilityDialogScene : public UIScene<SkillTrainingAbilityDialogSceneParameter> {
public:
    using Parameter = SkillTrainingAbilityDialogSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Teaching/DialogBase_W920_H626TeachingDetail";

    /// The character's records of that rarity for the selected monster's mount type, in master order.
    static std::vector<Ptr<PassiveSkillTrainingModel>> Fitting(const Parameter& parameter);

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<SkillTrainingAvailableAbilityDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(SkillTrainingAbilityDialogScene);

    void OnClickAbility(const Ptr<PassiveSkillTrainingModel>& training);

    Ptr<SkillTrainingAvailableAbilityDialogViewModel> m_ViewModel;
};

} // namespace Velk
