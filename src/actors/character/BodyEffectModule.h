#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Lasting effects on body nodes, counted by use: an effect shows from its first use to the removal of its last.
class BodyEffectModule : public CharacterModule {
public:
    void AddEffect(int /*effectHash*/, const std::string& /*nodeName*/, bool /*isSub*/) {
        VELK_PENDING("BodyEffectModule::AddEffect");
    }
    void SubEffect(int /*effectHash*/) { VELK_PENDING("BodyEffectModule::SubEffect"); }
};

} // namespace Velk
