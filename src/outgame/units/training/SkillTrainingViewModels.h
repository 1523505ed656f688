#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPath.h"
#include "engine/core/time/DateTime.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/abilities/PassiveSkillDetailTextViewModel.h"
#include "outgame/thumbnails/SelectableItem.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {

class ServerTime;
class SkillTraining;
class SkillTrainingPair;
struct PassiveSkillStatusModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserSkillTrainingModel;

/// A slot with the character recommended for it, in the recommendation's list.
class SkillTrainingPairViewModel final : public ViewModel {
public:
    void Setup(const Ptr<SkillTrainingPair>& pair);

    const Ptr<SkillTrainingPair>& Model() const { return m_Model; }
    bool HasPassiveSkill() const { return m_HasPassiveSkill.Get(); }
    Ptr<ThumbnailViewModel> CharacterThumbnail() const { return m_CharacterThumbnail.Get(); }
    Ptr<AbilityIconViewModel> AbilityIcon() const { return m_AbilityIcon.Get(); }

    VELK_EVENT(ClickCharacter, const Ptr<ThumbnailViewModel>& thumbnail);

    Action<Ptr<SkillTrainingPair>> OnClickCharacter;

private:
    VELK_REFLECT(SkillTrainingPairViewModel);

    Ptr<SkillTrainingPair> m_Model;
    Property<bool> m_HasPassiveSkill{this, "HasPassiveSkill"};
    Property<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    Property<Ptr<AbilityIconViewModel>> m_AbilityIcon{this, "AbilityIcon", Make<AbilityIconViewModel>()};
};

/// The skill that a slot learned, with its effect lines; the lines of its duration and count of uses are left out.
class SkillTrainingTrainedAbilityViewModel final : public AbilitySummaryViewModel {
public:
    void Setup(const Ptr<PassiveSkillStatusModel>& slot);
    /// The icon's rarity effect.
    void PlayIconEffect() { SetRarityEffect(HasSkill(), EffectRarity()); }
    void StopIconEffect() { SetRarityEffect(false, EffectRarity()); }
    bool IsIconEffectPlaying() const { return IsEnableRarityEffect(); }

    const Collection<PassiveSkillDetailTextViewModel>& Details() const { return m_Details; }

private:
    VELK_REFLECT(SkillTrainingTrainedAbilityViewModel);

    Collection<PassiveSkillDetailTextViewModel> m_Details{this, "Details"};
};

/// The choices of a training as a step indicator: the step, the monster with its mount type, element and generation,
/// the slot's rarity and the trainer.
class SkillTrainingSelectionProgressViewModel final : public VelkViewModel {
public:
    /// Follows the progress and the three selections from now on, showing the present ones at once.
    void Setup(const Ptr<SkillTraining>& skillTraining, const Ptr<SkillTrainingProgress>& progress);

    int32_t Progress() const { return m_Progress.Get(); }
    AssetPath::AssetPathData MountMonsterIcon() const { return m_MountMonsterIcon.Get(); }
    Velk::MountType MountType() const { return m_MountType.Get(); }
    ElementalType MountMonsterElementType() const { return m_MountMonsterElementType.Get(); }
    int32_t MountMonsterGeneration() const { return m_MountMonsterGeneration.Get(); }
    Velk::Rarity AbilityRarity() const { return m_AbilityRarity.Get(); }
    AssetPath::AssetPathData CharacterIcon() const { return m_CharacterIcon.Get(); }

    VELK_EVENT(ClickHelp) { OnClickHelp(); }

    Action<> OnClickHelp;

private:
    VELK_REFLECT(SkillTrainingSelectionProgressViewModel);

    void OnChangeProgress(SkillTrainingProgress::State state) { m_Progress.Set(static_cast<int32_t>(state)); }
    void ShowMonster(const Ptr<UserMountMonsterModel>& monster);
    void ShowSlot(const Ptr<PassiveSkillStatusModel>& slot);
    void ShowCharacter(const Ptr<UserCharacterModel>& character);

    Property<int32_t> m_Progress{this, "Progress"};
    Property<AssetPath::AssetPathData> m_MountMonsterIcon{this, "MountMonsterIcon"};
    Property<Velk::MountType> m_MountType{this, "MountType"};
    Property<ElementalType> m_MountMonsterElementType{this, "MountMonsterElementType"};
    Property<int32_t> m_MountMonsterGeneration{this, "MountMonsterGeneration"};
    Property<Velk::Rarity> m_AbilityRarity{this, "AbilityRarity"};
    Property<AssetPath::AssetPathData> m_CharacterIcon{this, "CharacterIcon"};
};

/// One place of the farm's timed training in a pick list: free, or training a monster with a character until its end.
class SkillTrainingViewModel final : public VelkViewModel {
public:
    SkillTrainingViewModel();

    void Setup(const Ptr<SelectableItem<UserSkillTrainingModel>>& item, const Ptr<ServerTime>& serverTime);

    bool IsSelected() const { return m_IsSelected.Get(); }
    bool IsAvailable() const { return m_IsAvailable.Get(); }
    bool IsTraining() const { return m_IsTraining.Get(); }
    bool IsCompleted() const { return m_IsCompleted.Get(); }
    Velk::Rarity Rarity() const { return m_Rarity.Get(); }
    DateTime EndAt() const { return m_EndAt.Get(); }

    VELK_EVENT(Complete) { m_IsCompleted.Set(true); }

private:
    VELK_REFLECT(SkillTrainingViewModel);

    void OnIsSelected(bool selected) { m_IsSelected.Set(selected); }

    Ptr<SelectableItem<UserSkillTrainingModel>> m_Model;
    Property<bool> m_IsSelected{this, "IsSelected"};
    Property<bool> m_IsAvailable{this, "IsAvailable"};
    Property<bool> m_IsTraining{this, "IsTraining"};
    Property<bool> m_IsCompleted{this, "IsCompleted"};
    Property<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    Property<Ptr<ThumbnailViewModel>> m_MountMonsterThumbnail{this, "MountMonsterThumbnail"};
    Property<Velk::Rarity> m_Rarity{this, "Rarity"};
    Property<DateTime> m_EndAt{this, "EndAt"};
};

} // namespace Velk
