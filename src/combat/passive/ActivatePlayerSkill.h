#pragma once

#include "combat/enchant/EnchantEffectParameter.h"

namespace Velk {

class CharacterModule;

/// Switches one of the player's special skill modules on for the time of the effect; the effect's first extra value
/// names the module. Without that module on the character the effect ends at once.
class ActivatePlayerSkill final : public EnchantEffectModule {
public:
    /// The module that the value names on the character; none for a value that names no module.
    static Ptr<CharacterModule> FindModule(const Character& character, int32_t value);

    const Ptr<CharacterModule>& TargetModule() const { return m_TargetModule; }

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    Ptr<CharacterModule> m_TargetModule;
};

} // namespace Velk
