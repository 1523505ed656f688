#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Animator;
}

namespace Velk {

class CharacterEffectPlayer;
class CharacterRenderer;
class CharacterTransform;
class CharacterCommand;
class EnchantStatus;
class PlayerController;
class Targeting;
struct PlayerSkillModel;

/// An actor: a player character, a monster, an enemy, a townsperson or a battle object.
class Character : public Component {
public:
    Ptr<CharacterTransform> Transforms() const;
    Ptr<CharacterEffectPlayer> EffectPlayer() const;
    Ptr<CharacterRenderer> GetCharacterRenderer() const;
    /// That of the sequence player's main animation player.
    Handle<Animator> MainAnimator() const;
    Ptr<EnchantStatus> GetEnchantStatus() const;
    Handle<PlayerController> GetPlayerController() const;
    Ptr<Targeting> GetTargeting() const;
    /// It runs at the start of the character's next update.
    void EnqueueCommand(const Ptr<CharacterCommand>& command);

    Action<Ptr<PlayerSkillModel>> onPlayActionWithModel;
};

} // namespace Velk
