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
    /// Offsets the visual model from the character's root.
    void SetOffset(const Vector3& /*offset*/) { VELK_PENDING("ObjectOffsetModule::SetOffset"); }
    void ResetOffset() { VELK_PENDING("ObjectOffsetModule::ResetOffset"); }
};

} // namespace Velk
