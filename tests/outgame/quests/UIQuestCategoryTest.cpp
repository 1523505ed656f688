#include "outgame/quests/rank/UIQuestCategory.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(UIQuestCategory, ShowsTheTargetOfTheValueCountedFromOneTheFirstBelowOneAndNoneBeyond) {
    const Handle<SceneObject> page = ShowPage(R"("UIQuestCategory": {"targets": ["#A", "#B", "#C"]},
        "/A": {}, "/B": {"active": false}, "/C": {"active": false})");
    const Handle<UIQuestCategory> category = page->GetComponent<UIQuestCategory>();
    ASSERT_TRUE(category);
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"A", "B", "C"})
            names += page->Find(name)->IsActiveSelf() ? name : "-";
        return names;
    };
    struct Case {
        int value;
        const char* shown;
    };
    for (const Case& each : {Case{2, "-B-"}, Case{3, "--C"}, Case{1, "A--"}, Case{0, "A--"}, Case{-4, "A--"},
                             Case{4, "---"}, Case{99, "---"}}) {
        category->Set(each.value);
        EXPECT_EQ(shown(), each.shown) << each.value;
    }
    EXPECT_EQ(UIQuestCategory::ConvertIndex(QuestClearAction::None), 0);
    EXPECT_EQ(UIQuestCategory::ConvertIndex(QuestClearAction::DefeatBoss), 0);
    EXPECT_EQ(UIQuestCategory::ConvertIndex(QuestClearAction::DefeatEnemies), 3);
}

} // namespace
} // namespace Velk
