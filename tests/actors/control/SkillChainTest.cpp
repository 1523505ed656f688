/*
 * Drives a skill chain through the character's own events instead of real attacks, and checks the
 * count, the multipliers, the sound id and the used directions it arrives at. The rig attaches the
 * chain to a bare character; each played skill fires the motion event and then the attack event,
 * and the chain answers through its change event, which the rig records. Flicks in new directions
 * lengthen the chain, while taps, other motions, a repeated direction or a flick from a neutral
 * state end or restart it.
 */
#include "actors/control/SkillChain.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/players/PlayerParameter.h"
#include "combat/passive/PassiveSkill.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using enum ComboCommandType;

// The listener added in the constructor captures this, so a rig must stay where it was built: a
// copied or moved one would leave the character's chain reporting to the old object.
struct ChainRig {
    ChainRig() {
        character = SceneObject::Create("Player")->AddComponent<Character>();
        character->InitFields();
        chain = character->Optional().SkillChain.Attach(Make<SkillChain>());
        chain->onChangeChain.Add([this](int count, const std::vector<ComboCommandType>& directions) {
            // The directions arrive by reference, so only their number is kept, as it stood at the
            // moment of the call.
            heard.push_back({count, directions.size()});
        });
    }
    /// Plays a skill of that command type from inside a chaining window, or from a neutral state.
    void Play(ComboCommandType type, bool inWindow = true) {
        const auto skill = Make<PlayerSkillModel>();
        skill->CommandType = type;
        // The flag is set before the events fire, so that their listeners see it, and it keeps its
        // value until the next call.
        character->canTransitionToNextSkillAttack = inWindow;
        // The attack motion is announced first and must not itself break the chain: the counts
        // below climb from one call to the next although each one passes through here.
        character->onPrePlayAction.Invoke(MotionKey::Attack);
        character->onPrePlayAttack.Invoke(skill);
    }

    Handle<Character> character;
    Ptr<SkillChain> chain;
    // One pair for each change the chain announces: its count, then how many directions it had
    // used.
    std::vector<std::pair<int, std::size_t>> heard;
};

TEST(SkillChainTest, NewDirectionsRaiseTheMultipliersAndTheSound) {
    struct Step {
        ComboCommandType flick;
        int count;
        float attack;
        float breaking;
        int32_t sound;
    };
    // One rig serves all the rows, so each row builds on the flicks before it and their order
    // matters.
    ChainRig rig;
    for (const Step& step : std::initializer_list<Step>{
             {FlickForward, 1, 1.0f, 1.0f, 3020003},
             {FlickLeft, 2, 1.25f, 1.1f, 3000040},
             {FlickRight, 3, 1.5f, 1.25f, 3000041},
             {FlickBack, 4, 2.0f, 1.5f, 3000042},
             // A fifth flick repeats a direction: the chain starts again from it.
             {FlickLeft, 1, 1.0f, 1.0f, 3020003},
         }) {
        rig.Play(step.flick);
        EXPECT_EQ(rig.chain->ChainCount(), step.count);
        EXPECT_EQ(rig.chain->CurrentAttackMultiplier(), step.attack) << step.count;
        EXPECT_EQ(rig.chain->CurrentBreakMultiplier(), step.breaking) << step.count;
        EXPECT_EQ(SkillChain::GetSEId(step.count), step.sound);
    }
    // Counts beyond four keep the sound of the fourth link.
    EXPECT_EQ(SkillChain::GetSEId(7), 3000042);
    // The repeat leaves only itself in the list; the four directions before it are gone.
    EXPECT_EQ(rig.chain->UsedDirections(), std::vector{FlickLeft});
}

// The bonus is added to the link's multiplier, not multiplied with it: with 30 %, the second link
// gives 1.25 + 0.3 = 1.55, whereas the first stays at 1.0.
TEST(SkillChainTest, FromTheSecondLinkTheUnitsPassiveChainBonusIsAdded) {
    ChainRig rig;
    rig.character->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                Make<PlayerParameter>(), nullptr);
    // The records hang together by their keys: the unit names user character "c", that one
    // playable character 1, whose mount type 1 is also that of the default mount monster 3.
    Testing::Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1, "MountType": 1})");
    Testing::Store<MountMonsterModel>(R"({"MountMonsterId": 3, "MountType": 1, "IsDefault": true})");
    Testing::Store<UserCharacterModel>(R"({"UserCharacterId": "c", "PlayableCharacterId": 1})");
    const Ptr<PassiveSkillModule> passive = rig.character->Optional().PassiveSkill.Attach(
        Make<PassiveSkillModule>(Testing::Record<UserPartyUnitModel>(R"({"UserCharacterId": "c"})")));
    // A mount monster's passive skill that adds 30 % to the chain's attack multiplier.
    const auto chainUp = Testing::Record<PassiveSkillModel>(
        R"({"PassiveSkillId": 7, "Details": [{"Type": 211, "TargetType": 1, "Values": [30]}], "Triggers": []})");
    // The passive skill is handed straight to the status, so no trigger has to fire for it to
    // count.
    passive->Status()->Update(rig.character, PassiveSkillTargetType::Self,
                              {Make<PassiveSkill>(rig.character, nullptr, PassiveSkillTargetType::Self, chainUp,
                                                  PassiveSkillOwnerType::MountMonster)});
    // The value 30 of the record is a percentage and arrives as 0.3. The sums below rest on it, so
    // the test stops here if it differs.
    ASSERT_FLOAT_EQ(passive->Status()->SkillChainDamage(), 0.3f);
    EXPECT_EQ(rig.chain->CurrentAttackMultiplier(), 1.0f) << "no chain, no bonus";
    for (const auto& [flick, attack, breaking] : {std::tuple{FlickForward, 1.0f, 1.0f},
                                                  {FlickLeft, 1.25f + 0.3f, 1.1f},
                                                  {FlickRight, 1.5f + 0.3f, 1.25f},
                                                  {FlickBack, 2.0f + 0.3f, 1.5f}}) {
        rig.Play(flick);
        EXPECT_EQ(rig.chain->CurrentAttackMultiplier(), attack) << rig.chain->ChainCount();
        EXPECT_EQ(rig.chain->CurrentBreakMultiplier(), breaking) << "the break multiplier takes no bonus";
    }
}

// Each case breaks a chain of two links by another route: the attack event, the motion event, or a
// change of the character's current sequence.
TEST(SkillChainTest, TapsLongTapsAndOtherMotionsDropTheChainOnce) {
    struct Case {
        const char* name;
        std::function<void(ChainRig&)> breakIt;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"tap", [](ChainRig& rig) { rig.Play(Tap); }},
             {"long tap", [](ChainRig& rig) { rig.Play(LongTap); }},
             {"step", [](ChainRig& rig) { rig.character->onPrePlayAction.Invoke(MotionKey::StepForward); }},
             {"hit reaction", [](ChainRig& rig) { rig.character->SetCurrentSequenceType(MotionKey::DamageSmall); }},
         }) {
        ChainRig rig;
        rig.Play(FlickForward);
        rig.Play(FlickLeft);
        // The two flicks have already been announced; clearing them leaves only what the break
        // itself reports.
        rig.heard.clear();
        test.breakIt(rig);
        EXPECT_EQ(rig.chain->ChainCount(), 0) << test.name;
        // A drop is announced once, with no links and no directions left.
        EXPECT_EQ(rig.heard, (std::vector<std::pair<int, std::size_t>>{{0, 0}})) << test.name;
        // A second drop has nothing to drop and says nothing.
        test.breakIt(rig);
        EXPECT_EQ(rig.heard.size(), 1u) << test.name;
    }
}

// The second flick has a new direction and would make a second link inside the window; outside it,
// the count goes back to 1 and the first direction is forgotten.
TEST(SkillChainTest, AFlickFromANeutralStateStartsANewChain) {
    ChainRig rig;
    rig.Play(FlickForward);
    rig.Play(FlickLeft, false);
    EXPECT_EQ(rig.chain->ChainCount(), 1);
    EXPECT_EQ(rig.chain->UsedDirections(), std::vector{FlickLeft});
}

TEST(SkillChainTest, AResetKeepsTheUsedDirectionsUntilAChainIsDropped) {
    ChainRig rig;
    rig.Play(FlickForward);
    rig.Play(FlickLeft);
    // The reset takes the count to zero but leaves both directions in the list, which the next
    // flick shows.
    rig.character->Reset();
    EXPECT_EQ(rig.chain->ChainCount(), 0);
    rig.heard.clear();
    rig.Play(FlickForward);
    EXPECT_EQ(rig.chain->ChainCount(), 1);
    // With no chain running, the forward flick is not treated as a repeat: it becomes link 1 and
    // is appended to the two directions left over.
    EXPECT_EQ(rig.chain->UsedDirections(), (std::vector{FlickForward, FlickLeft, FlickForward}));
    // Now a chain runs and left is among the leftovers, so this flick drops the chain, which
    // empties the list, and starts a new one.
    rig.Play(FlickLeft);
    EXPECT_EQ(rig.chain->ChainCount(), 1);
    EXPECT_EQ(rig.chain->UsedDirections(), std::vector{FlickLeft});
    // The leftovers show as three directions at count 1; then come the drop and the fresh start as
    // two separate announcements.
    EXPECT_EQ(rig.heard, (std::vector<std::pair<int, std::size_t>>{{1, 3}, {0, 0}, {1, 1}}));
}

} // namespace
} // namespace Velk
