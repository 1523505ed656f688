#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// The rank quest list.
class RankQuestSelectScene {
public:
    /// What the screen is told from play.
    VELK_MEMBER_ENUM(ReceiveEvent, RequestStoreReview = 1);
};

} // namespace Velk
