#pragma once

#include "engine/animation/Animator.h"

/// Defines an effect's name and, with the suffix _HASH, its key in the effect manager.
#define VELK_EFFECT_NAME(constant, name)                                                                               \
    inline constexpr const char* constant = name;                                                                      \
    inline const int constant##_HASH = ::Engine::Animator::StringToHash(name)

/// The effects that stay loaded from start-up on.

namespace Velk::EffectNameDefine {

VELK_EFFECT_NAME(TAP, "ef_et000_tap");
VELK_EFFECT_NAME(CHECK_POINT_CYLINDER, "ef_map_quest_main");
VELK_EFFECT_NAME(CHECK_POINT_WALL, "ef_map_quest_main_wall");

inline std::vector<std::string> UseCommonEffectNameList() {
    return {TAP, CHECK_POINT_CYLINDER, CHECK_POINT_WALL};
}

} // namespace Velk::EffectNameDefine
