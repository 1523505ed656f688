#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "actors/assembly/ICharacterSetup.h"
#include "data/GameEnums.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

/// The aura that marks a mount monster of grade 3 or 5; a step of the character's assembly.
class GradeEffect final : public Object, public ICharacterAssetBase, public ICharacterSetup {
public:
    static constexpr const char* StrikeEffectName = "ef_buddy_grade_pm001";
    static constexpr const char* PowerEffectName = "ef_buddy_grade_pm002";
    static constexpr const char* WideEffectName = "ef_buddy_grade_pm003";
    static constexpr const char* HeavyMagickEffectName = "ef_buddy_grade_pm004";

    GradeEffect(int grade, MountType mountType);
    // An asset and a set-up at once: its blocks come from the recycled lists through either.
    using ICharacterSetup::operator new;
    using ICharacterSetup::operator delete;
    static std::optional<std::string> GetEffectName(MountType mountType);

    int EffectHash() const { return m_EffectHash; }
    bool Completed() const override { return m_Completed; }
    Routine Execute() override;
    void Process(const Handle<Character>& character) override;
    /// Also runs when someone else releases the instance.
    void Dispose() override;

private:
    int m_EffectHash = 0;
    bool m_Completed = false;
    std::optional<std::string> m_EffectName;
    Ptr<EffectManager::EffectHolder> m_EffectHolder;
    EffectLease m_Effect;
};

} // namespace Velk
