/*
 * Checks that the attack, move and sequence speed rates given out by a character's Speed match the
 * totals of its CharacterStatus, and that its tick tells listeners which rates changed. The
 * fixture builds one character; the tests change its status, buffs, extra status, passive share or
 * the speed's own factors, then read the rates or compare the lines the listeners wrote. Two paths
 * are kept apart: a getter must be right at once, without a tick, while a listener hears of a
 * change only from Update. The closing test drives the same through engine frames in place of
 * direct Update calls.
 */
#include "actors/movement/Speed.h"
#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/ModuleExtraStatus.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

/// A passive share of the move speed that changes without telling anyone, as a condition of a passive skill may.
class MovingPassive final : public Object, public ZeroPassiveSkillValues<IPassiveSkillStatus> {
public:
    // Reads the plain field on each call, so a write to share counts in the next total although no
    // event was raised.
    float MoveSpeedRate() const override { return share; }
    // Nothing in this class raises the event, so a reader that recomputes only when told would
    // miss a change of share.
    Action<>& OnChangedValue() override { return m_Changed; }

    // A fraction on top of the rate: with a base move speed of 2, a share of 0.5 gives 2 x 1.5 =
    // 3.
    float share = 0;

private:
    Action<> m_Changed;
};

// With this status all three rates begin at 1, so a rate told later shows the change by itself: 50
// on the attack speed buff reads as 1.5, a sequence rate of 0.5 as 0.5.
Ptr<CharacterStatus> NewStatus() {
    return Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0);
}

// GoogleTest builds the fixture anew for each test, so buffs, factors and listeners left behind by
// one test do not reach the next.
struct SpeedRates : testing::Test {
    SpeedRates() {
        character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(NewStatus(), Make<PlayerParameter>(), nullptr);
    }

    // These helpers go through the character on each call instead of keeping a pointer, so
    // status() gives the new status once SetParameter has put one in.
    Speed& speed() const { return *character->GetSpeed(); }
    CharacterStatus& status() const { return *character->Status(); }
    BuffStatus& buffs() const { return *character->GetEnchantStatus()->Buffs(); }

    /// The rates as the status works them out now.
    void ExpectTheStatusTotals(const char* after) const {
        // The comparison is exact and holds only while the speed's own factors leave the total as
        // it is; with a base move speed of 3 the rate is three times the total.
        EXPECT_EQ(speed().GetCurrentAttackSpeedRate(), status().TotalAtkSpdRate()) << after;
        EXPECT_EQ(speed().GetCurrentMoveSpeedRate(), status().TotalMoveSpeedRate()) << after;
        EXPECT_EQ(speed().GetCurrentSequenceSpeedRate(), status().TotalSeqSpdRate()) << after;
    }

    Handle<Character> character;
};

// No Update is called here, so the getters have to notice the changes by themselves. The rows run
// in order on one character and add up: the buffs' reset has something to undo only because
// earlier rows left 30, -40 and 20 on them.
TEST_F(SpeedRates, EachRateFollowsEveryChangeOfWhatItsTotalIsMadeOfAtOnce) {
    ExpectTheStatusTotals("at the start");
    const struct {
        const char* change;
        std::function<void(SpeedRates&)> make;
    } changes[] = {
        {"the status's attack speed", [](SpeedRates& t) { t.status().MainMember().AtkSpeedRate.SetValue(1.5f); }},
        {"the status's sequence speed", [](SpeedRates& t) { t.status().SetSeqSpdRate(0.5f); }},
        {"the status's move speed", [](SpeedRates& t) { t.status().MainMember().MoveSpeedRate.Add(0.25f); }},
        {"an attack speed buff", [](SpeedRates& t) { t.buffs().AtkSpeed().Add(30); }},
        {"a move speed debuff", [](SpeedRates& t) { t.buffs().MoveSpeed().Sub(40); }},
        {"a sequence speed buff", [](SpeedRates& t) { t.buffs().SeqSpeed().Add(20); }},
        {"an extra status's move speed",
         [](SpeedRates& t) { t.status().GetModuleExtraStatus()->MainStatusRate.MoveSpeedRate.SetValue(0.5f); }},
        {"an extra status's sequence speed",
         [](SpeedRates& t) { t.status().GetModuleExtraStatus()->MainStatusRate.SeqSpeedRate.SetValue(0.25f); }},
        {"the buffs' reset", [](SpeedRates& t) { t.buffs().Reset(t.character, nullptr); }},
        {"no status effects", [](SpeedRates& t) { t.status().SetEnchantStatus(nullptr); }},
    };
    for (const auto& change : changes) {
        // The sum of the three rates stands for all of them, so a row need not say which rate it
        // moves. It also has each rate read before the change, so a value kept from that read
        // would show up as stale below.
        const float before = speed().GetCurrentAttackSpeedRate() + speed().GetCurrentMoveSpeedRate() +
                             speed().GetCurrentSequenceSpeedRate();
        change.make(*this);
        ExpectTheStatusTotals(change.change);
        const float after = speed().GetCurrentAttackSpeedRate() + speed().GetCurrentMoveSpeedRate() +
                            speed().GetCurrentSequenceSpeedRate();
        // Without this a row that had no effect would pass, since the rates would still equal the
        // totals.
        EXPECT_NE(after, before) << change.change << " changes a rate";
    }
}

TEST_F(SpeedRates, ANewStatusAndThePassiveShareAreReadAsTheyStand) {
    const auto passive = Make<MovingPassive>();
    status().SetPassiveSkillStatus(passive);
    // Taken while the share is still 0, so it is also the rate expected once the passive has been
    // swapped for the dummy.
    const float before = speed().GetCurrentMoveSpeedRate();
    passive->share = 0.5f;
    EXPECT_EQ(speed().GetCurrentMoveSpeedRate(), status().TotalMoveSpeedRate());
    EXPECT_GT(speed().GetCurrentMoveSpeedRate(), before) << "the passive share, told to no one";
    status().SetPassiveSkillStatus(DummyPassiveSkillStatus::Instance());
    EXPECT_EQ(speed().GetCurrentMoveSpeedRate(), before) << "no passive skills again";
    // The passive comes back with its share already at 0.5, so the swap alone has to bring the
    // rate up again.
    status().SetPassiveSkillStatus(passive);
    EXPECT_EQ(speed().GetCurrentMoveSpeedRate(), status().TotalMoveSpeedRate());

    const Ptr<CharacterStatus> faster = NewStatus();
    faster->SetSeqSpdRate(2);
    // Replaces the whole status while the speed stays the same object; its rates must now come
    // from the new one.
    character->SetParameter(faster, Make<PlayerParameter>(), nullptr);
    EXPECT_EQ(speed().GetCurrentSequenceSpeedRate(), 2);
    ExpectTheStatusTotals("with the new status");
    speed().SetAngerSpeedRate(0.5f);
    speed().SetBaseSequenceSpeed(3);
    // The factors multiply: the status gives 2, anger 0.5 and the base 3, so 2 x 0.5 x 3 = 3.
    EXPECT_EQ(speed().GetCurrentSequenceSpeedRate(), 3);
}

// One line is written per call of a listener, so comparing the whole vector checks the rates,
// their number and their order. std::to_string writes six decimals, hence "1.500000".
TEST_F(SpeedRates, ATickTellsOfEachRateThatChangedSinceTheLast) {
    std::vector<std::string> told;
    speed().onChangeAttackSpeed.Add(character,
                                    [&told](float rate) { told.push_back("attack " + std::to_string(rate)); });
    speed().onChangeMoveSpeed.Add(character, [&told](float rate) { told.push_back("move " + std::to_string(rate)); });
    speed().onChangeSequenceSpeed.Add(character,
                                      [&told](float rate) { told.push_back("sequence " + std::to_string(rate)); });
    // Adding a listener does not bring it the current rate: the first tick stays silent though the
    // fixture has just set the status.
    speed().Update();
    EXPECT_TRUE(told.empty()) << "nothing changed";
    buffs().AtkSpeed().Add(50);
    status().SetSeqSpdRate(0.5f);
    speed().Update();
    // Attack is told before sequence, and move is left out because it did not change.
    EXPECT_EQ(told, (std::vector<std::string>{"attack 1.500000", "sequence 0.500000"}));
    told.clear();
    buffs().AtkSpeed().Sub(50);
    speed().Update();
    EXPECT_EQ(told, (std::vector<std::string>{"attack 1.000000"}));
    told.clear();
    speed().Update();
    EXPECT_TRUE(told.empty()) << "nothing changed since";
}

// A tick that finds nothing changed since the last tells nothing, and the next still tells of what changed between
// them: a total that a reader worked out anew meanwhile, a factor of the speed's own, a passive share that told no one.
TEST_F(SpeedRates, ATickAfterAQuietOneTellsOfWhatChangedMeanwhile) {
    const auto passive = Make<MovingPassive>();
    const struct {
        const char* change;
        std::function<void(SpeedRates&)> make;
        std::string told;
        bool readsPassiveShare = false;
    } changes[] = {
        {"a buff read before the tick",
         [](SpeedRates& t) {
             t.buffs().AtkSpeed().Add(50);
             // The read already brings the attack rate up to date; the tick must still compare
             // with what it last told, not with what was last read.
             EXPECT_EQ(t.speed().GetCurrentAttackSpeedRate(), t.status().TotalAtkSpdRate());
         },
         "attack 1.500000"},
        {"a hit stop", [](SpeedRates& t) { t.speed().SetHitEffectSpeed(0.5f); }, "sequence 0.500000"},
        {"its end", [](SpeedRates& t) { t.speed().ResetHitEffectSpeed(); }, "sequence 1.000000"},
        {"the base move speed", [](SpeedRates& t) { t.speed().SetBaseMoveSpeed(2); }, "move 2.000000"},
        {"a passive share", [&passive](SpeedRates&) { passive->share = 0.5f; }, "move 3.000000", true},
    };
    std::vector<std::string> told;
    const auto tell = [&told](const char* which) {
        // Captures the name by value, as the parameter is gone once tell returns, and the vector
        // by reference, so all listeners write to the same one.
        return [&told, which](float rate) { told.push_back(std::string(which) + " " + std::to_string(rate)); };
    };
    speed().onChangeAttackSpeed.Add(character, tell("attack"));
    speed().onChangeMoveSpeed.Add(character, tell("move"));
    speed().onChangeSequenceSpeed.Add(character, tell("sequence"));
    for (const auto& change : changes) {
        // Putting the passive in is a change of its own, so it comes before the quiet ticks, with
        // the share still at 0. The row then changes nothing but the share.
        if (change.readsPassiveShare)
            status().SetPassiveSkillStatus(passive);
        speed().Update();
        // Drops whatever the first tick told about the set-up; only the second tick has to be
        // silent.
        told.clear();
        speed().Update();
        EXPECT_TRUE(told.empty()) << "before " << change.change;
        change.make(*this);
        speed().Update();
        EXPECT_EQ(told, std::vector<std::string>{change.told}) << change.change;
        told.clear();
    }
}

// The chain works within one Update because attack is told first, then move, then sequence, and
// each rate is worked out after the listeners before it have run. No listener changes a rate that
// was already told, so the chain ends there.
TEST_F(SpeedRates, WhatAListenerChangesDuringATickIsToldInTheSameTick) {
    std::vector<std::string> told;
    speed().onChangeAttackSpeed.Add(character, [this, &told](float rate) {
        told.push_back("attack " + std::to_string(rate));
        buffs().MoveSpeed().Add(50);
    });
    speed().onChangeMoveSpeed.Add(character, [this, &told](float rate) {
        told.push_back("move " + std::to_string(rate));
        status().SetSeqSpdRate(0.5f);
    });
    speed().onChangeSequenceSpeed.Add(character,
                                      [&told](float rate) { told.push_back("sequence " + std::to_string(rate)); });
    buffs().AtkSpeed().Add(50);
    speed().Update();
    EXPECT_EQ(told, (std::vector<std::string>{"attack 1.500000", "move 1.500000", "sequence 0.500000"}));
    ExpectTheStatusTotals("after the tick");
}

/// Makes a change from its tick, after the speed's, on the frames given.
class ChangingModule final : public CharacterModule, public ITickModule {
public:
    // Keeps a reference to the frame counter, so each tick sees the current number; the counter
    // must outlive the last tick.
    ChangingModule(std::function<void(int)> change, const int& frame) : m_Change(std::move(change)), m_Frame(frame) {}
    void Update() override { m_Change(m_Frame); }

private:
    std::function<void(int)> m_Change;
    const int& m_Frame;
};

TEST_F(SpeedRates, TheFramesTellOfEachChangeAtTheFirstTickAfterItThoughTheTickSleepsWhileNothingChanges) {
    std::vector<std::string> told;
    int frame = 0;
    const auto tell = [&](const char* which) {
        return [&, which](float rate) {
            told.push_back(std::to_string(frame) + ": " + which + " " + std::to_string(rate));
        };
    };
    speed().onChangeAttackSpeed.Add(character, tell("attack"));
    speed().onChangeMoveSpeed.Add(character, tell("move"));
    speed().onChangeSequenceSpeed.Add(character, tell("sequence"));
    character->AttachModule(Make<ChangingModule>(
        [this](int at) {
            // Frame 6 is told at 7, as the speed has ticked by then: the new rate of 2 times the
            // hit stop's 0.5 gives 1. Frame 8 ends the hit stop and gives 2.
            if (at == 6)
                status().SetSeqSpdRate(2);
            if (at == 9)
                speed().SetBaseMoveSpeed(3);
        },
        frame));
    // Between frames: a buff, a hit stop and its end, a buff read before the tick; during one, after the speed's
    // tick: a status's rate and a factor of the speed's own, told at the next.
    const std::map<int, std::function<void()>> before = {
        {2, [this] { buffs().AtkSpeed().Add(50); }},
        {4, [this] { speed().SetHitEffectSpeed(0.5f); }},
        {8, [this] { speed().ResetHitEffectSpeed(); }},
        {11,
         [this] {
             buffs().MoveSpeed().Add(50);
             // This read takes the base of 3 from frame 9 into account, 1.5 x 3 = 4.5, and must
             // not keep the tick of frame 11 from telling it.
             EXPECT_EQ(speed().GetCurrentMoveSpeedRate(), status().TotalMoveSpeedRate() * 3);
         }},
    };
    for (frame = 1; frame <= 13; ++frame) {
        // The change is made ahead of the frame, so that same frame's tick tells of it. Frames 12
        // and 13 change nothing and must add no line.
        if (const auto change = before.find(frame); change != before.end())
            change->second();
        Testing::RunFrames(1);
    }
    EXPECT_EQ(told, (std::vector<std::string>{"2: attack 1.500000", "4: sequence 0.500000", "7: sequence 1.000000",
                                              "8: sequence 2.000000", "10: move 3.000000", "11: move 4.500000"}));
}

} // namespace
} // namespace Velk
