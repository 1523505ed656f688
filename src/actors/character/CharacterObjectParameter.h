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
};

} // namespace Velk
