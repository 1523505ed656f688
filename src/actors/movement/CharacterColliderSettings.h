#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class Character;

/// Marks a collider part of a model: whether it takes damage, pushes, both or neither. The physics set-up puts each
/// part on the layer of its role for the character's group.
class CharacterColliderSettings final : public Component {
public:
    bool Damage() const { return m_Damage; }
    bool Push() const { return m_Push; }
    void SetFlags(bool damage, bool push) {
        m_Damage = damage;
        m_Push = push;
    }

    /// The body layer of the group for both, its hit-only layer for damage alone, `CharacterNoDamage` for pushing
    /// alone, `Effect` for neither. Only its own object changes.
    void Apply(const Character& character);

private:
    VELK_REFLECT(CharacterColliderSettings);

    bool m_Damage = false;
    bool m_Push = false;
};

} // namespace Velk
