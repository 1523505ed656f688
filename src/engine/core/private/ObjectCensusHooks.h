#pragma once

namespace Engine {
class Object;
}

namespace Engine::Detail {

/// Each Object's making and freeing, for ObjectCensus: nothing unless it has started.
void CensusAdd(const Object* object);
void CensusRemove(const Object* object);

} // namespace Engine::Detail
