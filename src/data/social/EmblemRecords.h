#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"

namespace Velk {

/// A title shown on a profile.
struct EmblemModel final : Model {
    int32_t EmblemId = 0;
    WireString Name;
    WireString Description;
    Velk::Rarity Rarity{};
    int32_t ImageId = 0;
    WireString Text;
    bool IsOpenConditionPublic = false;
    WireString OpenCondition;
};

/// The user's state of an emblem. The registry holds one per `EmblemId`.
struct UserEmblemModel final : Model {
    WireString UserId;
    WireString UserEmblemId;
    int32_t EmblemId = 0;
    bool IsNew = false;
    /// Obtained.
    bool IsOpen = false;

    Ptr<EmblemModel> Emblem() const;
};

} // namespace Velk
