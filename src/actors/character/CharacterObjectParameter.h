#pragma once

#include "actors/character/CharacterParameter.h"

namespace Velk {

struct StatusHolderObjectModel;

/// The parameter of a battle object with hit points.
class CharacterObjectParameter : public CharacterParameter {
public:
    std::string Name() const override {
        VELK_PENDING("CharacterObjectParameter::Name");
        return {};
    }
    CharacterType Type() const override { return CharacterType::Object; }
    Ptr<CharacterStatus> CreateStatus(Character& /*character*/) override {
        VELK_PENDING("CharacterObjectParameter::CreateStatus");
        return nullptr;
    }

    Ptr<StatusHolderObjectModel> Model;
    /// The rank of a defended object by its distance to the player, from 1; 0 before the gimmicks have ranked it.
    int32_t NoInArea = 0;
};

} // namespace Velk
