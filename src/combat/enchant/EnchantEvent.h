#pragma once

#include "presentation/effects/EffectEventPlayer.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

class ISkillModel;
struct AdditionalEffectModel;

/// Grants one of the running skill's additional effects, chosen by index, to the targets that the effect's range
/// reaches from the character, when the event ends; an optional effect plays on the character meanwhile, scaled by
/// the effect's range if asked.
class EnchantEvent final : public AutoGenerate::EnchantEventAutoGenerate {
public:
    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { StopEffect(); }
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

    /// 0 until the event has an effect to play.
    int EffectHash() const { return m_EffectHash; }

private:
    VELK_REFLECT(EnchantEvent);

    Ptr<ISkillModel> CurrentSkill() const;
    /// The loaded record of the skill's id at the event's index; none outside the list or without a record.
    Ptr<AdditionalEffectModel> FindAdditionalEffect(const ISkillModel& skill) const;
    void Apply();
    void StopEffect();

    std::vector<Ptr<AdditionalEffectModel>> m_AdditionalEffectModels;
    std::vector<Handle<Character>> m_EnchantTargets;
    std::optional<EffectEventPlayer> m_Effect;
    int m_EffectHash = 0;
};

} // namespace Velk
