/*
 * Checks two small quest widgets on pages written inline as JSON. The category test drives one
 * widget through a run of values and reads which targets are active after each, so a case starts
 * from whatever the previous one left on. The list item test builds a fresh page per case, because
 * Setup changes the colour and button state that the next case would otherwise inherit.
 */
#include "outgame/quests/rank/UIQuestCategory.h"
#include "outgame/quests/rank/UIQuestContent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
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
    // Writes a letter for an active node and a dash for an inactive one, so one comparison covers
    // both what shows and what is hidden.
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
    // The order counts: going from 2 to 3 must switch B off as well as C on, and 4, the first
    // value past the three targets, must hide the A that -4 left showing.
    for (const Case& each : {Case{2, "-B-"}, Case{3, "--C"}, Case{1, "A--"}, Case{0, "A--"}, Case{-4, "A--"},
                             Case{4, "---"}, Case{99, "---"}}) {
        category->Set(each.value);
        EXPECT_EQ(shown(), each.shown) << each.value;
    }
    // By the cases above, Set shows the first target for a 0 and the third for a 3.
    EXPECT_EQ(UIQuestCategory::ConvertIndex(QuestClearAction::None), 0);
    EXPECT_EQ(UIQuestCategory::ConvertIndex(QuestClearAction::DefeatBoss), 0);
    EXPECT_EQ(UIQuestCategory::ConvertIndex(QuestClearAction::DefeatEnemies), 3);
}

TEST(UIQuestContentMapEventListItem, AnEventWithoutTextLeadsNowhereAndACompletedOneTakesItsColour) {
    struct Case {
        const char* text;
        bool isCompleted;
        bool navigable;
        bool recoloured;
    };
    // All four combinations are covered: the text alone decides whether the button works, and
    // completion alone decides the colour.
    for (const Case& each : {Case{"Find the shrine", false, true, false}, Case{"Find the shrine", true, true, true},
                             Case{"", false, false, false}, Case{"", true, false, true}}) {
        const Handle<SceneObject> page = ShowPage(R"("/Item": {"UIQuestContentMapEventListItem": {
                "textMapEvent": "#Item/Text", "buttonNavi": "#Item/Navi", "completedColor": "#808080ff"},
            "/Text": {"Text": {"color": "#ffffffff"}}, "/Navi": {"Image": {}, "Button": {}}})");
        const Handle<UIQuestContentMapEventListItem> item =
            page->Find("Item")->GetComponent<UIQuestContentMapEventListItem>();
        ASSERT_TRUE(item);
        int clicks = 0;
        item->onClickNavi.Add(item.Get(), [&] { ++clicks; });
        item->Setup(each.text, each.isCompleted);
        const Handle<Text> text = page->Find("Item/Text")->GetComponent<Text>();
        EXPECT_EQ(text->GetText(), each.text);
        EXPECT_EQ(page->Find("Item/Navi")->GetComponent<Button>()->Interactable(), each.navigable) << each.text;
        EXPECT_EQ(text->GetColor() != Color(1, 1, 1, 1), each.recoloured) << each.text << each.isCompleted;
        // Calls the handler directly instead of tapping, so the listener is reached once even
        // where the button is not interactable.
        item->OnClickNavi();
        EXPECT_EQ(clicks, 1);
    }
}

} // namespace
} // namespace Velk
