/*
 * Covers how a character's sequence and motion assets are named, how their sets are matched to
 * actions, and which actions a built unit ends up with. The first tests call the naming, lookup
 * and transition rules directly and load nothing. The later ones go through BuildUnit, which lets
 * a test add assets and setups to a CharacterBuilder, runs frames until loading completes and
 * returns the unit. Its SequencePlayer then shows what was registered, by HasMotion or by playing
 * the action.
 */
#include "actors/motions/CharacterSequenceAssets.h"

#include "actors/assembly/BuildEntries.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/assembly/SimpleAnimationClipAsset.h"
#include "actors/character/Character.h"
#include "actors/motions/AnimationTransitions.h"
#include "actors/motions/MonsterDeadTransition.h"
#include "actors/motions/PlayerSkillSequences.h"
#include "actors/motions/TownIdleAnimations.h"
#include "actors/players/PlayerParameter.h"
#include "data/enemies/EnemyModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;
using enum CharacterBodyShape;

TEST(CharacterSequenceAssetTest, AssetNamesFollowTheMountTypeTheBodyShapeTheGenderAndTheIds) {
    struct Case {
        const char* what;
        AssetPath::AssetPathData name;
        const char* bundle;
        // In each row this is also the last segment of the bundle path.
        const char* asset;
    };
    // The id 7 shows up only in the sequence list, padded to six digits; the motion list has
    // 000000 there. The shape Big becomes the suffix 01, but only on the list that moves the
    // human: on foot that is the main motion list, with a mount the rider's submotion list, while
    // the mount's own list has no suffix.
    const PlayerCommonSequenceAsset onFoot(MountType::None, 7, Big, nullptr);
    const PlayerCommonSequenceAsset mounted(MountType::Wide, 7, Big, nullptr);
    // The two ids differ so that a swap would show: 45 names the sequence list and 123 the motion
    // list.
    const MonsterCommonSequenceAsset monster(45, 123, ElementalType::Fire, false);
    // The additional lists use the same file names as the common ones and differ by folder alone,
    // "attack" for an enemy and "optionskill" for a companion. The empty action list is enough
    // because the names come from the ids.
    const EnemyAdditionalSequenceAsset enemyAttacks(45, 123, {}, ElementalType::Fire, false);
    const OptionMonsterAdditionalSequenceAsset companionSkills(45, 123, {}, ElementalType::Fire);
    // The auto return type copies the name out, which is needed because the asset is a temporary
    // that ends with the return statement. Male gives the prefix pm; Female and Other both give
    // pf.
    const auto townHuman = [](Gender gender) {
        return *PlayerTownHumanSequenceAsset(7, Middle, gender, nullptr).CreateMotionAssetName();
    };
    const std::vector<Case> cases = {
        {"on foot", *onFoot.CreateSequenceAssetName(), "character/player/sequence/pm_00_000007_seq_list",
         "pm_00_000007_seq_list"},
        {"on foot", *onFoot.CreateMotionAssetName(), "character/player/animation/pm_00_000000_motion_list_01",
         "pm_00_000000_motion_list_01"},
        {"mounted", *mounted.CreateSequenceAssetName(), "character/player/sequence/pm_03_000007_seq_list",
         "pm_03_000007_seq_list"},
        {"mounted", *mounted.CreateMotionAssetName(), "character/player/animation/pm_03_000000_motion_list",
         "pm_03_000000_motion_list"},
        {"the rider", Make<PlayerSubMotionAsset>(MountType::Wide, Big)->AssetName(),
         "character/player/animation/pm_03_000000_submotion_list_01", "pm_03_000000_submotion_list_01"},
        {"a town man", townHuman(Gender::Male), "character/player/animation/pm_00_000000_motion_list_00",
         "pm_00_000000_motion_list_00"},
        {"a town woman", townHuman(Gender::Female), "character/player/animation/pf_00_000000_motion_list_00",
         "pf_00_000000_motion_list_00"},
        {"a town human of no gender", townHuman(Gender::Other),
         "character/player/animation/pf_00_000000_motion_list_00", "pf_00_000000_motion_list_00"},
        {"a town human's idles", Make<PlayerTownHumanIdleAnimationAsset>(Small, Gender::Male)->AssetName(),
         "character/player/town/pm_00_02_town_idle_lp", "pm_00_02_town_idle_lp"},
        {"a town woman's idles", Make<PlayerTownHumanIdleAnimationAsset>(Middle, Gender::Female)->AssetName(),
         "character/player/town/pf_00_00_town_idle_lp", "pf_00_00_town_idle_lp"},
        {"a talking mount's idle", Make<NpcTalkMountMonsterIdleAnimationAsset>(MountType::Wide)->AssetName(),
         "character/monster/talk/animationset/m_03", "m_03"},
        {"a monster", *monster.CreateSequenceAssetName(), "character/enemy/sequence/en_000045_seq_list",
         "en_000045_seq_list"},
        {"a monster", *monster.CreateMotionAssetName(), "character/enemy/animation/en_000123_motion_list",
         "en_000123_motion_list"},
        {"an enemy's attacks", *enemyAttacks.CreateSequenceAssetName(), "character/enemy/attack/en_000045_seq_list",
         "en_000045_seq_list"},
        {"an enemy's attacks", *enemyAttacks.CreateMotionAssetName(), "character/enemy/attack/en_000123_motion_list",
         "en_000123_motion_list"},
        {"a companion's skills", *companionSkills.CreateSequenceAssetName(),
         "character/enemy/optionskill/en_000045_seq_list", "en_000045_seq_list"},
        {"a companion's skills", *companionSkills.CreateMotionAssetName(),
         "character/enemy/optionskill/en_000123_motion_list", "en_000123_motion_list"},
        {"a player's blends", Make<PlayerAnimationTransitionAsset>(MountType::Power)->AssetName(),
         "character/player/animation/pm_02_000000_transition_list", "pm_02_000000_transition_list"},
        {"a monster's blends", Make<MonsterAnimationTransitionAsset>(123)->AssetName(),
         "character/enemy/animation/en_000123_transition_list", "en_000123_transition_list"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(each.name.AssetBundleName, each.bundle);
        EXPECT_EQ(each.name.AssetName, each.asset);
    }
}

// An additional list's set takes its events' ids from the action or skill whose attack id its name gives after the
// prefix, which is cut by its length alone; a name without a decimal id there is reported and takes none.
TEST(CharacterSequenceAssetTest, AnAdditionalSetFindsItsActionByTheDecimalIdAfterItsPrefix) {
    const auto action = [](int32_t attackId) {
        const auto model = Make<EnemyActionModel>();
        model->AttackId = attackId;
        return model;
    };
    const auto skill = [](int32_t attackId) {
        const auto model = Make<OptionMonsterSkillModel>();
        model->AttackId = attackId;
        return model;
    };
    // Two actions share the attack id 1234, at index 1 and index 2; the lookup must settle on the
    // first of them.
    const std::vector<Ptr<EnemyActionModel>> actions = {action(7), action(1234), action(1234)};
    const EnemyAdditionalSequenceAsset enemy(45, 123, actions, ElementalType::Fire, false);
    const std::vector<Ptr<OptionMonsterSkillModel>> skills = {skill(5)};
    const OptionMonsterAdditionalSequenceAsset companion(45, 123, skills, ElementalType::Fire);
    struct Case {
        const char* name;
        int found; // index into the list, -1 for none
        bool reported;
    };
    // "attack_" has seven characters, and so does the run of x, which is why that row still finds
    // id 7. 9999 is a proper id that no action has, so it gives null without a report. The
    // reported rows cover nothing after the prefix, a name shorter than the prefix, digits
    // followed by letters, letters alone, and 99999999999, which is above the int32_t maximum of
    // 2147483647.
    for (const Case& each : std::initializer_list<Case>{{"attack_00001234", 1, false},
                                                        {"attack_00000007", 0, false},
                                                        {"attack_00009999", -1, false},
                                                        {"xxxxxxx00000007", 0, false},
                                                        {"attack_", -1, true},
                                                        {"attack", -1, true},
                                                        {"attack_0012ab", -1, true},
                                                        {"attack_run", -1, true},
                                                        {"attack_99999999999", -1, true}}) {
        SCOPED_TRACE(each.name);
        // The error has to be announced before the lookup below raises it.
        if (each.reported)
            ExpectError(Format("The attack set {0} has no decimal attack id", each.name));
        const Ptr<EnemyActionModel> found = enemy.ActionOf(each.name);
        // A name that is reported and a name that merely matches nothing both give null; only the
        // error tells them apart.
        EXPECT_EQ(found, each.found < 0 ? nullptr : actions.at(each.found));
    }
    // The companion's prefix is "op_skill_", nine characters, so the same digits start two places
    // later than in an enemy's names.
    EXPECT_EQ(companion.SkillOf("op_skill_00000005"), skills.front());
    EXPECT_FALSE(companion.SkillOf("op_skill_00000006"));
    ExpectError("The attack set op_skill_ has no decimal attack id");
    EXPECT_FALSE(companion.SkillOf("op_skill_"));
}

TEST(TownIdleAnimations, TheTownRunFollowsThePersonality) {
    struct Case {
        int32_t personality;
        const char* run;
    };
    // Personalities 0, 2 and 7 share one run and 3, 4 and 6 another. 8 and -1 belong to neither
    // group and fall back to the plain name, so an unknown value still gets a clip name.
    for (const Case& each : std::initializer_list<Case>{{0, "town_run_f_002"},
                                                        {2, "town_run_f_002"},
                                                        {7, "town_run_f_002"},
                                                        {3, "town_run_f_001"},
                                                        {4, "town_run_f_001"},
                                                        {6, "town_run_f_001"},
                                                        {8, "town_run_f"},
                                                        {-1, "town_run_f"}}) {
        SCOPED_TRACE(each.personality);
        // The two end clips are compared with this suffix instead of spelled-out names, which ties
        // the left and the right stop to one personality rule.
        const std::string suffix = PlayerTownHumanSequenceSetup::PersonalitySuffix(each.personality);
        EXPECT_EQ(PlayerTownHumanSequenceSetup::GetTownRunAnimationName(each.personality), each.run);
        EXPECT_EQ(PlayerTownHumanSequenceSetup::GetTownRunEndLeftAnimationName(each.personality),
                  "town_runend_l" + suffix);
        EXPECT_EQ(PlayerTownHumanSequenceSetup::GetTownRunEndRightAnimationName(each.personality),
                  "town_runend_r" + suffix);
    }
}

TEST(MonsterDeadTransitionTest, AFallEndsInTheDeadLoopAndLoopsLeadNowhere) {
    using enum MotionKey;
    // Each pair is one step, and the steps chain: BlowForward leads to FallFaceUpLoop, that to
    // FallFaceUpEnd, that to DeadLoop, where None ends the chain. The two Down loops also end in
    // None, and so do Idle and Attack, which are no part of a death.
    const std::vector<std::pair<MotionKey, MotionKey>> cases = {
        {FallFaceUp, FallFaceUpLoop},
        {FallFaceUpLoop, FallFaceUpEnd},
        {FallFaceUpEnd, DeadLoop},
        {BlowForward, FallFaceUpLoop},
        {BlowBack, FallFaceUpLoop},
        {DownFaceDown, DeadLoop},
        {DownFaceUp, DeadLoop},
        {DamageDownFaceDown, DeadLoop},
        {DamageDownFaceUp, DeadLoop},
        {Dead, DeadLoop},
        {DownFaceDownLoop, None},
        {DownFaceUpLoop, None},
        {DeadLoop, None},
        {Idle, None},
        {Attack, None},
    };
    const Ptr<MonsterDeadTransition> transition = MonsterDeadTransition::Instance();
    EXPECT_EQ(transition, MonsterDeadTransition::Instance()) << "one shared rule";
    for (const auto& [played, next] : cases) {
        SCOPED_TRACE(static_cast<int>(played));
        EXPECT_EQ(transition->NextMotionKey(played), next);
        // The index is 0 for each key in the table, also where the next key is None.
        EXPECT_EQ(transition->NextSequenceIndex(played), 0);
    }
}

/// A unit built from the sample content, with what the test adds to its build.
Handle<Character> BuildUnit(const Handle<ResourceManager>& assets, MountType mountType,
                            const std::function<void(CharacterBuilder&)>& more) {
    PlayerBuildParam param(1, 1, 1, mountType, 0, Middle, MonsterCategory::Normal, nullptr);
    if (mountType == MountType::None)
        param.MountMonster.reset();
    param.PlayerParameter = Make<PlayerParameter>();
    const Ptr<CharacterBuilder> builder = CharacterBuilder::Player(param);
    // Runs after the player's standard parts are in the builder and before Build, so whatever the
    // test adds is loaded and set up together with them.
    more(*builder);
    const auto loading = builder->Build(assets);
    EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
    EXPECT_TRUE(loading->Succeeded()) << loading->GetError().Message();
    // A failed build gives an empty handle. GoogleTest's ASSERT macros need a function returning
    // void, so this helper uses EXPECT and leaves it to the caller to stop with ASSERT_TRUE(unit).
    return loading->Succeeded() ? loading->GetValue() : Handle<Character>();
}

TEST(CharacterSequenceOverrideSetupTest, ALooseClipBecomesANewActionOfAHumanButNeverReplacesOne) {
    const Handle<ResourceManager> assets = StartAssets();
    const std::string idleName = MotionKeyToString::Get(MotionKey::Idle, 0);
    Ptr<SimpleAnimationClipAsset> loose;
    const Handle<Character> unit = BuildUnit(assets, MountType::None, [&](CharacterBuilder& builder) {
        CharacterSequenceOverrideSetupExtensions::SimpleAnimationClipAsset(
            builder, "character/human/talk/unique/h_000001_100", "h_000001_100");
        // Kept beyond the builder callback, because the test later needs the loaded clip to
        // compare it with what the player plays.
        loose = builder.FindAsset<SimpleAnimationClipAsset>();
        // The same loose clip is offered under two names. "wave" is free and becomes a new action;
        // the idle name already belongs to the common list, so that second offer must change
        // nothing.
        CharacterSequenceOverrideSetupExtensions::CharacterSequenceOverrideSetup(builder, "wave");
        CharacterSequenceOverrideSetupExtensions::CharacterSequenceOverrideSetup(builder, idleName);
    });
    ASSERT_TRUE(unit);
    // Stops the test before the next line reads through an asset or a clip that is not there.
    ASSERT_TRUE(loose->GetAsset() && loose->GetAsset()->GetAnimationSetByIndex(0)->clip);
    const Ptr<AnimationClip> clip = loose->GetAsset()->GetAnimationSetByIndex(0)->clip;
    const Ptr<SequencePlayer>& player = unit->GetSequencePlayer();

    ASSERT_TRUE(player->HasMotion("wave"));
    // The action is asked for by name, with None in the place of the key.
    ASSERT_TRUE(player->Play(MotionKey::None, 0, "wave", 0, true, 0));
    RunFrames(2);
    EXPECT_EQ(player->MainAnimationPlayer()->PlayingClip(), clip);

    // Going back to idle proves the refusal: had the clip replaced the idle, it would still be the
    // one playing here.
    ASSERT_TRUE(player->PlayImmediate(MotionKey::Idle));
    RunFrames(2);
    EXPECT_NE(player->MainAnimationPlayer()->PlayingClip(), clip) << "the common list's idle stays";
}

TEST(CharacterSequenceOverrideSetupTest, AClipThatDidNotLoadRegistersNothing) {
    const Handle<ResourceManager> assets = StartAssets();
    const Handle<Character> unit = BuildUnit(assets, MountType::None, [](CharacterBuilder& builder) {
        // The setup is added without the SimpleAnimationClipAsset call that the test above makes
        // first, so it has no clip to register. The build must still succeed, which
        // ASSERT_TRUE(unit) checks.
        CharacterSequenceOverrideSetupExtensions::CharacterSequenceOverrideSetup(builder, "wave");
    });
    ASSERT_TRUE(unit);
    EXPECT_FALSE(unit->GetSequencePlayer()->HasMotion("wave")) << "no clip in the build";
}

// An id of 0 means that the status has none; its attack id is set all the same, so the clips can
// still be named.
Ptr<PlayerSkillStatusModel> Status(int64_t id, int32_t attackId) {
    const auto status = Make<PlayerSkillStatusModel>();
    status->PlayerSkillStatusId = id;
    status->AttackId = attackId;
    status->ElementalType1 = ElementalType::Water;
    return status;
}

TEST(PlayerAdditionalAttackSequenceAssetTest, AStatusWithoutAnIdLoadsItsClipsButNoSetAndIsPassedOver) {
    const Handle<ResourceManager> assets = StartAssets();
    Ptr<PlayerAdditionalAttackSequenceAsset> attacks;
    const Handle<Character> unit = BuildUnit(assets, MountType::Strike, [&](CharacterBuilder& builder) {
        // The asset is added before the setup that registers its sets, and the Strike mount makes
        // it load rider's lists as well.
        CharacterBuildAssetExtensions::PlayerAdditionalAttackSequence(builder, MountType::Strike,
                                                                      {Status(5, 1), Status(0, 2)}, Middle);
        CharacterBuildSetupExtensions::PlayerAdditionalSkillSequenceSetup(builder);
        attacks = builder.FindAsset<PlayerAdditionalAttackSequenceAsset>();
    });
    ASSERT_TRUE(unit);
    ASSERT_TRUE(attacks && attacks->Completed());
    // The lists stay parallel to the statuses: the one without an id keeps its place at index 1
    // with an empty entry, so one index reaches the set, the main clips and the rider's clips of
    // the same status.
    ASSERT_EQ(attacks->SequenceSets().size(), 2u);
    ASSERT_EQ(attacks->MainMotionLists().size(), 2u);
    // The rider's lists sit behind a pointer that can be null, so it is checked before the lines
    // below dereference it.
    ASSERT_TRUE(attacks->SubMotionLists());
    ASSERT_EQ(attacks->SubMotionLists()->size(), 2u);
    EXPECT_TRUE(attacks->SequenceSets()[0]->GetLoadAsset());
    EXPECT_FALSE(attacks->SequenceSets()[1]->GetLoadAsset()) << "no set for a status without an id";
    EXPECT_TRUE(attacks->MainMotionLists()[1]->GetLoadAsset()) << "its clips load all the same";
    EXPECT_TRUE((*attacks->SubMotionLists())[1]->GetLoadAsset()) << "the rider's too";
    const Ptr<SequencePlayer>& player = unit->GetSequencePlayer();
    // The action is named by the attack id padded to eight digits, not by the status id: status 5
    // with attack 1 becomes attack_00000001. Attack 2 has its clips loaded, but without a sequence
    // set it becomes no action.
    EXPECT_TRUE(player->HasMotion("attack_00000001"));
    EXPECT_FALSE(player->HasMotion("attack_00000002"));
}

} // namespace
} // namespace Velk
