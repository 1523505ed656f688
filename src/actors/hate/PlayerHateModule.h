#pragma once

#include "actors/hate/HateModule.h"

namespace Velk {

/// The hate module of a player character.
class PlayerHateModule : public HateModule {
public:
    explicit PlayerHateModule(Ptr<HateModel> model) : HateModule(std::move(model)) { VELK_PENDING("PlayerHateModule"); }
};

} // namespace Velk
