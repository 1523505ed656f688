#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/abilities/PassiveSkillDetailTextViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class SkillTrainingPair;
struct PassiveSkillStatusModel;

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

} // namespace Velk
