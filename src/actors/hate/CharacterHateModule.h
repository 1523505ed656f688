#pragma once

#include "actors/hate/HateModule.h"

namespace Velk {

/// The hate module of an enemy, a companion or a battle object.
class CharacterHateModule : public HateModule {
public:
    explicit CharacterHateModule(Ptr<HateModel> model) : HateModule(std::move(model)) {
        VELK_PENDING("CharacterHateModule");
    }
};

} // namespace Velk
