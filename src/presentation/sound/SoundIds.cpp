/*
 * Expands the included lists of named sounds into constant tables and answers queries about them.
 * The effects' id lists are filtered from the table by mark on first use, then kept for the life
 * of the program.
 */
#include "presentation/sound/SoundIds.h"

#include "presentation/sound/SoundDef.h"

namespace Velk {
namespace {

constexpr SoundIdAttribute Internal{.isInternal = true};
constexpr SoundIdAttribute Predownload{.isPredownload = true};
constexpr SoundIdAttribute OnDemand{};

constexpr NamedSoundId SoundEffects[] = {
#define VELK_SOUND_EFFECT(name, id, mark) {#name, id, mark},
#include "presentation/sound/SoundEffects.inc"
#undef VELK_SOUND_EFFECT
};

constexpr NamedSoundId Music[] = {
#define VELK_MUSIC(name, id) {#name, id, OnDemand},
#include "presentation/sound/Music.inc"
#undef VELK_MUSIC
};

} // namespace

std::span<const NamedSoundId> SE_ID::Entries() {
    return SoundEffects;
}

bool SE_ID::IsInternalSE(int32_t id) {
    // An id counts as internal when any of its names is marked so.
    return std::ranges::count(GetInternalIds(), id) > 0;
}

const std::vector<int32_t>& SE_ID::GetInternalIds() {
    // The member pointer serves as the filter: std::function reads the flag from each mark.
    static const std::vector<int32_t> ids = SoundDef::FindSoundIds(Entries(), &SoundIdAttribute::isInternal);
    return ids;
}

const std::vector<int32_t>& SE_ID::GetPredownloadIds() {
    static const std::vector<int32_t> ids = SoundDef::FindSoundIds(Entries(), &SoundIdAttribute::isPredownload);
    return ids;
}

std::span<const NamedSoundId> BGM_ID::Entries() {
    return Music;
}

const std::vector<int32_t>& BGM_ID::GetPredownloadCommonBGMIds() {
    // Listed by hand: the music entries all carry the OnDemand mark, so a filter would find none.
    static const std::vector<int32_t> ids{DEVELOP_BGM_TITLE};
    return ids;
}

} // namespace Velk
