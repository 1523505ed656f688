#pragma once

#include <atomic>

namespace Engine {
class Object;
}

namespace Engine::Detail {

/// Whether ObjectCensus has started, asked where each Object is made and freed before anything is called.
extern std::atomic<bool> censusStarted;

/// Each Object's making and freeing, for ObjectCensus once it has started.
void CensusAdd(const Object* object);
void CensusRemove(const Object* object);

} // namespace Engine::Detail
