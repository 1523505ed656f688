#pragma once

#include "data/monsters/MonsterEnums.h"

namespace Velk {

namespace MountMonsterVoice {

/// The kinds of a mount monster's cry.
VELK_ENUM(Type, None = 0, Birth = 1, Fun = 2, Sad = 3, Delight = 4, Strain = 5);

} // namespace MountMonsterVoice

namespace MountMonsterVoiceExtensions {

/// The sound effect of a cry of that kind by a monster of that voice family; 0 when either is none.
constexpr int32_t GetVoiceId(MountMonsterVoice::Type type, MonsterVoiceCategory category) {
    if (type == MountMonsterVoice::Type::None || category == MonsterVoiceCategory::None)
        return 0;
    return static_cast<int32_t>(type) + 100 * static_cast<int32_t>(category) + 9999900;
}

} // namespace MountMonsterVoiceExtensions

} // namespace Velk
