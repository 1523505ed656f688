/*
 * Compares two accounts of a companion's skill for the test server's sample player: the lines that
 * the limit-break screen works out for a step, and the skill's own status record at that step. The
 * test signs in, loads the companion and skill tables, sets the upgrade rules, then requests the
 * upgrade info and wraps the answer in an UpgradeOptionMonsterDataContainer. The rest walks the
 * player's companions step by step.
 */
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "net/endpoints/farm/FarmApis.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "support/engine/Frames.h"
#include "support/game/PlainRequester.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// The limit-break screen tells what each step does to a companion's skill; the skill's status at that step is what the
// companion fights with. The sample's two must agree at every step, or the screen promises what battle never gives.
TEST(SampleCompanionSkillsTest, EveryLimitBreakStepHasTheCooldownAndChargeThatTheLimitBreakScreenShows) {
    TestServer server;
    server.SetStartState("veteran");
    StartScreens();
    SignInNewPlayer();
    LoadMasterData({FixedDataType::OptionMonster, FixedDataType::OptionMonsterSkill});
    // The rules of the limit break, as the sample's boot data has them.
    Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(
        R"({"MaxLimitBreakStep": 4, "SubtractionOperatorUpgradeCategories": [10]})"));
    PlainRequester requester;
    const auto answer = requester.ApiRequest(Make<MenuUpgradeInfoApi>());
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return answer->Completed();
    }));
    ASSERT_TRUE(answer->GetValue());
    const auto container = Make<UpgradeOptionMonsterDataContainer>(answer->GetValue());
    ASSERT_FALSE(container->UserOptionMonster().empty()) << "the veteran owns companions";
    // Counts the comparisons made, since steps without lines are passed over and a sample with
    // none would otherwise pass unnoticed.
    int checkedLines = 0;
    for (const Ptr<UpgradeOptionMonsterInfo>& entry : container->UserOptionMonster()) {
        const Ptr<OptionMonsterSkillModel> skill = entry->Model()->OptionMonster()->OptionMonsterSkill();
        ASSERT_TRUE(skill);
        // Status 0 is the skill before a limit break, so it has to equal the skill's base values.
        const Ptr<OptionMonsterSkillStatusModel> first = skill->SkillStatus(0);
        ASSERT_TRUE(first) << skill->Name;
        EXPECT_EQ(first->CoolTime, skill->BaseCoolTime) << skill->Name;
        EXPECT_EQ(first->MaxCharge, skill->BaseMaxCharge) << skill->Name;
        const std::vector<const OptionMonsterSkillItems*> steps =
            container->CreateOptionMonsterUpgradeController(entry)->GetSkillItems();
        ASSERT_EQ(std::ssize(steps), container->Calculator()->MaxLimitBreakStep());
        // Steps count from 1, with status 0 as the start, while the list of lines begins with step
        // 1 at index 0. Step 3 is thus status 3 and entry 2.
        for (int32_t step = 1; step <= std::ssize(steps); ++step) {
            const Ptr<OptionMonsterSkillStatusModel> status = skill->SkillStatus(step);
            ASSERT_TRUE(status) << skill->Name << " at step " << step;
            // A null entry is a step with no lines to compare; the status for it still has to
            // exist, which is why that is asserted first.
            if (!steps[step - 1])
                continue;
            // Lines of other categories are passed over, as the status is compared for cool time
            // and charge alone.
            for (const Ptr<UpgradeOptionMonsterDetail>& line : *steps[step - 1]) {
                if (line->Category == OptionMonsterSkillUpgradeCategory::CoolTime) {
                    EXPECT_EQ(line->NextValue(), status->CoolTime) << skill->Name << " at step " << step;
                    ++checkedLines;
                } else if (line->Category == OptionMonsterSkillUpgradeCategory::Charge) {
                    EXPECT_EQ(line->NextValue(), status->MaxCharge) << skill->Name << " at step " << step;
                    ++checkedLines;
                }
            }
        }
    }
    EXPECT_GT(checkedLines, 0) << "the sample's steps change the cooldown";
}

} // namespace
} // namespace Velk
