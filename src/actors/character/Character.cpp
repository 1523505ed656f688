#include "actors/character/Character.h"

#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterTransform.h"

namespace Velk {

Ptr<CharacterTransform> Character::Transforms() const {
    VELK_PENDING("Character::Transforms");
    return Make<CharacterTransform>();
}

Ptr<CharacterEffectPlayer> Character::EffectPlayer() const {
    VELK_PENDING("Character::EffectPlayer");
    return Make<CharacterEffectPlayer>();
}

Handle<Animator> Character::MainAnimator() const {
    VELK_PENDING("Character::MainAnimator");
    return nullptr;
}

} // namespace Velk
