/*
 * Provides the unit that the skill module tests play on, with short made-up clips and a virtual
 * clock in place of real data and time. A test first builds a skill with Skill, which also
 * registers its motions, and then calls Attach, which hands these motions to the sequence player
 * and puts the module in the long-tap slot. After that, Press, Hold and Release each queue one
 * command and run the frame that carries it out. PlayingStatus and Sp read the result back.
 */
#pragma once

#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/DummyDead.h"
#include "actors/character/OptionalModule.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/SkillModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"

namespace Velk::Testing {

using namespace ::Testing;

/// The shapes of a status's motion: a short start, a loop held until its end is asked for, a short end.
enum class Shape {
    Once,
    StartLoopEnd,
    StartLoop,
    Loop,
};

/// A mounted unit with a sequence player whose motions are the statuses of one module skill, driven frame by frame
/// on a clock of sixteenths of a second. Status i plays "attack_" and 10000000 + i, eight digits as real attack ids
/// have.
struct SkillRig {
    // A sixteenth is exact in binary, so adding up frames brings no rounding error: 16 of them are
    // exactly one second.
    static constexpr double FRAME = 1.0 / 16;
    // Length in seconds of the start and end clips: 12 frames at normal speed.
    static constexpr float PART = 0.75f;
    // Length in seconds of the looping clip: 8 frames at normal speed.
    static constexpr float LOOP = 0.5f;
    // Positions in the list that Clips builds. The two orders must stay the same, or a motion
    // would play the wrong clip.
    enum ClipIndex {
        IDLE,
        START,
        LOOPING,
        END,
    };

    explicit SkillRig(int spMax = 100) {
        // Virtual time is switched on before the first object is made, so the whole rig lives on
        // the same clock.
        Clock::UseVirtualTime(FRAME);
        character = SceneObject::Create("Unit")->AddComponent<Character>();
        character->InitFields();
        // Of these numbers only the SP maximum is left to the caller. With the default of 100, one
        // point is one per cent, which keeps the expected costs easy to read.
        status = Make<CharacterStatus>(1000, spMax, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0);
        character->SetParameter(status, Make<PlayerParameter>(), nullptr);
        body = SceneObject::Create("Body", character->Component::GetTransform())->AddComponent<AnimationPlayer>();
        Sequence()->Initialize(character);
        Sequence()->SetAnimationPlayer(body, nullptr);
        // Gives the unit an idle motion to return to when a skill ends or is aborted.
        sets->AddSequence(Motion("idle_001", {IDLE}));
        character->Optional().ForceChangeMotionKeyModule.Attach(Make<ForceChangeMotionKeyModule>());
    }

    const Ptr<SequencePlayer>& Sequence() const { return character->GetSequencePlayer(); }

    static Ptr<AnimationSetList> Clips() {
        const auto list = Make<AnimationSetList>();
        // The order idle, start, loop, end follows ClipIndex, and only idle and loop repeat.
        for (const auto& [name, loop, length] :
             {std::tuple("idle", true, 1.0f), {"start", false, PART}, {"loop", true, LOOP}, {"end", false, PART}}) {
            const auto set = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = loop, .length = length}));
            set->SetId();
            list->Add(set);
        }
        return list;
    }

    static Ptr<SequenceSet> Motion(std::string name, std::vector<int> clips) {
        const auto set = Make<SequenceSet>();
        set->SetActionName(std::move(name));
        for (const int clip : clips)
            set->AddSequence(MotionSequence::CreateRuntime(clip, clip));
        return set;
    }

    // Turns a shape into clip positions, in playing order. StartLoopEnd gives 1, 2, 3, for
    // example.
    static std::vector<int> ClipsOf(Shape shape) {
        switch (shape) {
        case Shape::Once:
            return {START};
        case Shape::StartLoopEnd:
            return {START, LOOPING, END};
        case Shape::StartLoop:
            return {START, LOOPING};
        case Shape::Loop:
            return {LOOPING};
        }
        // Reached only with a value outside the enum, which gives a motion without clips.
        return {};
    }

    /// A skill of the module type and values, one status per shape, each paying `consumedSp`.
    Ptr<PlayerSkillModel> Skill(PlayerSkillModuleType type, std::vector<int32_t> values, std::vector<Shape> shapes,
                                int32_t consumedSp = 0) {
        const auto skill = Make<PlayerSkillModel>();
        skill->PlayerSkillId = 7000;
        skill->Name = "rig skill";
        skill->CommandType = ComboCommandType::LongTap;
        skill->Module = Make<PlayerSkillModuleModel>();
        skill->Module->ModuleType = type;
        skill->Module->Values.assign(values.begin(), values.end());
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const auto status = Make<PlayerSkillStatusModel>();
            // Later statuses carry another id than the skill, so a test can tell which of the two
            // a module reports: status 1 has 7001 here, but its module status answers 7000.
            status->PlayerSkillId = i == 0 ? 7000 : 7001;
            status->AttackId = AttackIdOf(static_cast<int>(i));
            status->ConsumedSp = consumedSp;
            skill->Statuses.push_back(status);
            // The motion's name is derived from the attack id, so the id must be set before this
            // line. The set grows here, so Skill has to be called before Attach passes it to the
            // sequence player.
            sets->AddSequence(Motion(status->GetMotionName(), ClipsOf(shapes[i])));
        }
        return skill;
    }

    static int32_t AttackIdOf(int statusIndex) { return 10000000 + statusIndex; }

    /// Starts the sequences and attaches the skill's module in the long-tap slot.
    template <class T>
    Ptr<T> Attach(const Ptr<PlayerSkillModel>& skill) {
        // The sequences are in place before the character is initialised, and a frame runs before
        // the module is attached, so the module meets a unit that is already up and idle.
        Sequence()->SetSequence(sets, clips, nullptr);
        Sequence()->Reset();
        character->Initialize();
        character->AttachDead(Make<DummyDead>());
        RunFrames();
        const Ptr<SkillModule> module =
            SkillModuleHelper::AttachSkillModule(skill, *character, &character->Optional().LongTapSkill);
        // Empty when the helper made no module or when the module is not a T, so tests that need
        // one check the result first.
        return module.As<T>();
    }

    /// The status whose motion plays now, or -1.
    int PlayingStatus() const {
        const Ptr<ISkillModel>& skill = character->NowAttackSkill();
        const Ptr<PlayerSkillStatusModel> played = skill ? skill->PlayerSkillStatus() : nullptr;
        // The current skill alone does not prove that it is playing; the character must also be in
        // an attack sequence.
        if (!played || character->CurrentSequenceType() != MotionKey::Attack)
            return -1;
        // Attack ids count up from the first status, so 10000002 gives 2.
        return played->AttackId - AttackIdOf(0);
    }

    int Sp() const { return status->Sp(); }
    void SetSp(int sp) const { status->SetSp(sp); }

    // The long-tap commands, each run by the character's next frame.
    void Press(const Ptr<SkillModule>& module, Vector3 move = {}) {
        // A zero vector, the default, stands for a stick at rest.
        character->EnqueueCommand(Make<LongTapSkillStartCommand>(module, move));
        RunFrames();
    }
    void Hold(const Ptr<SkillModule>& module, Vector3 move = {}) {
        character->EnqueueCommand(Make<LongTapSkillKeepCommand>(module, move));
        RunFrames();
    }
    void Release(const Ptr<SkillModule>& module, Vector3 move = {}) {
        character->EnqueueCommand(Make<LongTapSkillEndCommand>(module, move));
        RunFrames();
    }

    Handle<Character> character;
    Ptr<CharacterStatus> status;
    Handle<AnimationPlayer> body;
    // Created by its initialiser before the constructor body runs, which already adds the idle
    // motion to it.
    Ptr<SequenceSetList> sets = Make<SequenceSetList>();
    Ptr<AnimationSetList> clips = Clips();
};

} // namespace Velk::Testing
