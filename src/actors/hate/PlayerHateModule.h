#pragma once

#include "actors/hate/HateModule.h"

namespace Velk {

/// Player characters: switches the opponents' hate modules on only while they are within 95 units.
class PlayerHateModule : public HateModule {
public:
    static constexpr float m_EffectiveHateRenge = 95;
    static constexpr float SWITCH_PERIOD = 2;
    /// Its index keeps each row's squared distance: every enemy's search reads the player's row for itself.
    explicit PlayerHateModule(Ptr<HateModel> model) : HateModule(std::move(model)) { m_IndexKeepsDistances = true; }

protected:
    void Update() override;

private:
    float m_Timer = 0;
};

} // namespace Velk
