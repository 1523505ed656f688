#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"

namespace Velk {

VELK_ENUM(InGameMode, Single = 0, Multi = 1);

namespace InGameModeExtensions {

constexpr bool IsMulti(InGameMode mode) {
    return mode == InGameMode::Multi;
}

} // namespace InGameModeExtensions

class InGameManager : public Singleton<InGameManager> {
public:
    InGameMode Mode() const;
    float GetGroundHeight(const Vector3& position) const;
};

} // namespace Velk
