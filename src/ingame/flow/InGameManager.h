#pragma once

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
};

} // namespace Velk
