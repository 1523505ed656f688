#pragma once

#include "engine/core/Recycled.h"

namespace Velk {

/// Something that a character's assembly loads before the character is made. It reports completion also after a
/// failed load.
class ICharacterAssetBase : public IDisposable, public Recycled {
public:
    virtual bool Completed() const = 0;
    virtual Routine Execute() = 0;
    /// The name of a required asset that failed to load, which fails the build; empty otherwise.
    virtual std::string FailedRequiredAsset() const { return {}; }
};

} // namespace Velk
