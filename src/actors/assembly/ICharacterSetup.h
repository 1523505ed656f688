#pragma once

namespace Velk {

class Character;

/// A step of a character's assembly that runs once the character exists.
class ICharacterSetup {
public:
    virtual ~ICharacterSetup() = default;
    virtual void Process(const Handle<Character>& character) = 0;
};

} // namespace Velk
