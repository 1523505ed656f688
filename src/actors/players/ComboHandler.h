#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The tap combo of a player: its attack counter, and the volumes and hits of each attack.
class ComboHandler : public CharacterModule {
public:
    int AttackCount() const {
        VELK_PENDING("ComboHandler::AttackCount");
        return 0;
    }
    void AddColliderCount(int /*attackCount*/) { VELK_PENDING("ComboHandler::AddColliderCount"); }
    /// The attack's entry goes once its count is back at 0.
    void SubColliderCount(int /*attackCount*/) { VELK_PENDING("ComboHandler::SubColliderCount"); }
    void AddHitCount(int /*attackCount*/) { VELK_PENDING("ComboHandler::AddHitCount"); }
};

} // namespace Velk
