#pragma once

#include "actors/character/CharacterModule.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class AttackCollider;

/// The holding side of a restraint: the characters it holds.
class FromRestraintModule : public CharacterModule {
public:
    /// Lands a hit of the volume on every held character at once, through the holder's own hit handler.
    void DamageToRestraintCharacter(AttackCollider& /*volume*/) {
        VELK_PENDING("FromRestraintModule::DamageToRestraintCharacter");
    }
    /// While on, the characters that the holder's hits strike are held at the node, playing the key.
    void SetActiveRestraintAttack(const Handle<Transform>& /*attachNode*/, float /*attachSpeed*/, MotionKey /*key*/,
                                  bool /*isIgnoreOnGuard*/) {
        VELK_PENDING("FromRestraintModule::SetActiveRestraintAttack");
    }
    void UnsetActiveRestraintAttack() { VELK_PENDING("FromRestraintModule::UnsetActiveRestraintAttack"); }
    /// Shows or hides every held character.
    void SetVisibleRestraintCharacter(bool /*visible*/) {
        VELK_PENDING("FromRestraintModule::SetVisibleRestraintCharacter");
    }
    /// Blows every held character away with those blow values and releases them all.
    void UnSetAllRestraintWithBlow(int32_t /*actionBlowValueId*/) {
        VELK_PENDING("FromRestraintModule::UnSetAllRestraintWithBlow");
    }
};

} // namespace Velk
