/*
 * Turns motion keys into action names and sorts them into groups. Names come either from a format
 * that uses the parameter or from a fixed table, and each group is a fixed list or a single key,
 * with no state kept between calls. The groups overlap, so they cannot be treated as exclusive:
 * FallFaceUpEnd is both a fall and down, and Dodge is both a fall and in the air.
 */
#include "presentation/animation/MotionKey.h"

#include "engine/core/format/Format.h"

namespace Velk {

namespace {

using enum MotionKey;

// Compared for equality, so any other parameter, the default 0 included, gives the battle name of
// Idle or Run.
constexpr int OUT_OF_BATTLE = 1;

/// The keys that ignore their parameter.
constexpr std::pair<MotionKey, const char*> ACTION_NAMES[] = {
    {WalkForward, "walk_f"},
    {WalkLeft, "walk_l"},
    {WalkRight, "walk_r"},
    {WalkBack, "walk_b"},
    {TurnLeft, "turn_l"},
    {TurnRight, "turn_r"},
    {Fall, "fall"},
    {FallFaceUp, "faceup_fall_st"},
    {FallFaceUpLoop, "faceup_fall_lp"},
    {FallFaceUpEnd, "faceup_fall_ed"},
    {BlowForward, "blow_f"},
    {BlowBack, "blow_b"},
    {DownFaceDown, "facedown_down"},
    {DownFaceDownLoop, "facedown"},
    {DownFaceUp, "faceup_down"},
    {DownFaceUpLoop, "faceup"},
    {RiseFaceDown, "facedown_rise"},
    {RiseFaceUp, "faceup_rise"},
    {Dodge, "dodge"},
    {DamageSmall, "damage_s_f"},
    {DamageBig, "damage_l_f"},
    {DamageDownFaceDown, "facedown_damage"},
    {DamageDownFaceUp, "faceup_damage"},
    {StepForward, "step_f"},
    {StepLeft, "step_l"},
    {StepRight, "step_r"},
    {StepBack, "step_b"},
    {Dead, "dead"},
    {DeadLoop, "dead_lp"},
    {Revive, "revive"},
    {Break, "break"},
    {Casting, "evoke"},
    {CastingSucess, "evoke_ed"},
    {CastingFailure, "evoke_fail"},
    {FlyRunUp, "fly_runup"},
    {FlyLoop, "fly_lp"},
    {FlyFlap, "fly_flap"},
    {FlyFall, "fly_fall"},
    {FlyRise, "fly_rise"},
    {FlyDrop, "fly_drop"},
    {FlyWalkLand, "fly_ed"},
    {FlyFallHigh, "fly_fall_high"},
    {FlyLand, "fly_land"},
    {Appear, "appear_001"},
    {ChangeIn, "change_in"},
    {ChangeOut, "change_out"},
    {UIVictory, "ui_victory"},
    {Restart, "restart"},
    {Paralysis, "paralysis"},
    {AdhesionStepForward, "adhesion_step_f"},
    {AdhesionStepLeft, "adhesion_step_l"},
    {AdhesionStepRight, "adhesion_step_r"},
    {AdhesionStepBack, "adhesion_step_b"},
    {AdhesionWalk, "adhesion_walk_f"},
    {TalkIdle, "talk_idle"},
    {Pose, "pose"},
    {MergeDeadRise, "dead_rise"},
    {MergeIdle, "idle_002"},
    {MergeSuccess, "pair_comp"},
    {MergeFailure, "step_leave"},
    {TownRun, "town_run_f"},
    {TownRunEndLeft, "town_runend_l"},
    {TownRunEndRight, "town_runend_r"},
    {TownIdle, "town_idle"},
    {BoardIdle, "board_idle"},
};

// A key that is in no list, such as None, makes every group test false.
bool IsOneOf(MotionKey key, std::initializer_list<MotionKey> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

// Keys whose name depends on the parameter need a case here, since the table holds one fixed name
// per key.
std::string MotionKeyToString::Get(MotionKey key, int parameter) {
    switch (key) {
    case Idle:
        return parameter == OUT_OF_BATTLE ? "idle_normal_001" : "idle_001";
    case Run:
        return parameter == OUT_OF_BATTLE ? "run_f_normal" : "run_f";
    case Attack:
        // Pads to at least three digits: 7 gives "attack_007", and 1234 gives "attack_1234".
        return Format("attack_{0:D3}", parameter);
    case OptionSkill:
        return Format("op_skill_{0:D3}", parameter);
    default:
        // Searches by the first member of each pair. A key without an entry ends in the empty
        // string, so a new key needs a row here before it has a name.
        const auto found = std::ranges::find(ACTION_NAMES, key, &std::pair<MotionKey, const char*>::first);
        return found != std::end(ACTION_NAMES) ? found->second : "";
    }
}

std::string MotionKeyToString::GetPlayerAttackString(int parameter) {
    // Eight digits, where Get uses three: 7 gives "attack_00000007" here and "attack_007" there,
    // so the two are not interchangeable as lookup names.
    return Format("attack_{0:D8}", parameter);
}

// FallFaceUpEnd is left out, because it is the landing; IsDown covers it instead. Dodge belongs
// here, as its default follow-up is Fall.
bool IsInAir(MotionKey key) {
    return IsOneOf(key, {Fall, FallFaceUp, FallFaceUpLoop, BlowForward, BlowBack, Dodge});
}

// Unlike IsInAir, this takes in the landing and leaves out the two blows.
bool IsFall(MotionKey key) {
    return IsOneOf(key, {Fall, FallFaceUp, FallFaceUpLoop, FallFaceUpEnd, Dodge});
}

// Includes the face-up fall and its loop, since both blows continue into FallFaceUpLoop by the
// default transition. A plain Fall is no blow.
bool IsBlow(MotionKey key) {
    return IsOneOf(key, {FallFaceUp, FallFaceUpLoop, BlowForward, BlowBack});
}

// Runs from the landing through the rise, so a character that is getting up still counts as down.
// The DamageDown keys are not part of it.
bool IsDown(MotionKey key) {
    return IsOneOf(
        key, {FallFaceUpEnd, DownFaceDown, DownFaceDownLoop, DownFaceUp, DownFaceUpLoop, RiseFaceDown, RiseFaceUp});
}

bool IsDead(MotionKey key) {
    return IsOneOf(key, {Dead, DeadLoop});
}

bool IsToDeadLoop(MotionKey key) {
    return IsOneOf(key, {Fall, FallFaceUp, FallFaceUpLoop, FallFaceUpEnd, BlowForward, BlowBack, DownFaceDown,
                         DownFaceUp, Dodge, DamageDownFaceDown, DamageDownFaceUp});
}

bool IsStep(MotionKey key) {
    return IsOneOf(key, {StepForward, StepLeft, StepRight, StepBack});
}

bool IsChange(MotionKey key) {
    return IsOneOf(key, {ChangeIn, ChangeOut});
}

bool IsAttack(MotionKey key) {
    return key == Attack;
}

// Covers the four walks and Run. Steps and turns have their own tests, and the town, flying and
// adhesion motions do not count.
bool IsMove(MotionKey key) {
    return IsOneOf(key, {WalkForward, WalkLeft, WalkRight, WalkBack, Run});
}

bool IsTurn(MotionKey key) {
    return IsOneOf(key, {TurnLeft, TurnRight});
}

bool CanChangeOut(MotionKey key) {
    return IsOneOf(key, {Idle, Run});
}

// Besides falls, hits and death, the list holds Break and Restart.
bool IsTerminateAIAttackAction(MotionKey key) {
    return IsOneOf(key, {Fall, FallFaceUp, FallFaceUpLoop, DamageSmall, DamageBig, DamageDownFaceDown, DamageDownFaceUp,
                         Dead, DeadLoop, Break, Restart});
}

} // namespace Velk
