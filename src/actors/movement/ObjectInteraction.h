#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Lets a character touch and use the interactive objects of the map.
class ObjectInteraction : public CharacterModule {
public:
    ObjectInteraction() { VELK_PENDING("ObjectInteraction"); }
};

} // namespace Velk
