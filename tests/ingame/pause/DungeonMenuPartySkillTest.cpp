#include "ingame/pause/DungeonMenuPartySkill.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/monsters/OptionMonsterModel.h"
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

} // namespace
} // namespace Velk
