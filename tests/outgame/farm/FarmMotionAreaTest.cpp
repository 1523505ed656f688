/*
 * Checks the decisions of motion areas that need no frames: which clip names follow from mount
 * types, gender and build, and which area a stored motion record leads to. The fixture stores
 * owned monsters and characters, and the tests look them up by id and hand them to an area's
 * constructor, or let CreateArea resolve the ids in a record and append the result to a list. No
 * area is set up or started here, so the fixture needs neither assets nor a map manager.
 */
#include "outgame/farm/FarmMotionArea.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "outgame/farm/field/areas/FarmMotionAreas.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Owned monsters "s" (Strike), "p1", "p2" (Power), "w" (Wide) and "r" (RapidMagic); owned characters "f", a small
/// woman riding Strike, and "m", a man of middle build.
struct FarmMotionAreaTest : testing::Test {
    FarmMotionAreaTest() {
        SignIn("me");
        // The mount type doubles as the id of the master record. "p1" and "p2" therefore share
        // master 2, which is stored twice with the same content, and give the tests a pair of
        // equal types.
        const std::pair<const char*, int> monsters[] = {{"s", 1}, {"p1", 2}, {"p2", 2}, {"w", 3}, {"r", 5}};
        for (const auto& [id, mountType] : monsters) {
            Store<MountMonsterModel>(Format(R"({{"MountMonsterId": {0}, "MountType": {0}}})", mountType));
            Store<UserMountMonsterModel>(
                Format(R"({{"UserId": "me", "UserMountMonsterId": "{0}", "MountMonsterId": {1}}})", id, mountType));
        }
        // A character's build is reached through a chain of ids: "f" leads to playable 1,
        // character 1 and profile 1, while "m" leads to playable 2, character 2 and profile 2. The
        // mount type sits on the playable record, not on the profile.
        Store<CharacterProfileModel>(R"({"CharacterProfileId": 1, "Gender": 2, "BodyShape": 2})");
        Store<CharacterProfileModel>(R"({"CharacterProfileId": 2, "Gender": 1, "BodyShape": 0})");
        Store<CharacterModel>(R"({"CharacterId": 1, "CharacterProfileId": 1})");
        Store<CharacterModel>(R"({"CharacterId": 2, "CharacterProfileId": 2})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1, "CharacterId": 1, "MountType": 1})");
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 2, "CharacterId": 2, "MountType": 3})");
        Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "f", "PlayableCharacterId": 1})");
        Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "m", "PlayableCharacterId": 2})");
    }

    static Ptr<FarmUserMountMonsterParam> Monster(const char* id) {
        return Make<FarmUserMountMonsterParam>(FarmMotionArea::FindUserMountMonster(id));
    }

    Handle<Transform> node = SceneObject::Create("Node")->GetTransform();
};

TEST_F(FarmMotionAreaTest, PairedClipsAreNamedByTheMembersMountTypes) {
    // The combined name puts the smaller type first, whatever the order of the arguments: Wide is
    // 3 and Strike is 1, so both orders give "01_03".
    EXPECT_EQ(FarmMotionArea::MountTypeCombinationString(MountType::Wide, MountType::Strike), "01_03");
    EXPECT_EQ(FarmMotionArea::MountTypeCombinationString(MountType::Strike, MountType::Wide), "01_03");
    EXPECT_EQ(FarmMotionArea::MountTypeCombinationString(MountType::Wide, MountType::Wide), "03_03");

    // Unlike the combined name, a member's clip starts with its own type and then names the
    // partner's: Strike beside Wide plays "mm_01_03" and Wide plays "mm_03_01". Two equal types
    // would get the same name, so a third number, 01 or 02, tells the first member from the
    // second.
    const struct {
        MountType first;
        MountType second;
        const char* playing1;
        const char* playing2;
        const char* talking1;
        const char* talking2;
    } pairs[] = {
        {MountType::Strike, MountType::Wide, "mm_01_03", "mm_03_01", "mm_01_03", "mm_03_01"},
        {MountType::Wide, MountType::Strike, "mm_03_01", "mm_01_03", "mm_03_01", "mm_01_03"},
        {MountType::Power, MountType::Power, "mm_02_02_01", "mm_02_02_02", "mm_02_02_01", "mm_02_02_02"},
    };
    // The names bind to the fields by position, so a change in the order of the struct's fields
    // has to be repeated here.
    for (const auto& [first, second, playing1, playing2, talking1, talking2] : pairs) {
        EXPECT_EQ(FarmPlayingArea::CreateAnimationName(first, second, true), playing1);
        EXPECT_EQ(FarmPlayingArea::CreateAnimationName(first, second, false), playing2);
        EXPECT_EQ(FarmTalkingArea::CreateAnimationName1(first, second), talking1);
        EXPECT_EQ(FarmTalkingArea::CreateAnimationName2(first, second), talking2);
    }
}

TEST_F(FarmMotionAreaTest, TheBallTurnsWhenTheGreaterTypeThrowsFirst) {
    // The last number of a member's clip follows the order of the types, not the order of
    // throwing: beside Strike, Wide plays "mm_03_02" whether it is first or second. Only for equal
    // types does the place decide, giving "mm_02_01" and "mm_02_02". The ball's clip names the
    // smaller type first in both orders, so one clip serves both and is turned when the throw
    // starts from the greater type.
    const struct {
        const char* first;
        const char* second;
        const char* member1;
        const char* member2;
        const char* ball;
        bool turned;
    } cases[] = {
        {"w", "s", "mm_03_02", "mm_01_01", "obj_01_03", true},
        {"s", "w", "mm_01_01", "mm_03_02", "obj_01_03", false},
        {"p1", "p2", "mm_02_01", "mm_02_02", "obj_02_02", false},
    };
    for (const auto& [first, second, member1, member2, ball, turned] : cases) {
        SCOPED_TRACE(std::string(first) + " and " + second);
        const auto area = Make<FarmBallTossArea>(Monster(first), Monster(second), node);
        const MountType t1 = Monster(first)->MountType();
        const MountType t2 = Monster(second)->MountType();
        EXPECT_EQ(area->ShouldRotateObjectAnimation(), turned);
        EXPECT_EQ(area->MonsterAnimationName(t1, true), member1);
        EXPECT_EQ(area->MonsterAnimationName(t2, false), member2);
        EXPECT_EQ(area->ObjectAnimationName(), ball);
    }
}

TEST_F(FarmMotionAreaTest, TheFrisbeeClipsFollowTheThrowersBuildAndTheCatchersType) {
    // The thrower's clip is built from gender, catcher's type and body shape: the woman of shape 2
    // throwing to type 5 plays "pf_05_02", and the man of shape 0 throwing to type 1 plays
    // "pm_01_00". The frisbee's clip takes the same two numbers without the gender, and the
    // monster's only its own type. The thrower's own mount type plays no part.
    const auto woman = Make<FarmFrisbeeArea>(FarmMotionArea::FindUserCharacter("f"), Monster("r"), node);
    EXPECT_EQ(woman->CharacterAnimationName(), "pf_05_02");
    EXPECT_EQ(woman->MonsterAnimationName(), "mm_05");
    EXPECT_EQ(woman->ObjectAnimationName(), "obj_05_02");
    const auto man = Make<FarmFrisbeeArea>(FarmMotionArea::FindUserCharacter("m"), Monster("s"), node);
    EXPECT_EQ(man->CharacterAnimationName(), "pm_01_00");
    EXPECT_EQ(man->ObjectAnimationName(), "obj_01_00");
}

TEST_F(FarmMotionAreaTest, EachRecordMakesTheAreaOfItsKindOrNone) {
    // The id lists are taken by value so that their strings can be moved into the record.
    const auto record = [](FarmMotionType type, HomeMotionPosition position, std::vector<std::string> characters,
                           std::vector<std::string> monsters) {
        const auto motion = Make<FarmMotionModel>();
        motion->Type = type;
        motion->Position = position;
        for (std::string& id : characters)
            motion->UserCharacterIds.push_back(std::move(id));
        for (std::string& id : monsters)
            motion->UserMountMonsterIds.push_back(std::move(id));
        return motion;
    };
    using enum FarmMotionType;
    using P = HomeMotionPosition;
    // A null kind means that no area may be made. This covers motion types without an area, an
    // idle record that names no one, and ids the user does not own; one unowned id is enough, so
    // {"s", "gone"} gives no area instead of half a pair.
    const struct {
        const char* name;
        Ptr<FarmMotionModel> motion;
        const TypeInfo* kind;
    } cases[] = {
        {"ball toss", record(BallToss, P::UnitMountMonster1, {}, {"w", "s"}), &TypeOf<FarmBallTossArea>()},
        {"frisbee", record(Frisbee, P::UnitMountMonster2, {"f"}, {"r"}), &TypeOf<FarmFrisbeeArea>()},
        {"grooming", record(Grooming, P::UnitMountMonster1, {}, {"s"}), &TypeOf<FarmGroomingArea>()},
        {"playing", record(Playing, P::UnitMountMonster3, {}, {"w", "s"}), &TypeOf<FarmPlayingArea>()},
        {"talking", record(Talking, P::FreeWalkMountMonster1, {"m"}, {"w"}), &TypeOf<FarmTalkingArea>()},
        {"ride", record(Ride, P::UnitCharacter2, {"f"}, {"s"}), &TypeOf<FarmRideArea>()},
        {"idle character", record(Idle, P::UnitCharacter2, {"m"}, {}), &TypeOf<FarmIdleArea>()},
        {"idle monster", record(Idle, P::UnitMountMonster1, {}, {"p1"}), &TypeOf<FarmIdleArea>()},
        {"a kind without area", record(Chasing, P::UnitMountMonster1, {}, {"s"}), nullptr},
        {"a training", record(TrainingHp, P::UnitMountMonster1, {}, {"s"}), nullptr},
        {"a monster not owned", record(Playing, P::UnitMountMonster1, {}, {"s", "gone"}), nullptr},
        {"a character not owned", record(Idle, P::UnitCharacter2, {"gone"}, {}), nullptr},
        {"an idle record of no one", record(Idle, P::UnitCharacter2, {}, {}), nullptr},
    };
    // The expectation is set before the loop because the two records naming "gone" raise the
    // warning inside CreateArea.
    ExpectWarning("does not own");
    for (const auto& [name, motion, kind] : cases) {
        SCOPED_TRACE(name);
        std::vector<Ptr<FarmMotionArea>> areas;
        FarmMotionArea::CreateArea(motion, areas, {node}, nullptr);
        // This has to be fatal, because the lines below index the first area.
        ASSERT_EQ(areas.size(), kind ? 1u : 0u);
        if (!kind)
            continue;
        EXPECT_TRUE(areas[0]->GetTypeInfo().IsA(*kind));
        EXPECT_EQ(areas[0]->PositionType(), motion->Position);
        // The same record has just produced an area, so an empty list here can only be due to the
        // empty list of nodes.
        std::vector<Ptr<FarmMotionArea>> withoutNode;
        FarmMotionArea::CreateArea(motion, withoutNode, {}, nullptr);
        EXPECT_TRUE(withoutNode.empty()) << "no node, no area";
    }
    const auto idle = [&](const char* character) {
        std::vector<Ptr<FarmMotionArea>> areas;
        FarmMotionArea::CreateArea(record(Idle, P::UnitCharacter2, {character}, {}), areas, {node}, nullptr);
        // The lambda returns a value, so a fatal assertion cannot stand here; at(0) throws if no
        // area was made.
        return areas.at(0).As<FarmIdleArea>();
    };
    EXPECT_TRUE(idle("m")->IsHuman());
}

TEST_F(FarmMotionAreaTest, ARecordNamingTooFewUnitsFailsTheCreation) {
    // Each record names only "w": a ball toss needs a second monster, a talk a second member, and
    // a frisbee game a character to throw.
    const auto short1 = Make<FarmMotionModel>();
    short1->Type = FarmMotionType::BallToss;
    short1->UserMountMonsterIds.push_back("w");
    const auto short2 = Make<FarmMotionModel>();
    short2->Type = FarmMotionType::Talking;
    short2->UserMountMonsterIds.push_back("w");
    const auto short3 = Make<FarmMotionModel>();
    short3->Type = FarmMotionType::Frisbee;
    short3->UserMountMonsterIds.push_back("w");
    for (const Ptr<FarmMotionModel>& motion : {short1, short2, short3}) {
        std::vector<Ptr<FarmMotionArea>> areas;
        // Too few ids raise an exception, whereas an id that is not owned only gives no area. The
        // list must still be empty afterwards, so nothing may be appended before the ids are
        // checked.
        EXPECT_ANY_THROW(FarmMotionArea::CreateArea(motion, areas, {node}, nullptr));
        EXPECT_TRUE(areas.empty());
    }
}

TEST_F(FarmMotionAreaTest, TalkingTakesMonstersFirstAndIgnoresAThirdMember) {
    // Talking keeps the order in which its monsters are given, so Wide stays ahead of Strike,
    // where a playing pair would be sorted by type. The third, "r", takes neither place.
    const auto three = Make<FarmTalkingArea>(std::vector{Monster("w"), Monster("s"), Monster("r")},
                                             std::vector<Ptr<UserCharacterModel>>{}, node);
    EXPECT_EQ(three->FirstInfo().GetMountType(), MountType::Wide);
    EXPECT_EQ(three->SecondInfo().GetMountType(), MountType::Strike);
    // Monsters fill the places first and characters take what is left, so "w" is first and "f"
    // second.
    const auto mixed =
        Make<FarmTalkingArea>(std::vector{Monster("w")}, std::vector{FarmMotionArea::FindUserCharacter("f")}, node);
    EXPECT_TRUE(mixed->FirstInfo().moumon);
    EXPECT_TRUE(mixed->SecondInfo().character);
    EXPECT_EQ(mixed->SecondInfo().GetMountType(), MountType::Strike) << "a character talks as its playable's type";
    // The first talker's clip depends on the two types alone, so Wide beside Strike gives this
    // name whether the partner is a monster or a character.
    EXPECT_EQ(FarmTalkingArea::CreateAnimationName1(MountType::Wide, MountType::Strike), "mm_03_01");
}

// These answers depend only on the motion type, so the test needs no fixture and no records.
// Feeding is a kind of its own and must not count as a training.
TEST(FarmMotionExtension, TellsTrainingsAndFeeding) {
    EXPECT_TRUE(FarmMotionExtension::IsTraining(FarmMotionType::TrainingMagicalDefense));
    EXPECT_FALSE(FarmMotionExtension::IsTraining(FarmMotionType::Feeding));
    EXPECT_TRUE(FarmMotionExtension::IsFeeding(FarmMotionType::Feeding));
}

} // namespace
} // namespace Velk
