#pragma once

#include "data/GameEnums.h"

namespace Velk {

/// Picks the commentator's line on meeting a mount monster for the first time, by its rarity. The lines are voices of
/// the commentator's card.
class UnidentifiedCommentVoiceController final {
public:
    /// The voice owner of the commentator.
    static constexpr int32_t COMMENTATOR_ID = 50001;

    /// The rarity's lines: Star2 to Star5 have their own, every other rarity takes Star1's.
    static std::span<const int32_t> GetIdArray(Rarity rarity);
    /// One of the rarity's lines, each as likely.
    int32_t RandomChoiceVoiceId(Rarity rarity) const;
};

} // namespace Velk
