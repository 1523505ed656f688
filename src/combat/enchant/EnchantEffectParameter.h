#pragma once

namespace Velk {

class Character;
class ISkillModel;
struct AdditionalEffectModel;

/// The run-time state of one status effect, made from its additional-effect record.
class EnchantEffectParameter : public Object {
public:
    /// From the record, with its owner, grantor and skill; no override.
    void SetParameter(const Ptr<AdditionalEffectModel>& /*model*/, const Handle<Character>& /*owner*/,
                      const Handle<Character>& /*grantor*/, const Ptr<ISkillModel>& /*skill*/) {
        VELK_PENDING("EnchantEffectParameter::SetParameter");
    }
    void SetDuration(float /*seconds*/) { VELK_PENDING("EnchantEffectParameter::SetDuration"); }
};

/// One running status effect.
class EnchantEffectModule : public Object {
public:
    bool IsActive() const {
        VELK_PENDING("EnchantEffectModule::IsActive");
        return false;
    }
};

} // namespace Velk
