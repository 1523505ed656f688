#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace Engine {
class Component;
class SceneObject;
} // namespace Engine

namespace Engine::Detail {

/// Where destroyed scene objects and components wait to be freed after the frame, readable meanwhile through the Ptrs
/// that others keep. Nothing is freed while a destruction runs: a notice inside it that asks for the freeing leaves
/// that to the next time it is asked.
void Bury(Ptr<SceneObject> object);
/// Takes the components over and leaves the list empty.
void Bury(std::vector<Ptr<Component>>& components);

/// Held for the length of a destruction.
class DestructionScope {
public:
    DestructionScope();
    DestructionScope(const DestructionScope&) = delete;
    DestructionScope& operator=(const DestructionScope&) = delete;
    ~DestructionScope();
};

} // namespace Engine::Detail
