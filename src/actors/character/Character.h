#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Animator;
}

namespace Velk {

class CharacterEffectPlayer;
class CharacterTransform;

/// An actor: a player character, a monster, an enemy, a townsperson or a battle object.
class Character : public Component {
public:
    Ptr<CharacterTransform> Transforms() const;
    Ptr<CharacterEffectPlayer> EffectPlayer() const;
    /// That of the sequence player's main animation player.
    Handle<Animator> MainAnimator() const;
};

} // namespace Velk
