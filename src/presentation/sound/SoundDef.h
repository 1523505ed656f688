#pragma once

#include "engine/core/Enum.h"
#include "presentation/sound/SoundIds.h"

namespace Velk::SoundDef {

/// The category of a sound. Interface sounds and jingles are stored with the sound effects.
VELK_ENUM(TYPE, None = -1, BGM = 0, Ambience = 1, SE = 2, SystemSE = 3, Voice = 4, Jingle = 5, Num = 6);

/// The volumes that the player can set.
VELK_ENUM(PREFS_TYPE, None = -1, BGM = 0, SE = 1, Voice = 2, Cutscene = 3, Num = 4);

/// Each has a snapshot of the same name in the main mixer.
VELK_ENUM(SCENE_TYPE, Normal = 0, Episode = 1, EpisodeFieldCamera = 2, Menu = 3, Gacha = 4, Dungeon = 5, Forest = 6,
          Breeding = 7, BreedingCutScene = 8, Movie = 9, UIScene = 10, Num = 11);

/// The shortest fade-out of a stopped sound, in seconds.
inline constexpr float FORCE_STOP_RELEASE_RATE = 0.6f;

/// The interface sounds that are loaded at start-up.
inline constexpr std::array COMMON_SE_IDS{
    SE_ID::BUTTON_PRESS_PAPER,
    SE_ID::BUTTON_PRESS_NORMAL,
    SE_ID::BUTTON_RELEASE_SELECT,
    SE_ID::BUTTON_RELEASE_OK,
    SE_ID::BUTTON_RELEASE_CANCEL,
    SE_ID::BUTTON_RELEASE_SWITCH,
    SE_ID::BUTTON_RELEASE_TAB,
    SE_ID::CLICK,
    SE_ID::OK,
    SE_ID::CANCEL,
    SE_ID::SWITCH,
};

inline constexpr std::string_view PROGRESSIVE_BGM_ASSET_HEAD_NAME = "pbgm";

/// The ids of the entries whose mark passes the filter, in declared order and each once.
std::vector<int32_t> FindSoundIds(std::span<const NamedSoundId> table,
                                  const std::function<bool(const SoundIdAttribute&)>& filter);

} // namespace Velk::SoundDef
