/*
 * Plays the icon direction over three icon binders and checks when it asks for the text, the
 * motion and the end, and what the icons are bound to afterwards. The fixture's callbacks log a
 * name with the seconds since `start`, and Play resets `start` and runs the frames before a test
 * reads the log. Play does not empty the log, so a test that plays twice clears it in between.
 */
#include "outgame/units/training/SkillTrainingIconDirection.h"

#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Nivora::DataBinding::ContextBinder;

/// Three slot icons; a tenth of a second before the first, 0.3 s after each, text 0.5 s and motion 0.2 s after the
/// last, then 0.4 s more.
struct SkillTrainingIconDirectionTest : ::testing::Test {
    SkillTrainingIconDirectionTest() {
        const Handle<SceneObject> row = SceneObject::Create("row");
        direction = row->AddComponent<SkillTrainingIconDirection>();
        std::vector<Handle<ContextBinder>> binders;
        for (int index = 0; index < 3; ++index)
            binders.push_back(SceneObject::Create("icon", row->GetTransform())->AddComponent<ContextBinder>());
        // Binders and delays go in by field name through the type info, so a field renamed in the
        // component must be renamed here too.
        const TypeInfo& type = TypeOf<SkillTrainingIconDirection>();
        type.FindField("m_Binders")->Set(*direction, Value(binders));
        // The first element spells out std::pair to give the list its type; the bare braces after
        // it could not be deduced alone.
        for (const auto& [field, seconds] : {std::pair{"m_Delay", 0.1f},
                                             {"m_EffectInterval", 0.3f},
                                             {"m_TextDelay", 0.5f},
                                             {"m_MonsterMotionDelay", 0.2f},
                                             {"m_MonsterMotionWait", 0.4f}})
            type.FindField(field)->Set(*direction, Value(seconds));
        direction->OnRequestText.Add(direction, [this] { heard.emplace_back("text", Clock::Time() - start); });
        direction->OnRequestMonsterMotion.Add(direction,
                                              [this] { heard.emplace_back("motion", Clock::Time() - start); });
        direction->OnComplete.Add(direction, [this] { heard.emplace_back("complete", Clock::Time() - start); });
        this->binders = binders;
    }

    // Three seconds outlast the longest sequence here, which completes at 1.6 s.
    void Play(const Ptr<SkillTrainingIconDirection::Param>& param) {
        start = Clock::Time();
        direction->Play(param);
        RunSeconds(3);
    }
    // The size is asserted first because the loop indexes both lists; names must match by
    // position, times within 0.02 s.
    void ExpectHeard(const std::vector<std::pair<std::string, double>>& expected) const {
        ASSERT_EQ(heard.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index) {
            EXPECT_EQ(heard[index].first, expected[index].first) << index;
            EXPECT_NEAR(heard[index].second, expected[index].second, 0.02) << heard[index].first;
        }
    }

    Handle<SkillTrainingIconDirection> direction;
    std::vector<Handle<ContextBinder>> binders;
    double start = 0;
    std::vector<std::pair<std::string, double>> heard;
};

TEST_F(SkillTrainingIconDirectionTest, TheTextAndTheMotionFollowTheLastIconsWaitInTheOrderOfTheirDelays) {
    const auto param = Make<SkillTrainingIconDirection::Param>();
    param->Add(0, Record<PassiveSkillStatusModel>(R"({"Rarity": 3})"));
    param->Add(2, Record<PassiveSkillStatusModel>(R"({"Rarity": 4})"));
    // Motion comes at 0.7 + 0.2 = 0.9 s and text at 0.7 + 0.5 = 1.2 s. Completion waits for the
    // later of the two: 1.2 + 0.4 = 1.6 s. Slot 1 has no entry and adds no wait.
    Play(param);
    // 0.1 s, then 0.3 s after each of the two icons: the last wait ends at 0.7 s.
    ExpectHeard({{"motion", 0.9}, {"text", 1.2}, {"complete", 1.6}});
    const auto first = binders[0]->BoundContext().As<AbilitySummaryViewModel>();
    const auto third = binders[2]->BoundContext().As<AbilitySummaryViewModel>();
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->Rarity(), Rarity::Star3);
    EXPECT_EQ(third->Rarity(), Rarity::Star4);
    EXPECT_FALSE(binders[1]->BoundContext()) << "a slot that learned nothing is left alone";

    heard.clear();
    const auto again = Make<SkillTrainingIconDirection::Param>();
    again->Add(0, Record<PassiveSkillStatusModel>(R"({"Rarity": 5})"));
    Play(again);
    EXPECT_EQ(binders[0]->BoundContext().As<AbilitySummaryViewModel>(), first) << "the view model is reused";
    EXPECT_EQ(first->Rarity(), Rarity::Star5);
}

TEST_F(SkillTrainingIconDirectionTest, WithoutIconsOnlyTheDelaysPassAndEqualDelaysAskForTheTextFirst) {
    // Raised from 0.2 to equal the text's delay: both fall at 0.1 + 0.5 = 0.6 s, and the end at
    // 1.0 s.
    TypeOf<SkillTrainingIconDirection>().FindField("m_MonsterMotionDelay")->Set(*direction, Value(0.5f));
    Play(Make<SkillTrainingIconDirection::Param>());
    ExpectHeard({{"text", 0.6}, {"motion", 0.6}, {"complete", 1.0}});
}

} // namespace
} // namespace Velk
