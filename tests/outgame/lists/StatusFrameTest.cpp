/*
 * Checks the status label, the row of marks that draws it, and the item frame that holds a label
 * beside a model or an icon. The base fixture stores a small set of linked master records, and the
 * tests build the owned records that point to them, so a Setup call has to follow ids through the
 * database to find names, rarities and caps. The same label is often set up repeatedly with
 * different kinds of record, which shows whether one kind leaves values behind for the next. The
 * marks fixture binds that label to a widget and has to run frames before it reads the widget. The
 * screen fixture pushes a logging scene that catches the rename and detail events.
 */
#include "app/scenes/AppGameSceneManager.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/farm/buddy/FarmMountMonsterStatusParameterViewModel.h"
#include "outgame/friends/UserDetails.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Stands for the in-game scene: keeps what the label and the frame ask it to open.
struct DetailAndRenameLog : AppGameScene {
    // The event must carry exactly this parameter type. The parameter is kept whole because a test
    // later calls the callback inside it, as the rename dialog would.
    bool OnRename(const Value& value) {
        renames.push_back(value.As<Ptr<InGameScene::ChangeMountMonsterNameParam>>());
        return true;
    }
    bool OnCharacter(const Value& value) {
        characters.push_back(value.As<Ptr<DetailPopParameterCharacter>>());
        return true;
    }
    std::vector<Ptr<InGameScene::ChangeMountMonsterNameParam>> renames;
    std::vector<Ptr<DetailPopParameterCharacter>> characters;
};

// Ties the two events to the handlers above; without these entries the logs would stay empty
// whatever the label or frame sent.
VELK_REGISTER(DetailAndRenameLog) {
    VELK_SCENE_EVENT(InGameScene::Event::ChangeMountMonsterName, OnRename);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopCharacter, OnCharacter);
}

/// A rarity-3 sword-bearing fire character with a cap of 40, a rarity-2 sword, a rarity-6 ring, a healer companion
/// and a grade-2 mount monster, with the upgrade tables that give their limit-break maxima.
struct StatusFrameTest : testing::Test {
    StatusFrameTest() {
        // The name sits here and not on the playable character: an owned character leads to
        // playable character 3, which leads to character 30, "Aria".
        Store<CharacterModel>(R"({"CharacterId": 30, "Name": "Aria"})");
        Store<PlayableCharacterModel>(
            R"({"PlayableCharacterId": 3, "CharacterId": 30, "Rarity": 3, "MountType": 1, "ElementalType": 1})");
        // The cap is looked up by rarity. The character has rarity 3, so its level limit is 40.
        Database::I().SetCharacterUpgradeData(
            Record<CharacterUpgradeDataModel>(R"({"CharacterRarityDependences": [{"Rarity": 3, "LevelLimit": 40}]})"));
        // Keyed by rarity as well: the rarity-2 sword can reach step 4.
        Database::I().SetWeaponUpgradeData(
            Record<WeaponUpgradeDataModel>(R"({"WeaponRarityDependences": [{"Rarity": 2, "MaxLimitBreakStep": 4}]})"));
        // Companions have one maximum for the whole table, not one for each rarity.
        Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(R"({"MaxLimitBreakStep": 5})"));
        Store<WeaponModel>(R"({"WeaponId": 1, "Name": "Longsword", "Rarity": 2, "WeaponType": 1, "ElementalType": 4})");
        // Rarity 6 is chosen to lie beyond what the label's star row can show.
        Store<AccessoryModel>(R"({"AccessoryId": 5, "Name": "Ring", "Rarity": 6})");
        Store<OptionMonsterModel>(R"({"OptionMonsterId": 8, "Name": "Mossling", "Role": 3, "ElementalType": 2})");
        // The kind has its own name, used when an owned monster has no nickname, and its grade 2
        // differs from its rarity 7 so that the two cannot be mixed up unnoticed.
        Store<MountMonsterModel>(
            R"({"MountMonsterId": 2, "Name": "Strider", "MountType": 5, "ElementalType": 6, "Grade": 2,
                "Rarity": 7})");
    }

    // Builds the record without putting it into the database; a test that needs it found by its id
    // must call UpdateDatabase on it. The doubled braces are literal braces for the formatter, and
    // {0} takes the level.
    Ptr<UserCharacterModel> Character(int level) const {
        return Record<UserCharacterModel>(
            Engine::Format(R"({{"UserCharacterId": "c1", "PlayableCharacterId": 3, "Level": {0}}})", level));
    }
    // An empty name stands for a monster without a nickname. The plus points are what the label
    // shows as the breed count.
    Ptr<UserMountMonsterModel> Monster(const std::string& id, const std::string& name, int plus) const {
        return Record<UserMountMonsterModel>(Engine::Format(
            R"({{"UserMountMonsterId": "{0}", "MountMonsterId": 2, "Name": "{1}", "PlusPoint": {2}, "Level": 7,
                 "Gender": 2}})",
            id, name, plus));
    }
    // Each test gets a fixture and so a label of its own; within a test the label is reused on
    // purpose.
    Ptr<StatusLabelViewModel> label = Make<StatusLabelViewModel>();
};

TEST_F(StatusFrameTest, EachKindOfRecordFillsItsOwnPartOfTheLabel) {
    // The record holds only a level and ids; the cap of 40 comes from the upgrade table.
    label->Setup(*Character(40));
    EXPECT_EQ(label->Name(), "Aria");
    EXPECT_EQ(label->WeaponType(), WeaponType::Sword);
    EXPECT_EQ(label->Element(), ElementalType::Fire);
    EXPECT_EQ(label->Rarity(), ThumbnailStarType::RarityThree);
    EXPECT_TRUE(label->RarityActive());
    EXPECT_EQ(label->CurrentLevel(), 40);
    EXPECT_EQ(label->LimitLevel(), 40);
    EXPECT_TRUE(label->IsMaxLevel()) << "at its cap";
    label->Setup(*Character(39));
    EXPECT_FALSE(label->IsMaxLevel()) << "one below its cap";

    // Follows a character on the same label, so the weapon type and the level frame have to be
    // cleared, not just left unset.
    label->Setup(*Record<UserAccessoryModel>(R"({"AccessoryId": 5})"));
    EXPECT_EQ(label->Name(), "Ring");
    EXPECT_EQ(label->Rarity(), ThumbnailStarType::RarityOne) << "a rarity beyond the star row";
    EXPECT_EQ(label->WeaponType(), WeaponType::None) << "the character's role is gone";
    EXPECT_FALSE(label->LevelFrameActive());

    // A step beyond the maximum shows the maximum; step 0 hides it.
    label->Setup(*Record<UserWeaponModel>(R"({"WeaponId": 1, "LimitBreakStep": 7})"));
    EXPECT_EQ(label->Name(), "Longsword");
    EXPECT_EQ(label->WeaponType(), WeaponType::Sword);
    EXPECT_EQ(label->Element(), ElementalType::Water);
    EXPECT_TRUE(label->LimitBreakActive());
    // Step 7 is cut to the sword's maximum of 4.
    EXPECT_EQ(label->LimitBreakType(), ThumbnailLimitBreakType::Four);
    label->Setup(*Record<UserWeaponModel>(R"({"WeaponId": 1, "LimitBreakStep": 0})"));
    EXPECT_FALSE(label->LimitBreakActive());
    EXPECT_EQ(label->LimitBreakType(), ThumbnailLimitBreakType::None);

    // The nickname "Moss" is preferred to the master name "Mossling". Step 2 is under the
    // companion maximum of 5 and passes unchanged.
    label->Setup(*Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 8, "Name": "Moss", "LimitBreakStep": 2})"));
    EXPECT_EQ(label->Name(), "Moss") << "its nickname";
    EXPECT_EQ(label->Role(), OptionMonsterRole::Healer);
    EXPECT_EQ(label->WeaponType(), WeaponType::None);
    EXPECT_EQ(label->Element(), ElementalType::Wind);
    EXPECT_EQ(label->LimitBreakType(), ThumbnailLimitBreakType::Two);
    EXPECT_FALSE(label->RarityActive());

    // This is the kind's master record, not an owned monster, so the caller hands in the breed
    // count as the second argument.
    label->Setup(*Database::I().MountMonsters().FindByKey(2), 3);
    EXPECT_EQ(label->Name(), "Strider");
    EXPECT_EQ(label->WeaponType(), WeaponType::Bow);
    EXPECT_EQ(label->MonsterRarity(), Rarity::Star7);
    EXPECT_EQ(label->Grade(), 2);
    EXPECT_TRUE(label->BreedCountActive());
    EXPECT_EQ(label->BreedCount(), 3);
    // The role is optional: the companion's healer role from the set-up before must be gone, not
    // replaced by some default role.
    EXPECT_FALSE(label->Role().has_value());

    // A plain item has no record, just a name and a rarity. The rarity is still stored although
    // its stars are not shown.
    label->Setup("Iron ore", Rarity::Star2);
    EXPECT_EQ(label->Name(), "Iron ore");
    EXPECT_EQ(label->Rarity(), ThumbnailStarType::RarityTwo);
    EXPECT_FALSE(label->RarityActive()) << "a plain item keeps its stars hidden";
    EXPECT_FALSE(label->BreedCountActive()) << "the monster's breed count does not stay";
    EXPECT_EQ(label->Grade(), 0);
}

TEST_F(StatusFrameTest, AnOwnedMountMonsterShowsItsGradeAndOnlyAPositiveBreedCount) {
    // The four flags go by position. The third turns on the level frame. The fourth asks for the
    // nickname button, but has no effect here because the first, the nickname area, is off.
    label->Setup(Monster("m1", "", 0), false, true, true, true);
    EXPECT_EQ(label->Name(), "Strider");
    EXPECT_TRUE(label->GradeActive());
    EXPECT_EQ(label->Grade(), 2);
    // A breed count of 0 is hidden, while the grade shows regardless.
    EXPECT_FALSE(label->BreedCountActive());
    EXPECT_TRUE(label->GenderActive());
    EXPECT_EQ(label->Gender(), Gender::Female);
    EXPECT_EQ(label->CurrentLevel(), 7);
    EXPECT_FALSE(label->LevelGuageActive()) << "the gauge shows only by its own set-up";
    EXPECT_FALSE(label->ChangeNickNameActive());
    EXPECT_FALSE(label->ChangeNickNameButtonActive()) << "no nickname area leaves the button as it was";

    // With the third flag off the level frame goes, even though the monster still has level 7.
    label->Setup(Monster("m1", "", 3), false, false, false, true);
    EXPECT_TRUE(label->BreedCountActive());
    EXPECT_EQ(label->BreedCount(), 3);
    EXPECT_FALSE(label->LevelFrameActive());
}

TEST_F(StatusFrameTest, AFriendShowsOnlyTheMarkOfItsActivity) {
    struct Case {
        UserActiveType type;
        bool online, quest, offline;
    };
    // One label serves the whole loop in these order-sensitive steps: after Login, the Dungeon
    // set-up has to switch the online mark off as well as the quest mark on... so a mark left on
    // fails the next case.
    for (const Case& test :
         {Case{UserActiveType::Login, true, false, false}, Case{UserActiveType::Dungeon, false, true, false},
          Case{UserActiveType::Logout, false, false, true}}) {
        FriendModel user;
        user.Name = "Kaito";
        user.CurrentPartyTotalCombatPower = 1234;
        user.ActiveType = test.type;
        // The personal code is passed beside the record; the rest of the label comes from the
        // friend.
        label->Setup(user, "P-77");
        EXPECT_EQ(label->Name(), "Kaito");
        EXPECT_EQ(label->PersonalCode(), "P-77");
        EXPECT_EQ(label->CombatPower(), 1234);
        EXPECT_FALSE(label->CopyIdActive());
        EXPECT_EQ(label->OnlineLabel(), test.online) << static_cast<int>(test.type);
        EXPECT_EQ(label->QuestLabel(), test.quest) << static_cast<int>(test.type);
        EXPECT_EQ(label->OfflineLabel(), test.offline) << static_cast<int>(test.type);
    }
}

TEST_F(StatusFrameTest, AMonsterAtItsMaximumLevelGetsAGaugeWithoutAMaximum) {
    const auto monster = Monster("m1", "", 0);
    // Equal to the level 7 that Monster gives its records, so nothing is left to gain.
    monster->MaxLevel = 7;
    label->SetupLevelGauge(*monster);
    EXPECT_TRUE(label->LevelGuageActive());
    // Stops the test here when there is no gauge, as the next line reads through it.
    ASSERT_TRUE(label->LevelGuage());
    // 0 is how the gauge says that there is no next level to fill towards.
    EXPECT_EQ(label->LevelGuage()->ValueMax(), 0);
}

/// The label's row of marks, as the upgrade frame, the dictionary and the breeding search show it.
struct StatusLabelMarksTest : StatusFrameTest {
    // The base constructor and the members come first, so the records are stored and the assets
    // started before the widget loads its template.
    StatusLabelMarksTest() {
        marks = ShowWidget(
            R"("template": "UI/New/OutGameCommon/StatusLabelMarks", "RectTransform": {"size": [420, 28]}, "ContextBinder": {})");
        // The widget is bound once. Later Setup calls change this same label, and the binder
        // carries the changes over, so a test must not replace `label`.
        marks->GetComponent<ContextBinder>()->SetContext(label);
    }

    bool Shows(const char* path) const {
        // A change to the label reaches the widget only as frames run; reading at once could give
        // the state before the change.
        RunFrames(2);
        // Also false when a parent is hidden. The path must name a node that exists, as the result
        // of Find is used unchecked.
        return marks->Find(path)->IsActiveInHierarchy();
    }
    // Counts the visible stars in a row. Names the row does not have are skipped, so rows of
    // different lengths can share the list, and a hidden row counts 0.
    int Count(const char* row) const {
        RunFrames(2);
        int shown = 0;
        for (const char* star : {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"})
            if (const Handle<SceneObject> node = marks->Find(std::string(row) + "/" + star))
                shown += node->IsActiveInHierarchy() ? 1 : 0;
        return shown;
    }
    // Runs no frames itself, so call Shows or Count after a set-up before reading a text.
    std::string TextOf(const char* path) const { return marks->Find(path)->GetComponent<Text>()->GetText(); }

    // Declared before `marks`, so it is started before the widget is made and outlives the
    // widget's handle.
    Handle<ResourceManager> assets = StartAssets();
    Handle<SceneObject> marks;
};

TEST_F(StatusLabelMarksTest, ACharacterShowsItsStarsAndItsLevelAgainstItsCapInGoldAtTheCap) {
    label->Setup(*Character(39));
    EXPECT_EQ(Count("Stars"), 3);
    EXPECT_FALSE(Shows("MonsterStars")) << "a unit's stars are not a kind's";
    ASSERT_TRUE(Shows("Level"));
    EXPECT_EQ(TextOf("Level/Current"), "39");
    EXPECT_EQ(TextOf("Level/Limit"), "/ 40");
    // Taken before the next set-up. The test asks only that the colour changes at the cap, not
    // which colour it becomes.
    const Color below = marks->Find("Level/Current")->GetComponent<Text>()->GetColor();
    label->Setup(*Character(40));
    // Needed because the colour is read directly, without Shows or Count to run the frames.
    RunFrames(2);
    EXPECT_NE(marks->Find("Level/Current")->GetComponent<Text>()->GetColor(), below) << "at its cap";
    EXPECT_FALSE(Shows("LimitBreak"));
}

// The cap follows the level at the row's spacing, however few digits the level has: "Lv 1 / 40", not "Lv 1    / 40".
TEST_F(StatusLabelMarksTest, TheCapFollowsTheLevelWithoutAGap) {
    // One digit and two digits, both below the cap of 40, so only the width of the number differs.
    for (const int level : {1, 39}) {
        label->Setup(*Character(level));
        ASSERT_TRUE(Shows("Level"));
        const RectTransform& row = *RectTransform::Of(*marks->Find("Level"));
        // Both rectangles are measured in the row's own coordinates, which makes their left edges
        // comparable.
        const Rect current = RectTransform::Of(*marks->Find("Level/Current"))->BoundsIn(row);
        const Rect limit = RectTransform::Of(*marks->Find("Level/Limit"))->BoundsIn(row);
        // The width of the drawn digits, not of the box around them: a box wider than its text
        // would hide the gap this test looks for.
        const float drawn = marks->Find("Level/Current")->GetComponent<Text>()->PreferredWidth();
        // The cap may start 0 to 8 units after the digits end. A level at 10 that draws 12 wide
        // ends at 22, so the cap has to start between 22 and 30.
        EXPECT_LE(limit.XMin() - (current.XMin() + drawn), 8) << "level " << level;
        EXPECT_GE(limit.XMin(), current.XMin() + drawn) << "level " << level << ": the cap stays clear of the level";
    }
}

TEST_F(StatusLabelMarksTest, EachKindShowsOnlyTheMarksItsSetUpFills) {
    label->Setup(*Database::I().MountMonsters().FindByKey(2), 0);
    EXPECT_EQ(Count("MonsterStars"), 7) << "the kind's rarity";
    EXPECT_FALSE(Shows("Stars"));
    EXPECT_FALSE(Shows("Level"));

    // An owned monster of the same kind: its level shows, but the seven stars of the kind set up
    // before must vanish.
    label->Setup(Monster("m1", "", 0), false, false, true, false);
    ASSERT_TRUE(Shows("Level"));
    EXPECT_EQ(TextOf("Level/Current"), "7");
    EXPECT_FALSE(Shows("Level/Limit")) << "an owned monster shows no cap";
    EXPECT_FALSE(Shows("MonsterStars"));

    label->Setup(*Record<UserWeaponModel>(R"({"WeaponId": 1, "LimitBreakStep": 3})"));
    // The sword's rarity 2 gives two stars, while its step 3, below the maximum of 4, shows apart
    // from them as "+3".
    EXPECT_EQ(Count("Stars"), 2);
    ASSERT_TRUE(Shows("LimitBreak"));
    EXPECT_EQ(TextOf("LimitBreak"), "+3");
    EXPECT_FALSE(Shows("Level"));

    // Comes straight after the weapon, so its stars, step and element must all be taken away
    // again.
    label->Setup("Iron ore", Rarity::Star2);
    EXPECT_FALSE(Shows("Stars")) << "a plain item keeps its stars hidden";
    EXPECT_FALSE(Shows("LimitBreak"));
    EXPECT_FALSE(Shows("Element"));
}

// The row starts with the weapon type of a unit, a mount monster or a weapon, or the role of a companion; a record
// without one leaves it out.
TEST_F(StatusLabelMarksTest, TheWeaponTypeOrTheCompanionsRoleShowsFirst) {
    // Reads the sprite at the moment of the call, so Shows must have run its frames after the
    // latest set-up.
    const auto picture = [&] { return marks->Find("Role")->GetComponent<Image>()->GetSprite(); };
    label->Setup(*Character(39));
    ASSERT_TRUE(Shows("Role"));
    // Kept to compare with the companion's picture later, when the image already holds another
    // sprite.
    const Ptr<Sprite> sword = picture();
    EXPECT_TRUE(sword);

    label->Setup(*Record<UserAccessoryModel>(R"({"AccessoryId": 5})"));
    EXPECT_FALSE(Shows("Role")) << "an accessory has no weapon type";

    // The role node is the same one that showed the sword, so being active is not enough: the
    // picture itself has to change.
    label->Setup(*Record<UserOptionMonsterModel>(R"({"OptionMonsterId": 8})"));
    ASSERT_TRUE(Shows("Role"));
    EXPECT_TRUE(picture());
    EXPECT_NE(picture(), sword) << "the healer's role, not a weapon";

    label->Setup(*Database::I().MountMonsters().FindByKey(2), 0);
    ASSERT_TRUE(Shows("Role"));
    EXPECT_TRUE(picture()) << "the weapon of the kind's mount type";
}

// Starts the screens on top of the stored records, for tests that push a scene to receive events.
struct StatusFrameScreenTest : StatusFrameTest {
    StatusFrameScreenTest() { StartScreens(); }
};

TEST_F(StatusFrameScreenTest, TheNicknameButtonRenamesTheMonsterOfTheLatestSetUpAndShowsItsNewName) {
    const Handle<DetailAndRenameLog> log = PushScreen<DetailAndRenameLog>();
    const auto first = Monster("a", "Alpha", 0);
    const auto second = Monster("b", "Beta", 0);
    label->Setup(first, true, false, true, true);
    // The second set-up has to replace the monster to be renamed, and its last flag takes away the
    // button that the first one turned on.
    label->Setup(second, true, false, true, false);
    EXPECT_FALSE(label->ChangeNickNameButtonActive());
    // Called directly: the rename goes out even with the button hidden, since that flag only
    // governs what is shown.
    label->OnChangeNickName();
    ASSERT_EQ(log->renames.size(), 1u);
    EXPECT_EQ(log->renames[0]->userMountMonster, second);
    // Plays the scene's part: change the record, then call the callback. The label reads the name
    // from the record again, so the order matters.
    second->Name = "Bravo";
    log->renames[0]->onChangeName();
    EXPECT_EQ(label->Name(), "Bravo");
}

TEST_F(StatusFrameScreenTest, TheFrameShowsAModelOrALargeIconAndOnlyACharacterOpensADetail) {
    const Handle<DetailAndRenameLog> log = PushScreen<DetailAndRenameLog>();
    const auto frame = Make<ItemStatusFrameViewModel>();
    const auto weapon = Make<WeaponInfo>(Record<UserWeaponModel>(R"({"UserWeaponId": "w", "WeaponId": 1})"));
    frame->Setup(*weapon);
    EXPECT_TRUE(frame->ModelActive());
    EXPECT_FALSE(frame->ImageActive());
    ASSERT_TRUE(frame->Model());
    // A weapon's model is drawn from the owned record, while for a character the target is the
    // master character.
    EXPECT_EQ(frame->Model()->Target(), Ptr<Object>(weapon->Weapon()));
    EXPECT_EQ(frame->StatusLabel()->Name(), "Longsword");
    frame->ClickDetailButton();
    EXPECT_TRUE(log->characters.empty()) << "a weapon opens no detail";

    // Holding the old label keeps it alive, so the new one cannot take its address and make the
    // comparison below misleading.
    const Ptr<StatusLabelViewModel> weaponLabel = frame->StatusLabel();
    const auto accessory =
        Make<AccessoryInfo>(Record<UserAccessoryModel>(R"({"UserAccessoryId": "r", "AccessoryId": 5})"));
    frame->Setup(*accessory);
    EXPECT_TRUE(frame->ImageActive());
    // The name is built from the accessory id 5, padded with zeros.
    EXPECT_EQ(frame->ImagePath().AssetName, "acc_0000000000005_l");
    EXPECT_NE(frame->StatusLabel(), weaponLabel) << "each set-up brings a new label";

    const auto character = Character(12);
    frame->Setup(character);
    EXPECT_EQ(frame->StatusLabel()->Name(), "Aria");
    // Character 30 is reached through playable character 3, not through the owned record's own id.
    EXPECT_EQ(frame->Model()->Target(), Ptr<Object>(Database::I().Characters().FindByKey(30)));
    frame->ClickDetailButton();
    ASSERT_EQ(log->characters.size(), 1u);
    const Ptr<UserCharacterInfo> info = log->characters[0]->Info();
    ASSERT_TRUE(info);
    // The detail gets the very record passed to Setup, although that record was never stored in
    // the database.
    EXPECT_EQ(info->UserCharacter, character);
    EXPECT_FALSE(info->IsAssigned());

    // Follows a character, so the model and the label have to be hidden again.
    frame->SetupEmpty();
    EXPECT_FALSE(frame->ModelActive());
    EXPECT_FALSE(frame->ImageActive());
    EXPECT_FALSE(frame->StatusLabelActive());
}

// A friend's unit shows its model only when it has a character whose master is known, as the player's own does.
TEST_F(StatusFrameTest, AFriendWithoutPartyUnitsShowsItsLabelAndTitleButNoModel) {
    const auto response = Record<FriendDetailResponse>(R"({"Friend": {"Name": "Kaito", "ActiveType": 1}})");
    UserDetails details;
    // The details keep using this response: units added to it later are seen by the next frame
    // set-up without another call here.
    details.Setup("P-77", response, nullptr);
    const auto frame = Make<ItemStatusFrameViewModel>();
    frame->Setup(details);
    EXPECT_EQ(frame->StatusLabel()->Name(), "Kaito");
    EXPECT_EQ(frame->StatusLabel()->PersonalCode(), "P-77");
    EXPECT_TRUE(frame->EmblemActive());
    EXPECT_FALSE(frame->ModelActive());

    response->UserPartyUnits.push_back(Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "u"})"));
    frame->Setup(details);
    EXPECT_FALSE(frame->ModelActive()) << "a unit without a character";
    response->UserPartyUnits[0]->UserCharacterId = "c-unknown";
    // The owned character can now be found, but playable character 99 has no master record, so
    // there is nothing to draw.
    Store<UserCharacterModel>(R"({"UserCharacterId": "c-unknown", "PlayableCharacterId": 99})");
    frame->Setup(details);
    EXPECT_FALSE(frame->ModelActive()) << "a character whose master is missing";

    // The unit names its character only by id, so the record has to be in the database before the
    // frame looks for it.
    Character(1)->UpdateDatabase();
    response->UserPartyUnits[0]->UserCharacterId = "c1";
    frame->Setup(details);
    EXPECT_TRUE(frame->ModelActive());
    // The target is the party unit, not its character, unlike a frame set up from an owned
    // character.
    EXPECT_EQ(frame->Model()->Target(), Ptr<Object>(response->UserPartyUnits[0]));
}

} // namespace
} // namespace Velk
