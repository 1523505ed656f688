#pragma once

#include "actors/hate/HateModule.h"

namespace Velk {

/// Player characters: switches the opponents' hate modules on only while they are within 95 units.
class PlayerHateModule : public HateModule {
public:
    static constexpr float m_EffectiveHateRenge = 95;
    static constexpr float SWITCH_PERIOD = 2;
    using HateModule::HateModule;

protected:
    void Update() override;

private:
    float m_Timer = 0;
};

} // namespace Velk
