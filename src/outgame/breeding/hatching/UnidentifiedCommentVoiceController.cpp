/*
 * Maps a rarity to its fixed list of voice ids and draws one from it at random. GetIdArray returns
 * a view of constant arrays that live as long as the program, so the span can be kept without
 * copying.
 */
#include "outgame/breeding/hatching/UnidentifiedCommentVoiceController.h"

#include "engine/core/random/Random.h"

namespace Velk {

namespace {

constexpr std::array<int32_t, 5> STAR1_VOICES{600001, 600002, 600003, 600004, 600005};
constexpr std::array<int32_t, 5> STAR2_VOICES{600006, 600007, 600008, 600009, 600010};
constexpr std::array<int32_t, 5> STAR3_VOICES{600011, 600012, 600013, 600014, 600015};
constexpr std::array<int32_t, 3> STAR4_VOICES{600016, 600017, 600018};
constexpr std::array<int32_t, 3> STAR5_VOICES{600019, 600020, 600021};

} // namespace

std::span<const int32_t> UnidentifiedCommentVoiceController::GetIdArray(Rarity rarity) {
    switch (rarity) {
    case Rarity::Star2:
        return STAR2_VOICES;
    case Rarity::Star3:
        return STAR3_VOICES;
    case Rarity::Star4:
        return STAR4_VOICES;
    case Rarity::Star5:
        return STAR5_VOICES;
    default:
        return STAR1_VOICES;
    }
}

int32_t UnidentifiedCommentVoiceController::RandomChoiceVoiceId(Rarity rarity) const {
    const std::span<const int32_t> voices = GetIdArray(rarity);
    // The bound comes from the chosen list, five lines for Star1 to Star3 and three for Star4 and
    // Star5, so lists may differ in length but must not be empty.
    return voices[static_cast<std::size_t>(Random::Range(0, static_cast<int>(voices.size())))];
}

} // namespace Velk
