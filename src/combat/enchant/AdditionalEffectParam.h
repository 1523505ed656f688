#pragma once

#include "data/battle/BattleEnums.h"
#include "data/skills/ISkillModel.h"

namespace Velk {

struct AdditionalEffectModel;

/// One use of an additional-effect record: the record, with the value and duration that the using skill may
/// override.
class AdditionalEffectParam final : public Object {
public:
    /// With a skill, its override of the effect, when it has one.
    AdditionalEffectParam(Ptr<AdditionalEffectModel> originModel, const ISkillModel* skill);
    static Ptr<AdditionalEffectParam> Create(const Ptr<AdditionalEffectModel>& originModel,
                                             const Ptr<ISkillModel>& skill) {
        return Make<AdditionalEffectParam>(originModel, skill.Get());
    }

    const Ptr<AdditionalEffectModel>& OriginModel() const { return m_OriginModel; }
    int32_t AdditionalEffectId() const;
    AdditionalEffectType Type() const;
    int32_t Value() const;
    /// Whole seconds.
    int32_t Duration() const;

private:
    Ptr<AdditionalEffectModel> m_OriginModel;
    std::optional<AdditionalEffectModelOverrideInfo> m_Override;
};

} // namespace Velk
