#pragma once

namespace Velk {

/// Something that a character's assembly loads before the character is made.
class ICharacterAssetBase : public IDisposable {
public:
    virtual bool Completed() const = 0;
    virtual Routine Execute() = 0;
};

} // namespace Velk
