#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"

// The small view models of a unit's detail that other screens show too.

namespace Velk {

/// A character's special skill with its preview.
class OmegaDriveViewModel final : public VelkViewModel {
public:
    /// The special skill of the playable character.
    void Setup(const Ptr<PlayableCharacterModel>& /*character*/) { VELK_PENDING("OmegaDriveViewModel::Setup"); }
    /// Shows no skill.
    void SetupEmpty() { VELK_PENDING("OmegaDriveViewModel::SetupEmpty"); }

private:
    VELK_REFLECT(OmegaDriveViewModel);
};

/// One companion monster's skill.
class OpmonSkillViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserOptionMonsterModel>& /*optionMonster*/) { VELK_PENDING("OpmonSkillViewModel::Setup"); }

private:
    VELK_REFLECT(OpmonSkillViewModel);
};

/// The monsters that a skill breaks easily.
class EasyBreakMonstersViewModel final : public VelkViewModel {
public:
    /// None or empty shows none.
    void Setup(const std::vector<Ptr<MonsterModel>>& /*monsters*/) {
        VELK_PENDING("EasyBreakMonstersViewModel::Setup");
    }

private:
    VELK_REFLECT(EasyBreakMonstersViewModel);
};

} // namespace Velk
