#include "actors/character/Character.h"

#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/control/Targeting.h"
#include "combat/status/EnchantStatus.h"

namespace Velk {

Ptr<CharacterTransform> Character::Transforms() const {
    VELK_PENDING("Character::Transforms");
    return Make<CharacterTransform>();
}

Ptr<CharacterEffectPlayer> Character::EffectPlayer() const {
    VELK_PENDING("Character::EffectPlayer");
    return Make<CharacterEffectPlayer>();
}

Ptr<CharacterRenderer> Character::GetCharacterRenderer() const {
    VELK_PENDING("Character::GetCharacterRenderer");
    return Make<CharacterRenderer>();
}

Handle<Animator> Character::MainAnimator() const {
    VELK_PENDING("Character::MainAnimator");
    return nullptr;
}

Ptr<EnchantStatus> Character::GetEnchantStatus() const {
    VELK_PENDING("Character::GetEnchantStatus");
    return Make<EnchantStatus>();
}

Handle<PlayerController> Character::GetPlayerController() const {
    VELK_PENDING("Character::GetPlayerController");
    return nullptr;
}

Ptr<Targeting> Character::GetTargeting() const {
    VELK_PENDING("Character::GetTargeting");
    return Make<Targeting>();
}

void Character::EnqueueCommand(const Ptr<CharacterCommand>&) {
    VELK_PENDING("Character::EnqueueCommand");
}

} // namespace Velk
