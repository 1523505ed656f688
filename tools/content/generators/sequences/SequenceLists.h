#pragma once

#include "engine/core/format/Json.h"

// Sequence set lists as the sequence player reads them: every event is a part of the file, listed once in order of
// begin time and once in order of end time.
namespace ContentBuilder::SequenceLists {

using Engine::Json;

struct Event {
    /// The registered class: "TransitionToAttackEvent".
    std::string type;
    float begin = 0;
    float end = 0;
    /// Its parameters by field name; what is left out keeps its default.
    Json::Members fields;
};

/// Begin above end: the event lasts the whole sequence.
inline Event Whole(std::string type, Json::Members fields = {}) {
    return {std::move(type), -1, -2, std::move(fields)};
}

struct Sequence {
    int clip = 0;
    /// -1 without a rider.
    int subClip = -1;
    std::vector<Event> events;
};

struct Set {
    std::string actionName;
    std::vector<Sequence> sequences;
    bool isNotAttack = false;
};

/// A "SequenceSetList" data asset. Events of equal times keep the order they are given in.
Json Build(const std::vector<Set>& sets);
/// A "SequenceSet" data asset of one action, as an attack's own bundle holds it.
Json BuildSet(const Set& set);

/// A footstep at that time of a sequence, placed at the node where the foot lands.
Event FootStep(float time, std::string node);

/// The common actions of a mounted player unit whose clips are 0 idle, 1 run and 2 attack: the idles and runs, whose
/// loop carries `runFootsteps`, a dodge that falls into a fall loop which ends on landing, and the reactions that
/// chain by the follow-up rules.
std::vector<Set> MountedPlayerActions(int subClipOffset, const std::vector<Event>& runFootsteps);
/// The attacks, each in a bundle of its own whose clip 0 is the swing: "attack_000", a plain swing, and a combo of
/// three, "attack_001" to "attack_003", with their windows, effects, sounds and the last one's camera shake.
std::vector<Set> MountedPlayerAttacks();

/// The motions of the sample long-tap and extreme skills, by the attack ids that their statuses name, each in a bundle
/// of its own whose clip 0 is the swing and clip 1 a loop held while the press lasts: the guard standing and walking,
/// its break and its counter; the missiles' lock-on, which starts, loops while held and ends; the extreme finisher.
inline constexpr int32_t GUARD_STAND_ATTACK_ID = 101;
inline constexpr int32_t MISSILE_LOCK_ATTACK_ID = 201;
inline constexpr int32_t EXTREME_ATTACK_ID = 301;
std::vector<std::pair<int32_t, Set>> SkillModuleAttacks();

/// The motions of the other sample module skills, which no sample unit carries, shaped as their modules play them:
/// the rush and the glide (start, held loop, end) with the glide's two attacks; the counter's ready, success and
/// failure; the hit boost's start, two charging loops and end, standing and walking; the swing's spin, power-up and
/// finish, standing and walking; the warp's idle and walk and its four steps, which leave decoys; and the hyper mode's
/// own finisher, four steps and seven taps, whose windows lead into the next tap or into the extreme skill.
inline constexpr int32_t RUSH_ATTACK_ID = 401;
inline constexpr int32_t GLIDE_ATTACK_ID = 411;
inline constexpr int32_t COUNTER_ATTACK_ID = 421;
inline constexpr int32_t HIT_BOOST_ATTACK_ID = 431;
inline constexpr int32_t SWING_ATTACK_ID = 441;
inline constexpr int32_t WARP_ATTACK_ID = 451;
inline constexpr int32_t HYPER_ATTACK_ID = 461;
std::vector<std::pair<int32_t, Set>> OtherSkillModuleAttacks();

/// The effects that those actions name, each a bundle of its own.
std::vector<std::string> SampleEffectNames();

} // namespace ContentBuilder::SequenceLists
