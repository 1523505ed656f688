/*
 * Checks how PlayerUnitSet runs a party: which unit is controlled, who waits in which slot, when a
 * unit may come back, and what a death leads to. PartyRig builds the units, logs the set's events
 * and moves time on by running engine frames and then the set's own Update. Most tests follow the
 * same path: change or kill a unit, step just short of a limit and just past it, and look at the
 * set and at the Party module of the unit that left. Slots and numbers start at 1, while the rig's
 * vector starts at 0.
 */
#include "actors/party/PlayerUnitSet.h"

#include "actors/appearance/RendererSetting.h"
#include "actors/appearance/ShaderProperties.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/party/Party.h"
#include "actors/party/PlayerUnit.h"
#include "actors/players/PlayerDead.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/Targeting.h"
#include "combat/damage/Stagger.h"
#include "combat/status/CharacterStatus.h"
#include "data/maps/MapTravelRecords.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/animation/AnimationTransitionSet.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/PlayingEffects.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

/// A party of bare characters, each with its change module and death module; `build` makes more of each first.
struct PartyRig {
    explicit PartyRig(int size, const std::function<void(Character&)>& build = {}) {
        for (int no = 1; no <= size; ++no) {
            const Handle<Character> player =
                SceneObject::Create("Unit" + std::to_string(no))->AddComponent<Character>();
            // Runs before the death and change modules are attached, so whatever build sets up is
            // already there for them.
            if (build)
                build(*player);
            player->AttachDead(Make<PlayerDead>());
            player->AttachModule(Make<Party>());
            units.push_back(set->AddUnit(Make<PlayerUnit>(no, nullptr, player, nullptr, nullptr)));
        }
        // Subscribed after the units are in, so the log starts empty and unit 1 taking control is
        // not in it. The listeners keep this rig's address, so a rig must not be copied or moved.
        set->onChangeUnit.Add([this](const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous) {
            // Pairs hold the incoming number first and the outgoing second, with 0 for no unit:
            // {2, 1} means that 2 replaced 1.
            changes.emplace_back(current ? current->PartyUnitNo : 0, previous ? previous->PartyUnitNo : 0);
        });
        set->onAnnihilated.Add([this] { ++annihilated; });
    }
    Ptr<Party> PartyOf(int no) const { return units.at(no - 1)->Player->GetModule<Party>(); }
    /// Runs frames until the controlled unit changes; false if it never does within the time.
    bool StepUntilChange(double seconds) {
        const std::size_t before = changes.size();
        // Steps a single frame at a time and stops on the one that brings the change, so times
        // measured afterwards start from it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && changes.size() == before; ++frame)
            Step(1.0 / 60);
        return changes.size() > before;
    }
    void Step(double seconds) {
        // Adding 0.5 rounds to the nearest frame; a bare cast would lose one when seconds * 60
        // falls just below a whole number. A negative time runs no frame.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // The set is not ticked by the scene here, so the rig calls it after the frame with
            // the same fixed step.
            set->Update(1.0f / 60);
        }
    }

    Ptr<PlayerUnitSet> set = Make<PlayerUnitSet>();
    std::vector<Ptr<PlayerUnit>> units;
    std::vector<std::pair<int, int>> changes;
    int annihilated = 0;
};

TEST(PlayerUnitSetTest, UnitOneIsControlledAndTheOthersWaitInOrder) {
    PartyRig rig(3);
    EXPECT_EQ(rig.set->CurrentPlayerUnit(), rig.units[0]);
    EXPECT_EQ(rig.set->Sub1PlayerUnit(), rig.units[1]);
    EXPECT_EQ(rig.set->Sub2PlayerUnit(), rig.units[2]);
    EXPECT_FALSE(rig.set->IsAnnihilated());
    EXPECT_FALSE(rig.set->IsDeadUnit());
    // An empty party counts as annihilated because nobody can play, yet it has no dead unit.
    EXPECT_TRUE(Make<PlayerUnitSet>()->IsAnnihilated()) << "an empty party";
    EXPECT_FALSE(Make<PlayerUnitSet>()->IsDeadUnit());
}

TEST(PlayerUnitSetTest, ANumberOutsideTheSlotsOrTakenAlreadyTakesNoSlot) {
    PartyRig rig(3);
    // One below the slots, one taken already and one above them. None may push out a unit in a
    // slot, but all three join the list: 3 + 3 = 6.
    for (const int no : {0, 2, 4}) {
        const Handle<Character> player = SceneObject::Create("Extra")->AddComponent<Character>();
        rig.set->AddUnit(Make<PlayerUnit>(no, nullptr, player, nullptr, nullptr));
    }
    EXPECT_EQ(rig.set->CurrentPlayerUnit(), rig.units[0]);
    EXPECT_EQ(rig.set->Sub1PlayerUnit(), rig.units[1]);
    EXPECT_EQ(rig.set->Sub2PlayerUnit(), rig.units[2]);
    EXPECT_EQ(rig.set->PlayerUnits().size(), 6U) << "listed, but in no slot";
    EXPECT_EQ(rig.set->PlayerUnits().front()->PartyUnitNo, 0) << "sorted by number";
}

TEST(PlayerUnitSetTest, AChangeSwapsAtOnceAndCoolsTheOutgoingUnitOnceItIsOut) {
    PartyRig rig(3);
    ASSERT_TRUE(rig.set->CanChangeUnit(rig.units[1]));
    rig.set->ChangeUnit(rig.units[1], true, false);
    // Checked before any Step: the slots swap within the call, and the outgoing unit takes the
    // slot of the one that came in.
    EXPECT_EQ(rig.set->CurrentPlayerUnit(), rig.units[1]);
    EXPECT_EQ(rig.set->Sub1PlayerUnit(), rig.units[0]);
    EXPECT_EQ(rig.changes, (std::vector<std::pair<int, int>>{{2, 1}}));
    rig.Step(0.1);
    const Ptr<Party> out = rig.PartyOf(1);
    EXPECT_TRUE(out->IsFinishedChangeOut()) << "no change-out motion: the change-out completes at once";
    EXPECT_FALSE(rig.units[0]->Player->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(out->IsWinceCoolTime());
    EXPECT_FALSE(out->CanChange());
    EXPECT_EQ(out->GetTotalChangeCount(), 1);
    // Makes 9.8 s since the change, then 10.2 s after the next step, so the 10 s limit lies
    // between the two checks.
    rig.Step(9.7);
    EXPECT_FALSE(out->CanChange());
    rig.Step(0.4);
    EXPECT_TRUE(out->CanChange()) << "10 s after the change-out";
    EXPECT_FALSE(rig.set->CanChangeUnit(nullptr));
}

// A model may name a point that stands in for its character as a target, elsewhere than the character. The party
// still goes by where its characters stand: the controlled one's place, the place and facing of the one that comes
// in, the place of a death in the retire log and the place of a revival.
TEST(PlayerUnitSetTest, ThePartyGoesByWhereItsCharactersStandNotByTheirStandIns) {
    LoadPlainEffects({std::string(PlayerUnit::REVIVE_EFFECT)}, 5);
    PartyRig rig(2, [](Character& character) { character.InitFields(); });
    const Handle<Character> first = rig.units[0]->Player, second = rig.units[1]->Player;
    first->RootTransform()->SetPosition({12.7f, 0, -3.2f});
    StandIn(*first, {40, 2, 40});
    StandIn(*second, {-40, 2, 40});
    EXPECT_EQ(rig.set->GetCurrentPlayerPosition(), Vector3(12.7f, 0, -3.2f));
    EXPECT_EQ(rig.set->GetCurrentPlayerTransform(), first->RootTransform());

    first->GetTargeting()->SetTarget(Vector3(12.7f, 0, 10));
    rig.set->ChangeUnit(rig.units[1], true, false);
    rig.Step(0.1);
    ASSERT_EQ(rig.set->CurrentPlayerUnit(), rig.units[1]);
    EXPECT_TRUE(IsNear(second->RootTransform()->Position(), {12.7f, 0, -3.2f})) << "in the outgoing one's place";
    EXPECT_TRUE(IsNear(second->RootTransform()->Forward(), Vector3::Forward())) << "facing the target from there";

    second->Kill();
    ASSERT_EQ(rig.set->GetMapRetireLogs().size(), 1U);
    // The log keeps whole numbers, cut towards zero: 12.7 becomes 12 and -3.2 becomes -3, where
    // rounding down would give -4.
    EXPECT_EQ(rig.set->GetMapRetireLogs().front()->X, 12);
    EXPECT_EQ(rig.set->GetMapRetireLogs().front()->Z, -3);
    rig.units[1]->Revive();
    // The revival is located by the effect it plays, which is why the effect is loaded at the
    // start of the test.
    const std::vector<Vector3> revivals = PlayingEffectPositions();
    ASSERT_EQ(revivals.size(), 1U);
    EXPECT_TRUE(IsNear(revivals.front(), {12.7f, 0, -3.2f}));
}

/// A flinch that lasts until it is let go, where a bare character has no flinch motion to hold it.
class HeldStagger final : public Stagger {
public:
    // Doing nothing per tick keeps the flinch on through the frames in which the unit goes out.
    void Update() override {}
};

TEST(PlayerUnitSetTest, LeavingWhileKnockedAboutCoolsThirtySecondsInPlaceOfTen) {
    struct Case {
        const char* name;
        void (*knock)(Stagger&);
        float coolSec;
    };
    const Case cases[] = {
        {"standing", [](Stagger&) {}, 10},
        {"wincing", [](Stagger& stagger) { stagger.OnSmallStagger(); }, 30},
        {"wincing hard", [](Stagger& stagger) { stagger.OnBigStagger(); }, 30},
    };
    for (const Case& c : cases) {
        // Each case gets its own party, as the cool time left by the case before would carry over.
        PartyRig rig(2);
        const auto stagger = Make<HeldStagger>();
        rig.units[0]->Player->AttachStagger(stagger);
        c.knock(*stagger);
        rig.set->ChangeUnit(rig.units[1], false, false);
        ASSERT_EQ(rig.set->CurrentPlayerUnit(), rig.units[1]) << c.name;
        rig.Step(0.1);
        const Ptr<Party> out = rig.PartyOf(1);
        EXPECT_EQ(out->IsWinceCoolTime(), c.coolSec == 30) << c.name;
        // Brings the time to 0.3 s before the limit, and the next step to 0.2 s past it: 9.7 and
        // 10.2 s, or 29.7 and 30.2 s.
        rig.Step(c.coolSec - 0.4);
        EXPECT_FALSE(out->CanChange()) << c.name;
        EXPECT_GT(out->RemainingCoolTimeRate(), 0) << c.name;
        rig.Step(0.5);
        EXPECT_TRUE(out->CanChange()) << c.name << ": " << c.coolSec << " s after the change";
    }
}

TEST(PlayerUnitSetTest, AFallenUnitFadesForThreeSecondsBeforeItIsOut) {
    struct Case {
        const char* name;
        bool playerChooses;
    };
    for (const Case c : {Case{"the automatic change", false}, Case{"the player's choice", true}}) {
        PartyRig rig(3);
        rig.units[0]->Player->Kill();
        if (c.playerChooses) {
            rig.Step(0.5);
            rig.set->ChangeUnit(rig.units[1], true, false);
        } else {
            // The moment of the automatic change is not fixed here, only its upper bound with a
            // second to spare. Stopping on the change itself lets both cases measure the fade from
            // the same point.
            ASSERT_TRUE(rig.StepUntilChange(PlayerUnitSet::DEAD_MOTION_TIMEOUT + PlayerUnitSet::DEAD_CHANGE_WAIT + 1))
                << c.name;
        }
        const Ptr<Party> out = rig.PartyOf(1);
        // The fade takes 3 s from the change, so the unit is still there at 2.8 s and gone at 3.2
        // s.
        rig.Step(2.8);
        EXPECT_FALSE(out->IsFinishedChangeOut()) << c.name << ": still fading";
        EXPECT_TRUE(rig.units[0]->Player->GetSceneObject()->IsActiveSelf()) << c.name;
        rig.Step(0.4);
        EXPECT_TRUE(out->IsFinishedChangeOut()) << c.name << ": out once the fade is over";
        EXPECT_FALSE(rig.units[0]->Player->GetSceneObject()->IsActiveSelf()) << c.name;
    }
}

/// The least of a unit that plays its change-out: a body with an idle loop and a change-out motion of a second, and a
/// model drawn by one renderer, whose material shows the unit's transparency.
constexpr float CHANGE_OUT_MOTION_SEC = 1;

// Passed to PartyRig as build. InitFields comes first because the sequence player and renderer
// filled in below are taken from the unit; Initialize comes last, once motions and model are in
// place.
void BuildChangeOutMotion(Character& unit) {
    ShaderProperties::OnLoaded();
    unit.InitFields();
    const Handle<AnimationPlayer> body =
        SceneObject::Create("Body", unit.Component::GetTransform())->AddComponent<AnimationPlayer>();
    const auto clips = Make<AnimationSetList>();
    const auto sets = Make<SequenceSetList>();
    int index = 0;
    for (const auto& [name, loop, length] :
         {std::tuple("idle_001", true, 1.0f), std::tuple("change_out", false, CHANGE_OUT_MOTION_SEC)}) {
        const auto clip = Make<AnimationSet>(name, Make<AnimationClip>(ClipData{.loop = loop, .length = length}));
        clip->SetId();
        clips->Add(clip);
        const auto motion = Make<SequenceSet>();
        motion->SetActionName(name);
        // Motion and clip are paired by position, so the two lists must grow in step: index 0 is
        // the idle loop, index 1 the change-out.
        motion->AddSequence(MotionSequence::CreateRuntime(index, index));
        sets->AddSequence(motion);
        ++index;
    }
    const Ptr<SequencePlayer>& sequence = unit.GetSequencePlayer();
    sequence->Initialize(Handle<Character>(&unit));
    sequence->SetAnimationPlayer(body, nullptr);
    sequence->SetSequence(sets, clips, nullptr);
    sequence->Reset();
    const Handle<SceneObject> model = SceneObject::Create("Model", unit.Component::GetTransform());
    model->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Velk/Character/Standard"));
    unit.GetCharacterRenderer()->SetModel(model, nullptr);
    unit.Initialize();
}

TEST(PlayerUnitSetTest, TheOutgoingUnitFadesInHalfASecondAndIsOutWhenItsChangeOutMotionEnds) {
    PartyRig rig(2, BuildChangeOutMotion);
    const Handle<Character> out = rig.units[0]->Player;
    const Ptr<Material>& material = out->GetCharacterRenderer()->MainSetting()->Materials().at(0).at(0);
    const auto alpha = [&] {
        // A material without the keyword is drawn opaque whatever its transparency value says, so
        // it counts as 1.
        return material->IsKeywordEnabled("TRANSPARENT") ? material->GetFloat(ShaderProperties::Transparency()) : 1;
    };
    // Lets the idle motion start, so that the change-out begins from a running motion.
    RunFrames(2);
    ASSERT_EQ(out->CurrentSequenceType(), MotionKey::Idle);
    rig.set->ChangeUnit(rig.units[1], true, false);
    ASSERT_EQ(rig.set->CurrentPlayerUnit(), rig.units[1]);

    struct Frame {
        double at;
        float alpha;
        bool out;
    };
    // The fade runs at 2 a second from the frame the motion starts; the unit is out once the motion has played, which
    // is as it starts to blend into the next, and then it is drawn whole again for when it comes back.
    const double outAt = CHANGE_OUT_MOTION_SEC - AnimationTransitionSet::DEFAULT_SECONDS;
    // Times count from the change and must rise from row to row, since the loop steps by the
    // difference. At 2 a second, 0.25 s leaves about half: 0.52 with the hundredth of a second
    // these values allow for the start. From 0.5 s on it stays at 0.
    const Frame frames[] = {
        {0.1, 0.82f, false}, {0.25, 0.52f, false},     {0.4, 0.22f, false},
        {0.6, 0, false},     {outAt - 0.05, 0, false}, {outAt + 0.05, 1, true},
    };
    double now = 0;
    for (const Frame& frame : frames) {
        rig.Step(frame.at - now);
        now = frame.at;
        SCOPED_TRACE(frame.at);
        // A tolerance of 0.06 is 0.03 s of fading, a little under two frames.
        EXPECT_NEAR(alpha(), frame.alpha, 0.06f);
        EXPECT_EQ(rig.PartyOf(1)->IsFinishedChangeOut(), frame.out);
        EXPECT_EQ(out->GetSceneObject()->IsActiveSelf(), !frame.out);
        // Once the unit is out its object is inactive, so its motion is checked only before that.
        if (!frame.out)
            EXPECT_EQ(out->CurrentSequenceType(), MotionKey::ChangeOut);
    }
}

TEST(PlayerUnitSetTest, OnlyTheWaitingUnitsRegainSpTwoASecond) {
    PartyRig rig(3);
    for (const Ptr<PlayerUnit>& unit : rig.units) {
        unit->Player->SetParameter(Make<CharacterStatus>(1000, 100, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0,
                                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                   Make<PlayerParameter>(), nullptr);
        // Starting from 0 makes each value read below the amount regained.
        unit->Player->Status()->SetSp(0);
    }
    const auto sp = [&](int no) { return rig.units.at(no - 1)->Player->Status()->Sp(); };
    // The extra tenth of a second keeps the check clear of the moment a point is due: 2.1 s at 2 a
    // second gives 4 whole points.
    rig.Step(2.1);
    EXPECT_EQ(sp(1), 0) << "the controlled unit regains nothing here";
    EXPECT_EQ(sp(2), 4);
    EXPECT_EQ(sp(3), 4);

    rig.set->ChangeUnit(rig.units[1], true, false);
    rig.Step(1.1);
    // Unit 1 has waited 1.1 s, which gives 2; unit 3 has waited 3.2 s in all, which gives 6; unit
    // 2 keeps its 4.
    EXPECT_EQ(sp(1), 2) << "waiting now";
    EXPECT_EQ(sp(2), 4) << "in control now";
    EXPECT_EQ(sp(3), 6) << "waiting throughout";
    rig.units[2]->Player->Kill();
    // Read after the death, so the check holds whatever the death itself does to the value.
    const int dead = sp(3);
    rig.Step(1);
    EXPECT_EQ(sp(3), dead) << "a dead waiting unit regains nothing";
}

TEST(PlayerUnitSetTest, TheNextReadyUnitComesInAfterTheDeathWait) {
    PartyRig rig(3);
    rig.units[0]->Player->Kill();
    EXPECT_TRUE(rig.set->IsWaitingDeadChange());
    // The death is logged at once, while the change is still being waited for.
    EXPECT_EQ(rig.set->GetMapRetireLogs().size(), 1U);
    // Covers the longest wait for the death motion and the wait before the change, with 0.2 s to
    // spare.
    rig.Step(PlayerUnitSet::DEAD_MOTION_TIMEOUT + PlayerUnitSet::DEAD_CHANGE_WAIT + 0.2);
    EXPECT_EQ(rig.set->CurrentPlayerUnit(), rig.units[1]) << "sub 1 can change, so it comes in";
    EXPECT_FALSE(rig.set->IsWaitingDeadChange());
    EXPECT_TRUE(rig.set->IsDeadUnit());
    EXPECT_EQ(rig.annihilated, 0);
}

TEST(PlayerUnitSetTest, ThePlayersChoiceDuringTheFallWins) {
    PartyRig rig(3);
    rig.units[0]->Player->Kill();
    // Half a second in, the automatic change is still pending, and the player's choice has to
    // cancel it.
    rig.Step(0.5);
    rig.set->ChangeUnit(rig.units[2], true, false);
    EXPECT_EQ(rig.set->CurrentPlayerUnit(), rig.units[2]);
    EXPECT_FALSE(rig.set->IsWaitingDeadChange());
    rig.Step(PlayerUnitSet::DEAD_MOTION_TIMEOUT + 1);
    EXPECT_EQ(rig.set->CurrentPlayerUnit(), rig.units[2]) << "the automatic change does not follow";
    // The count also catches a second change that would end on the same unit.
    EXPECT_EQ(rig.changes.size(), 1U);
}

TEST(PlayerUnitSetTest, ALoneUnitsDeathAnnihilatesTheParty) {
    PartyRig rig(1);
    rig.units[0]->Player->Kill();
    // With nobody to come in, the annihilation wait follows the death motion in place of the
    // change wait. The event must come exactly once.
    rig.Step(PlayerUnitSet::DEAD_MOTION_TIMEOUT + PlayerUnitSet::ANNIHILATION_WAIT + 0.2);
    EXPECT_EQ(rig.annihilated, 1);
    EXPECT_TRUE(rig.set->IsAnnihilated());
}

TEST(PlayerUnitSetTest, AWaitingUnitsDeathChangesNothing) {
    PartyRig rig(3);
    rig.units[1]->Player->Kill();
    EXPECT_FALSE(rig.set->IsWaitingDeadChange());
    // Only the death of the unit in control goes into this log; compare the test where unit 1
    // falls.
    EXPECT_TRUE(rig.set->GetMapRetireLogs().empty());
    EXPECT_EQ(rig.set->FindReadyToPlayUnit(), rig.units[0]);
}

TEST(PlayerUnitSetTest, TheSafetySpotReorderPutsUnitOneBackInControl) {
    PartyRig rig(3);
    rig.set->ChangeUnit(rig.units[1], false, false);
    // Drops the {2, 1} of the set-up, so that only what the reorder does is left to compare.
    rig.changes.clear();
    int reordered = 0;
    rig.set->onResetOrderPartyUnit.Add([&] { ++reordered; });
    rig.set->ResetUnitOrderInSafetySpot(true);
    EXPECT_EQ(rig.set->CurrentPlayerUnit(), rig.units[0]);
    EXPECT_EQ(rig.set->Sub1PlayerUnit(), rig.units[1]);
    EXPECT_EQ(rig.changes, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(reordered, 1);
    // No Step has run, so the reorder itself has to switch the objects on and off, without waiting
    // for a change-out to finish.
    EXPECT_TRUE(rig.units[0]->Player->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(rig.units[1]->Player->GetSceneObject()->IsActiveSelf());
}

} // namespace
} // namespace Velk
