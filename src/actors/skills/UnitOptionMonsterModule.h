#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/party/PlayerUnit.h"

namespace Velk {

/// A unit's hold on its two companion monsters and their skills.
class UnitOptionMonsterModule : public CharacterModule {
public:
    void Initialize(const Handle<Character>& /*left*/, const Handle<Character>& /*right*/) {
        VELK_PENDING("UnitOptionMonsterModule::Initialize");
    }
    bool CanUseSkill(OptionMonsterStandType /*stand*/) const {
        VELK_PENDING("UnitOptionMonsterModule::CanUseSkill");
        return false;
    }
    void UseSkill(OptionMonsterStandType /*stand*/) { VELK_PENDING("UnitOptionMonsterModule::UseSkill"); }
};

} // namespace Velk
