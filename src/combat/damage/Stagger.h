#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

enum class StaggerType : int32_t {
    None = 0,
    Small = 1,
    Big = 2
};

/// The flinch of a character: on while it winces.
class Stagger : public CharacterModule {
public:
    StaggerType CurrentStaggerType() const {
        VELK_PENDING("Stagger::CurrentStaggerType");
        return StaggerType::None;
    }
};

} // namespace Velk
