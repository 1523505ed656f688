#pragma once

#include "engine/math/Vector3.h"

namespace Velk {
class Character;
class CharacterManager;
class CharacterParameter;
enum class CharacterGroup : std::int32_t;
} // namespace Velk

namespace Testing {

/// A character on a scene object of its own at the position, with its fields and the parameter, added to the
/// registry.
Engine::Handle<Velk::Character> RegisteredCharacter(Velk::CharacterManager& registry, const std::string& name,
                                                    Engine::Vector3 position,
                                                    const Engine::Ptr<Velk::CharacterParameter>& parameter);

/// Gives a character with its fields a point that stands in for it as a target elsewhere, as a model may name one (a
/// reset keeps it): a character of its own at the position, which is returned. The character itself stays where it is.
Engine::Handle<Velk::Character> StandIn(Velk::Character& character, Engine::Vector3 position);

/// Gives a character with its fields a point that stands in for it as a target but has no node of the model under it,
/// so that the character's target transform is empty while it stands in.
void StandInWithoutNode(Velk::Character& character);

/// The parameter of a character of the group, an enemy by its kind, without a status.
Engine::Ptr<Velk::CharacterParameter> GroupParameter(Velk::CharacterGroup group);

} // namespace Testing
