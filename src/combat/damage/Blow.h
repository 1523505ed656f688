#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// Blows a character away when a hit throws it.
class Blow : public CharacterModule {
public:
    Blow() { VELK_PENDING("Blow"); }

protected:
    /// On while the character is blown away.
    bool DefaultActiveState() const override { return false; }
};

} // namespace Velk
