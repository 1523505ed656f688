#pragma once

#include "engine/core/Recycled.h"

namespace Velk {

class Character;

/// A step of a character's assembly that runs once the character exists. A recipe makes a dozen for each character,
/// so their memory is recycled.
class ICharacterSetup : public Recycled {
public:
    virtual ~ICharacterSetup() = default;
    virtual void Process(const Handle<Character>& character) = 0;
    /// Whether the step attaches the death module of the character's kind before anything reads the character's, so
    /// that a placeholder attached for it to replace would leave no trace.
    virtual bool AttachesDeadModuleFirst() const { return false; }
};

} // namespace Velk
