#pragma once

#include "actors/companions/OptionMonsterController.h"

namespace Velk {
class Character;
class CharacterManager;
class CharacterParameter;
class OptionMonsterSkillModule;
class PlayerUnit;
class UnitOptionMonsterModule;
} // namespace Velk

namespace Testing {

/// What the rig's companion is: its AI, its role, how long it lingers, its uses, its skill and its step.
struct CompanionKind {
    int32_t aiId = 10001;
    int role = 1;
    float vanishWaitTime = 3;
    int32_t maxCharge = 2;
    int64_t skillId = 501;
    std::string skillName;
    /// The companion's limit-break step; each step of its skill takes a second off the cool time of 10.
    int32_t limitBreakStep = 0;
};

/// The controlled player at the origin facing +z, on a floor, with a companion on its left: its skill plays one
/// second, one of its attacks may not be cut short. Time is virtual, in frames of a sixteenth of a second.
struct CompanionRig {
    static constexpr double FRAME = 1.0 / 16;
    static constexpr int32_t NO_VANISH_ATTACK_ID = 10000001;
    /// The last step that the skill has a status for.
    static constexpr int32_t MAX_STEP = 4;

    explicit CompanionRig(CompanionKind kind = {});

    Engine::Handle<Velk::Character> Unit(const char* name, const Engine::Ptr<Velk::CharacterParameter>& parameter);
    bool Shown() const;
    /// Reserves and runs the frame in which the leader's summon command brings the companion out.
    Velk::OptionMonsterSkillReserveResult Reserve();

    Engine::Handle<Velk::CharacterManager> registry;
    Engine::Handle<Velk::Character> player;
    Engine::Handle<Velk::Character> companion;
    Engine::Ptr<Velk::OptionMonsterSkillModule> skill;
    Engine::Handle<Velk::OptionMonsterController> controller;
    Engine::Ptr<Velk::PlayerUnit> unit;
    Engine::Ptr<Velk::UnitOptionMonsterModule> unitModule;
};

} // namespace Testing
