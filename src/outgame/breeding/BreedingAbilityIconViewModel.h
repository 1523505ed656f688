#pragma once

#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {

class BreedingResultPassiveSkill;

/// An ability that a breeding handed down, with its name, its new mark and the animation it plays.
class BreedingAbilityIconViewModel final : public AbilityIconViewModel {
public:
    /// The slot that a breeding's result gives, with the result's new mark.
    void Setup(const BreedingResultPassiveSkill& result);
    void Setup(const Ptr<PassiveSkillStatusModel>& slot, bool isNew);

    void PlayAnimation(std::string name) { m_ShowAnimation.Set(std::move(name)); }
    /// The effect of the kept rarity over the icon.
    void PlayChangeEffect() { SetRarityEffect(true, m_KeptRarity); }
    void StopChangeEffect() { SetRarityEffect(false, Velk::Rarity::Star0); }
    /// Asks for the icon's sound at the kept rarity.
    void PlayIconSEEvent() { OnPlayIconSEEvent.Invoke(static_cast<int32_t>(m_KeptRarity)); }

    std::string ShowAnimation() const { return m_ShowAnimation.Get(); }
    bool IsChangeEffectPlaying() const { return IsEnableRarityEffect(); }

private:
    Property<std::string> m_ShowAnimation{this, "ShowAnimation"};
    Velk::Rarity m_KeptRarity = Velk::Rarity::Star0;
};

} // namespace Velk
