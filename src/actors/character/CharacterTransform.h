#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

/// The named nodes of a character's models.
class CharacterTransform : public Object {
public:
    static constexpr const char* STATE_02 = "c_state_02";

    Handle<Transform> Find(std::string_view /*name*/) const {
        VELK_PENDING("CharacterTransform::Find");
        return nullptr;
    }

    /// The model node "c_height"; none without one.
    Handle<Transform> Height() const {
        VELK_PENDING("CharacterTransform::Height");
        return nullptr;
    }
    /// In the sub model only.
    Handle<Transform> FindSub(std::string_view /*name*/) const {
        VELK_PENDING("CharacterTransform::FindSub");
        return nullptr;
    }
};

} // namespace Velk
