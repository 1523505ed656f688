#include "ingame/pause/DungeonMenuPartySkill.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// An icon id of 0 names no picture: asking for one would fail its load and send the player to the title.
TEST(DungeonMenuPartySkillTest, ASkillRowWithoutAnIconAsksForNone) {
    const auto skill = Record<PlayerSkillModel>(R"({"PlayerSkillId": 5, "Name": "Storm"})");
    const auto row = Make<DungeonMenuUnitSkillListItemViewModel>();
    row->SetupExSkill(*skill, *Record<PlayableCharacterModel>(R"({"PlayableCharacterId": 9, "CharacterId": 99})"));
    EXPECT_TRUE(row->IconAssetPath().AssetBundleName.empty()) << "a character without a record";

    const auto companionSkill = Record<OptionMonsterSkillModel>(R"({"Name": "Bite"})");
    const struct {
        int32_t iconId;
        std::string bundle;
    } cases[] = {{0, ""}, {1, "ui/monster/icon/m_0000001"}};
    for (const auto& each : cases) {
        row->SetupOptionSkill(*companionSkill,
                              *Record<OptionMonsterModel>(R"({"IconId": )" + std::to_string(each.iconId) + "}"),
                              OptionMonsterStandType::Left);
        EXPECT_EQ(row->IconAssetPath().AssetBundleName, each.bundle) << each.iconId;
    }
}

// A long-tap or flick row wears its command's icon; a flick row keeps the slot it stands for, whatever the skill's own.
TEST(DungeonMenuPartySkillTest, ALongTapOrFlickRowShowsItsCommandIcon) {
    const auto skill = Record<PlayerSkillModel>(R"({"PlayerSkillId": 5, "Name": "Sweep", "CommandType": 3})");
    const auto row = Make<DungeonMenuUnitSkillListItemViewModel>();
    row->SetupLongTapSkill(*skill);
    EXPECT_EQ(row->FlickSkillIcon(), ComboCommandType::LongTap);
    EXPECT_EQ(row->SkillName(), "Sweep");
    row->SetupFlickSkill(*skill, ComboCommandType::FlickBack);
    EXPECT_EQ(row->FlickSkillIcon(), ComboCommandType::FlickLeft) << "the skill's own command";
    EXPECT_EQ(row->CommandType(), ComboCommandType::FlickBack);
}

// A unit whose character has no special skill, or whose mount monster has no long-tap skill, shows no row for it: the
// list never keeps the row of the unit shown before, and never an empty row, while the description follows.
TEST(DungeonMenuPartySkillTest, ARowWithoutTheUnitsSkillIsHiddenNotLeftFromTheUnitBefore) {
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 5, "Name": "Storm"})");
    Store<PlayerSkillModel>(R"({"PlayerSkillId": 6, "Name": "Guard"})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 1, "ExtremeSkillId": 5})");
    Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 2})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "c1", "PlayableCharacterId": 1})");
    Store<UserCharacterModel>(R"({"UserCharacterId": "c2", "PlayableCharacterId": 2})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 5})");
    Store<MountMonsterModel>(R"({"MountMonsterId": 7, "LongTapSkillId": 6})");
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m1", "MountMonsterId": 5})");
    Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m2", "MountMonsterId": 7})");
    const std::vector<Ptr<UserPartyUnitModel>> party = {
        Record<UserPartyUnitModel>(R"({"No": 1, "UserCharacterId": "c1", "UserMountMonsterId": "m1"})"),
        Record<UserPartyUnitModel>(R"({"No": 2, "UserCharacterId": "c2", "UserMountMonsterId": "m2"})")};
    const auto view = Make<DungeonMenuPartySkillViewModel>();
    view->Setup(party, /*isSkillMode=*/true, 1);
    const Ptr<DungeonMenuUnitSkillViewModel>& list = view->UnitSkill();
    EXPECT_TRUE(list->ExSkillActivate());
    EXPECT_EQ(list->ExItem()->SkillName(), "Storm");
    EXPECT_FALSE(list->LongTapSkillActivate()) << "the first unit's mount monster has no long-tap skill";
    EXPECT_EQ(view->SkillDescription()->ShownName(), "Storm");

    view->SelectUnit(party[1]);
    EXPECT_FALSE(list->ExSkillActivate()) << "not the first unit's special skill";
    EXPECT_TRUE(list->LongTapSkillActivate());
    EXPECT_EQ(view->SkillDescription()->ShownName(), "");

    view->SelectUnit(party[0]);
    EXPECT_TRUE(list->ExSkillActivate());
    EXPECT_FALSE(list->LongTapSkillActivate()) << "not the second unit's long-tap skill";
}

} // namespace
} // namespace Velk
