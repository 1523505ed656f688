/*
 * Follows a player's attacks from skill records to registered actions. PlayerSkillSequenceAsset is
 * first tested alone, for the bundle names it derives from an attack id and for the order and
 * element in which it lists the attacks of a unit's skills. The last test builds a whole unit from
 * a stored tap combo and looks for the resulting actions in its SequencePlayer. Records have to be
 * stored before the asset or the unit that reads them is used.
 */
#include "actors/motions/PlayerSkillSequences.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "data/skills/PlayerSkillRecords.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Makes a skill in memory without storing it, for the two skills that the asset is handed
// directly.
Ptr<PlayerSkillModel> Skill(int32_t id, std::initializer_list<std::pair<int32_t, ElementalType>> statuses) {
    const auto skill = Make<PlayerSkillModel>();
    skill->PlayerSkillId = id;
    for (const auto& [attackId, element] : statuses) {
        const auto status = Make<PlayerSkillStatusModel>();
        status->PlayerSkillId = id;
        status->AttackId = attackId;
        status->ElementalType1 = element;
        skill->Statuses.push_back(status);
    }
    return skill;
}

TEST(PlayerSkillSequenceAssetTest, AssetNamesFollowTheMountTypeAndTheBodyShape) {
    struct Case {
        MountType mountType;
        CharacterBodyShape bodyShape;
        const char* set;
        const char* main;
        const char* sub;
    };
    // Attack 12345 is padded to eight digits and the mount type to two. On foot the main list ends
    // in the body shape, 02 for Small. With a mount the main list has no such ending and the
    // rider's list has it, 01 for Big.
    for (const Case& test : std::initializer_list<Case>{
             {MountType::None, CharacterBodyShape::Small, "character/player/attack/mount00/attack_00012345",
              "character/player/attack/mount00/attack_00012345_motion_list_02", nullptr},
             {MountType::Power, CharacterBodyShape::Big, "character/player/attack/mount02/attack_00012345",
              "character/player/attack/mount02/attack_00012345_motion_list",
              "character/player/attack/mount02/attack_00012345_submotion_list_01"},
         }) {
        const PlayerSkillSequenceAsset asset(test.mountType, ElementalType::Fire, {}, nullptr, nullptr, test.bodyShape,
                                             nullptr, MonsterVoiceCategory::None);
        EXPECT_EQ(asset.SequenceSetName(12345).AssetBundleName, test.set);
        EXPECT_EQ(asset.MainMotionListName(12345).AssetBundleName, test.main);
        EXPECT_EQ(asset.SubMotionLists() != nullptr, test.sub != nullptr) << "on foot there are no rider's lists";
        if (test.sub)
            EXPECT_EQ(asset.SubMotionListName(12345).AssetBundleName, test.sub);
    }
}

TEST(PlayerSkillSequenceAssetTest, AttacksComeFromTapsSlotsExtremeLongTapAndStepsInThatOrder) {
    StoreTapCombo(static_cast<int32_t>(MountType::Wide), {11, 12});
    const auto step = Store<PlayerSkillModel>(
        R"({"PlayerSkillId": 53000021, "Statuses": [{"PlayerSkillStatusId": 1, "PlayerSkillId": 53000021,
            "AttackId": 61}]})");
    // Ties the step skill to mount type 3. The asset is never handed this skill, so attack 61 can
    // only come from the stored records.
    Store<PlayerStepSkillModel>(
        R"({"PlayerStepSkillId": 53000021, "MountType": 3, "Type": 1, "PlayerSkillId": 53000021})");
    // ElementalType1 4 is the Water expected for attack 21, unlike the unit's Fire, so it shows
    // that a slot keeps its own element.
    const auto slotSkill = Store<PlayerSkillModel>(
        R"({"PlayerSkillId": 53000011, "Statuses": [{"PlayerSkillStatusId": 2, "PlayerSkillId": 53000011,
            "AttackId": 21, "ElementalType1": 4}]})");
    const auto slot = Record<PlayerSkillSlotModel>(R"({"SkillId": 53000011, "SkillRank": 1})");
    // A slot with skill id 0 holds nothing. It is placed before the filled one to show that it is
    // skipped and does not end the listing.
    const auto empty = Record<PlayerSkillSlotModel>(R"({"SkillId": 0})");
    // The long-tap skill is passed before the extreme skill, yet the listing has them the other
    // way round: 31 and 32 come before 41. Attack 41 is given Water here so that the expected Fire
    // proves the unit's element replaces it.
    const PlayerSkillSequenceAsset asset(MountType::Wide, ElementalType::Fire, {empty, slot},
                                         Skill(9, {{41, ElementalType::Water}}),
                                         Skill(8, {{31, ElementalType::Wind}, {32, ElementalType::Thunder}}),
                                         CharacterBodyShape::Middle, nullptr, MonsterVoiceCategory::None);
    std::vector<std::pair<int32_t, ElementalType>> attacks;
    for (const auto& [element, status] : asset.EnumerateAllSkills())
        attacks.emplace_back(status->AttackId, element);
    using enum ElementalType;
    EXPECT_EQ(attacks, (std::vector<std::pair<int32_t, ElementalType>>{
                           {11, Fire}, {12, Fire}, {21, Water}, {31, Wind}, {32, Thunder}, {41, Fire}, {61, Fire}}))
        << "taps, long tap and steps take the unit's element; slots and the extreme skill their own";
}

TEST(PlayerSkillSequenceAssetTest, EachAttackIsRegisteredFromItsOwnBundlesOnce) {
    const Handle<ResourceManager> assets = StartAssets();
    // Two taps share attack 1: the first registration stands.
    StoreTapCombo(static_cast<int32_t>(MountType::Strike), {1, 2, 1});
    // Strike matches the combo stored above; with another mount type the build would not pick up
    // those taps.
    PlayerBuildParam param(1, 1, 1, MountType::Strike, 0, CharacterBodyShape::Middle, MonsterCategory::Normal, nullptr);
    param.PlayerParameter = Make<PlayerParameter>();
    const auto loading = CharacterBuilder::Player(param)->Build(assets);
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    const Handle<Character> unit = loading->GetValue();
    ASSERT_TRUE(unit);
    const Ptr<SequencePlayer> player = unit->GetSequencePlayer();
    // Attack 1 occurs twice in the combo, and the repeat must neither fail the build nor remove
    // the action.
    EXPECT_TRUE(player->HasMotion("attack_00000001"));
    EXPECT_TRUE(player->HasMotion("attack_00000002"));
    EXPECT_FALSE(player->HasMotion("attack_00000003")) << "no skill names it";
    EXPECT_TRUE(player->HasMotion("idle_001")) << "the common actions stay";
}

} // namespace
} // namespace Velk
