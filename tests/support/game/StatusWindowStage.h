#pragma once

#include "engine/math/Vector3.h"

namespace Velk {
class Character;
class CharacterManager;
class CharacterParameter;
class CharacterStatus;
} // namespace Velk

namespace Testing {

/// A character registered with the manager, standing at the position, with the status point that the status windows
/// follow two units above it.
Engine::Handle<Velk::Character> WindowedCharacter(Velk::CharacterManager& registry, const std::string& name,
                                                  Engine::Vector3 position,
                                                  const Engine::Ptr<Velk::CharacterStatus>& status,
                                                  const Engine::Ptr<Velk::CharacterParameter>& parameter);

} // namespace Testing
