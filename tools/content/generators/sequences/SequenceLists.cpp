#include "content/generators/sequences/SequenceLists.h"

#include "engine/core/format/Format.h"
#include "presentation/sound/SoundIds.h"

namespace ContentBuilder::SequenceLists {
namespace {

/// The events of one sequence, sorted each way and given part names.
struct NamedEvents {
    std::vector<std::string> byBegin;
    std::vector<std::string> byEnd;
};

NamedEvents AddParts(const std::vector<Event>& events, const std::string& prefix, Json::Members& parts) {
    NamedEvents named;
    std::vector<std::size_t> order(events.size());
    std::iota(order.begin(), order.end(), 0);
    for (const std::size_t index : order) {
        const Event& event = events[index];
        Json::Members members{{"type", event.type}, {"beginTime", event.begin}, {"endTime", event.end}};
        members.insert(members.end(), event.fields.begin(), event.fields.end());
        parts.emplace_back(Engine::Format("#{0}{1}", prefix, index), std::move(members));
    }
    const auto name = [&](std::size_t index) { return Engine::Format("#{0}{1}", prefix, index); };
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return events[index].begin; });
    std::ranges::transform(order, std::back_inserter(named.byBegin), name);
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return events[index].end; });
    std::ranges::transform(order, std::back_inserter(named.byEnd), name);
    return named;
}

Json::Elements Names(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

Event At(std::string type, float time, Json::Members fields = {}) {
    return {std::move(type), time, time, std::move(fields)};
}

Event Span(std::string type, float begin, float end, Json::Members fields = {}) {
    return {std::move(type), begin, end, std::move(fields)};
}

} // namespace

namespace {

/// The set's own members; its events become parts of the file.
Json::Members SetMembers(const Set& set, std::size_t setIndex, Json::Members& parts) {
    Json::Elements sequences;
    for (std::size_t index = 0; index < set.sequences.size(); ++index) {
        const Sequence& sequence = set.sequences[index];
        const NamedEvents named = AddParts(sequence.events, Engine::Format("e{0}_{1}_", setIndex, index), parts);
        sequences.push_back(Json::Members{{"animationClipId", sequence.clip},
                                          {"subAnimationClipId", sequence.subClip},
                                          {"eventList", Names(named.byBegin)},
                                          {"endTimeSortedEventList", Names(named.byEnd)}});
    }
    return {{"actionName", set.actionName}, {"sequenceList", std::move(sequences)}, {"isNotAttack", set.isNotAttack}};
}

} // namespace

Json Build(const std::vector<Set>& sets) {
    Json::Members file{{"type", "SequenceSetList"}};
    Json::Members parts;
    Json::Elements list;
    for (std::size_t set = 0; set < sets.size(); ++set)
        list.push_back(SetMembers(sets[set], set, parts));
    file.insert(file.end(), parts.begin(), parts.end());
    file.emplace_back("sequenceSetList", std::move(list));
    return file;
}

Json BuildSet(const Set& set) {
    Json::Members file{{"type", "SequenceSet"}};
    Json::Members parts;
    Json::Members members = SetMembers(set, 0, parts);
    file.insert(file.end(), parts.begin(), parts.end());
    file.insert(file.end(), members.begin(), members.end());
    return file;
}

namespace {

constexpr int IDLE = 0;
constexpr int RUN = 1;
constexpr int ATTACK = 2;

constexpr int SWING_SOUND = Velk::SE_ID::ACTION_SWING;
constexpr int COMBO_LENGTH = 3;

std::string SlashEffect(int hit) {
    return Engine::Format("ef_pm001_slash_{0:D2}", hit);
}

Sequence Clip(int clip, int subClipOffset, std::vector<Event> events = {}) {
    return {clip, clip + subClipOffset, std::move(events)};
}

/// The blow value of "NewCharacter/AttackActionEffectData" that throws an enemy back low and short.
constexpr int KNOCK_DOWN_BLOW = 3;

/// The sphere that an attack swings through the space in front of the unit.
Event AttackVolume(std::string reaction = "ShrinkSmall", int blowValueId = 0) {
    return Span("SphereHitEvent", 0.25f, 0.45f,
                {{"attackActionIndex", 1},
                 {"position", Json::Elements{0, 1, 1.2f}},
                 {"radius", 1.2f},
                 {"damageReactionType", std::move(reaction)},
                 {"actionBlowValueId", blowValueId},
                 {"actionKnockbackValueId", 1},
                 {"actionHitStopValueId", 1}});
}

/// How far the finisher lunges, in the unit's own frame.
constexpr float FINISHER_LUNGE = 1.5f;

/// A curve from 0 to 1 over its time, straight.
Json::Members LinearRate() {
    return {{"curve", Json::Elements{Json::Elements{0, 0, 1, 1}, Json::Elements{1, 1, 1, 1}}}};
}

/// One hit of the combo: the unit faces its target as it winds up; the next may be asked for early and starts once its
/// window opens; the last lunges until it meets an enemy and ends on a shake.
std::vector<Event> ComboHit(int hit) {
    std::vector<Event> events{
        AttackVolume(),
        Span("InputtableAttackEvent", 0.1f, 0.55f),
        Span("TransitionToAttackEvent", 0.35f, 0.7f),
        Whole("CancelToMoveEvent"),
        At("PlaySoundEvent", 0.2f, {{"soundID", SWING_SOUND}}),
        Span("EffectEvent", 0.2f, 0.45f, {{"effectName", SlashEffect(hit)}, {"nodeName", ""}}),
        Span("LookToTargetEvent", 0, 0.25f),
    };
    if (hit == COMBO_LENGTH) {
        // The finisher knocks the enemy down.
        events.front() = AttackVolume("Blow", KNOCK_DOWN_BLOW);
        events.erase(events.begin() + 1, events.begin() + 3);
        events.push_back(At("CameraShakeEvent", 0.3f,
                            {{"duration", 0.25f}, {"strength", Json::Elements{0.3, 0.3, 0}}, {"vibrato", 12}}));
        events.push_back(Span("MoveToAnimationCurveEvent", 0.1f, 0.3f,
                              {{"moveVec", Json::Elements{0, 0, FINISHER_LUNGE}},
                               {"moveRate", LinearRate()},
                               {"isStopOnContact", true}}));
    }
    return events;
}

} // namespace

Event FootStep(float time, std::string node) {
    return At("FootStepEvent", time, {{"nodeName", std::move(node)}});
}

std::vector<Set> MountedPlayerActions(int subClipOffset, const std::vector<Event>& runFootsteps) {
    const auto clip = [subClipOffset](int index, std::vector<Event> events = {}) {
        return Clip(index, subClipOffset, std::move(events));
    };
    const std::vector<Event>& footsteps = runFootsteps;
    std::vector<Set> sets{
        {"idle_001", {clip(IDLE)}},
        {"idle_normal_001", {clip(IDLE)}},
        {"run_f", {clip(RUN, footsteps)}},
        {"run_f_normal", {clip(RUN, footsteps)}},
        // The walk onto a floor's start point; the run's clip serves until a walk of its own is drawn.
        {"walk_f", {clip(RUN, footsteps)}},
        // The dodge leaves the ground and falls on from the fall's loop, which ends on landing.
        {"dodge", {clip(ATTACK, {Span("InvincibleEvent", 0, 0.4f)})}},
        {"fall", {clip(ATTACK), clip(IDLE, {Whole("LoopEndAtGroundEvent")})}},
    };
    // Knocked down: the fall ends in a down loop, which gives way to rising after a while.
    sets.push_back({"faceup_fall_st", {clip(ATTACK, {Whole("SuperArmorEvent")})}});
    sets.push_back({"faceup_fall_lp", {clip(IDLE, {Whole("LoopEndAtGroundEvent")})}});
    sets.push_back({"faceup_fall_ed", {clip(ATTACK)}});
    sets.push_back({"faceup", {clip(IDLE, {Whole("LoopEndAtTimeEvent", {{"time", 1.0}})})}});
    sets.push_back({"faceup_rise", {clip(ATTACK, {Span("InvincibleEvent", 0, 0.5f)})}});
    return sets;
}

std::vector<Set> MountedPlayerAttacks() {
    constexpr int ATTACK_CLIP = 0;
    std::vector<Set> sets{{"attack_000", {Clip(ATTACK_CLIP, 0, {AttackVolume()})}}};
    for (int hit = 1; hit <= COMBO_LENGTH; ++hit)
        sets.push_back({Engine::Format("attack_{0:D3}", hit), {Clip(ATTACK_CLIP, 0, ComboHit(hit))}});
    return sets;
}

std::vector<std::pair<int32_t, Set>> SkillModuleAttacks() {
    constexpr int SWING = 0;
    constexpr int HELD = 1;
    const Sequence held{HELD, HELD, {}};
    const Sequence swing{SWING, SWING, {}};
    const Sequence strike{SWING, SWING, {AttackVolume("Blow", KNOCK_DOWN_BLOW)}};
    return {
        {GUARD_STAND_ATTACK_ID, {"guard_stand", {held}}},
        {GUARD_STAND_ATTACK_ID + 1, {"guard_walk", {held}}},
        {GUARD_STAND_ATTACK_ID + 2, {"guard_break", {swing}}},
        {GUARD_STAND_ATTACK_ID + 3, {"guard_counter", {strike}}},
        {MISSILE_LOCK_ATTACK_ID, {"missile_lock", {swing, held, swing}}},
        {EXTREME_ATTACK_ID, {"extreme", {strike}}},
    };
}

std::vector<std::pair<int32_t, Set>> OtherSkillModuleAttacks() {
    constexpr int SWING = 0;
    constexpr int HELD = 1;
    const Sequence held{HELD, HELD, {}};
    const Sequence swing{SWING, SWING, {}};
    const Sequence strike{SWING, SWING, {AttackVolume("Blow", KNOCK_DOWN_BLOW)}};
    const Sequence swingHeld{HELD, HELD, {Whole("WideSwingAttackExclusiveEvent")}};
    const Sequence warp{SWING,
                        SWING,
                        {Span("InvincibleEvent", 0, 0.4f), At("HeavyMagicDecoyGimmickExclusiveEvent", 0.05f,
                                                              {{"decoyLifeTime", 3}, {"decoyMaxNum", 3}})}};
    std::vector<std::pair<int32_t, Set>> sets{
        {RUSH_ATTACK_ID, {"rush", {swing, held, swing}}},
        {GLIDE_ATTACK_ID, {"glide", {swing, held, swing}}},
        {GLIDE_ATTACK_ID + 1, {"glide_hit", {strike}}},
        {GLIDE_ATTACK_ID + 2, {"glide_tap", {strike}}},
        {COUNTER_ATTACK_ID, {"counter_ready", {swing}}},
        {COUNTER_ATTACK_ID + 1, {"counter_success", {strike}}},
        {COUNTER_ATTACK_ID + 2, {"counter_failed", {swing}}},
        {SWING_ATTACK_ID, {"swing_stand", {strike, swingHeld}}},
        {SWING_ATTACK_ID + 1, {"swing_stand_power", {swingHeld}}},
        {SWING_ATTACK_ID + 2, {"swing_stand_end", {strike}}},
        {SWING_ATTACK_ID + 3, {"swing_walk", {strike, swingHeld}}},
        {SWING_ATTACK_ID + 4, {"swing_walk_power", {swingHeld}}},
        {SWING_ATTACK_ID + 5, {"swing_walk_end", {strike}}},
        {WARP_ATTACK_ID, {"warp_idle", {held}}},
        {WARP_ATTACK_ID + 1, {"warp_walk", {held}}},
        {HYPER_ATTACK_ID, {"hyper", {strike}}},
    };
    // The hit boost charges standing and walking alike: a start, two loops and an end.
    for (const int walk : {0, 4})
        for (const auto& [offset, name, sequence] :
             {std::tuple(0, "start", swing), {1, "loop", held}, {2, "loop2", held}, {3, "end", swing}})
            sets.push_back({HIT_BOOST_ATTACK_ID + walk + offset,
                            {Engine::Format("charge_{0}_{1}", walk ? "walk" : "stand", name), {sequence}}});
    // The warp's steps, forward, back, left and right, leave a decoy as they start.
    for (int step = 0; step < 4; ++step)
        sets.push_back({WARP_ATTACK_ID + 2 + step, {Engine::Format("warp_step_{0}", step), {warp}}});
    // The hyper mode's steps, then its taps, whose windows lead into the next tap or into the extreme skill.
    for (int step = 0; step < 4; ++step)
        sets.push_back(
            {HYPER_ATTACK_ID + 1 + step,
             {Engine::Format("hyper_step_{0}", step), {{SWING, SWING, {Span("InvincibleEvent", 0, 0.4f)}}}}});
    for (int tap = 0; tap < 7; ++tap)
        sets.push_back({HYPER_ATTACK_ID + 5 + tap,
                        {Engine::Format("hyper_tap_{0}", tap),
                         {{SWING,
                           SWING,
                           {AttackVolume(), Span("InputtableAttackEvent", 0.1f, 0.55f),
                            Span("TransitionToAttackEvent", 0.35f, 0.7f), Span("TransitionToExSkillEvent", 0.3f, 0.7f),
                            Whole("CancelToMoveEvent")}}}}});
    return sets;
}

std::vector<std::string> SampleEffectNames() {
    std::vector<std::string> names;
    for (int hit = 1; hit <= COMBO_LENGTH; ++hit)
        names.push_back(SlashEffect(hit));
    return names;
}

} // namespace ContentBuilder::SequenceLists
