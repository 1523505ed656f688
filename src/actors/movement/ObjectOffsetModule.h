#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Quaternion.h"

namespace Velk {

/// Offsets and tilts a character's model against its root: the ground slope, hovering and restraint.
class ObjectOffsetModule final : public CharacterModule {
public:
    /// An offset rotation is being changed over time.
    bool IsCurrentChangeOffsetRotation() const {
        VELK_PENDING("ObjectOffsetModule::IsCurrentChangeOffsetRotation");
        return false;
    }
    void SetRotation(const Quaternion& /*rotation*/) { VELK_PENDING("ObjectOffsetModule::SetRotation"); }
};

} // namespace Velk
