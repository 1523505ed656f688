#pragma once

namespace Velk {

/// How a named sound effect reaches the player.
struct SoundIdAttribute {
    /// It ships in the built-in resources and is never downloaded.
    bool isInternal = false;
    /// It is on the start-up download list.
    bool isPredownload = false;
};

struct NamedSoundId {
    std::string_view Name;
    int32_t Id = 0;
    SoundIdAttribute Mark;
};

/// The sound effects that the code names. An id is the number in the asset's name.
namespace SE_ID {

#define VELK_SOUND_EFFECT(name, id, mark) inline constexpr int32_t name = id;
#include "presentation/sound/SoundEffects.inc"
#undef VELK_SOUND_EFFECT

/// Every entry, in declared order. Two names may share an id.
std::span<const NamedSoundId> Entries();
bool IsInternalSE(int32_t id);
const std::vector<int32_t>& GetInternalIds();
const std::vector<int32_t>& GetPredownloadIds();

} // namespace SE_ID

/// The music that the code names.
namespace BGM_ID {

#define VELK_MUSIC(name, id) inline constexpr int32_t name = id;
#include "presentation/sound/Music.inc"
#undef VELK_MUSIC

std::span<const NamedSoundId> Entries();
/// The music on the start-up download list.
const std::vector<int32_t>& GetPredownloadCommonBGMIds();

} // namespace BGM_ID

} // namespace Velk
