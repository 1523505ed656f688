#pragma once

#include "engine/core/Pending.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class PlayerUnit;
class PlayerUnitSet;

/// The current skill chain: a banner per chain step with the flick directions used so far.
class UISkillChain : public Component {
public:
    void Setup(const Ptr<PlayerUnit>& /*unit*/) { VELK_PENDING("UISkillChain::Setup"); }

private:
    VELK_REFLECT(UISkillChain);
};

} // namespace Velk
