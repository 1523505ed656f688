/*
 * Checks the quest goal panel from its text formatting up to its drawn layout. The first tests
 * call the static formatters directly; the fixture then puts the HUD's layout on a page and feeds
 * it stages, an optional destination and a player transform. Setup decides whether the panel shows
 * at all, frames refresh the distance, and taps and hide holds change its visibility afterwards.
 * The last test draws a counted goal and compares the rectangles of its parts.
 */
#include "ingame/hud/UIQuestGoal.h"

#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(UIQuestGoalTexts, TimeShowsMinutesWithinTheHourAndWholeSeconds) {
    // Seconds are cut, not rounded, so 59.9 gives 59. Minutes wrap at the hour: 3725 s is 62 min 5
    // s, and 62 mod 60 leaves 02. Negative time reads as zero. The separator is the full-width
    // colon U+FF1A, not the ASCII one.
    const std::vector<std::pair<float, std::string>> cases{
        {0, "00\uFF1A00"}, {59.9f, "00\uFF1A59"}, {61, "01\uFF1A01"}, {3725, "02\uFF1A05"}, {-3, "00\uFF1A00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UIQuestGoal::TimeLimitText(seconds), text) << seconds;
}

TEST(UIQuestGoalTexts, DistanceShowsWholeMetres) {
    // The argument is a squared distance: the root of 166 is about 12.88, which is cut to 12.
    EXPECT_EQ(UIQuestGoal::DistanceText(166), "12<size=18>m</size>") << "12.9 m";
    EXPECT_EQ(UIQuestGoal::DistanceText(0), "0<size=18>m</size>");
}

/// The HUD's own quest goal layout, on a page.
struct QuestGoalPanel : testing::Test {
    QuestGoalPanel() {
        StartScreens();
        // The slot fills the page, and the layout is instantiated under the page's transform so
        // that its rectangles have a parent to be laid out in.
        const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
        layout = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIQuestGoal")),
                             page->GetTransform());
        goal = layout->GetComponent<UIQuestGoal>();
    }
    // The defaults describe a quest whose goal is shown, so a test names just the property that
    // should make a difference.
    static Ptr<QuestStageModel> Stage(QuestClearAction action, QuestType type = QuestType::RankQuest, int32_t id = 1) {
        const auto stage = Make<QuestStageModel>();
        stage->ClearAction = action;
        stage->QuestType = type;
        stage->QuestId = id;
        stage->ClearCondition = "Defeat the boss (SAMPLE)";
        return stage;
    }
    // Gives an empty handle for a path that is not in the layout; callers that follow the result
    // at once, such as TextOf, need a path that exists.
    Handle<SceneObject> Part(std::string_view path) const {
        const Handle<Transform> found = layout->GetTransform()->Find(path);
        return found ? found->GetSceneObject() : nullptr;
    }
    std::string TextOf(std::string_view path) const { return Part(path)->GetComponent<Text>()->GetText(); }

    Handle<SceneObject> layout;
    Handle<UIQuestGoal> goal;
};

TEST_F(QuestGoalPanel, RankingPrologueDefenceAndConditionlessQuestsShowNoGoal) {
    ASSERT_TRUE(goal);
    // Each entry has one reason to hide the goal: no stage, a ranking quest, the prologue's id, a
    // defence action, or no clear action. The other properties keep the defaults of a visible
    // goal.
    const std::vector<Ptr<QuestStageModel>> hidden{
        nullptr, Stage(QuestClearAction::DefeatBoss, QuestType::RankingQuest),
        Stage(QuestClearAction::DefeatBoss, QuestType::RankQuest, UIQuestGoal::PROLOGUE_QUEST_ID),
        Stage(QuestClearAction::Defense), Stage(QuestClearAction::None)};
    for (const Ptr<QuestStageModel>& stage : hidden) {
        // A visible goal is set up before each hidden case; otherwise the panel left inactive by
        // the previous case would make the check pass by itself.
        goal->Setup(Stage(QuestClearAction::DefeatBoss), std::nullopt);
        ASSERT_TRUE(layout->IsActiveSelf());
        goal->Setup(stage, std::nullopt);
        EXPECT_FALSE(layout->IsActiveSelf());
    }
}

TEST_F(QuestGoalPanel, ShowsTheConditionAndTheDistanceAndFoldsByTaps) {
    const Handle<Transform> player = SceneObject::Create("Player")->GetTransform();
    // The distance is measured from this transform to the destination given to Setup, so a player
    // is supplied before the text is read.
    goal->OnUpdateCurrentPlayer(player);
    goal->Setup(Stage(QuestClearAction::ReachDestination), Vector3{12.9f, 0, 0});
    RunFrames(2);
    EXPECT_EQ(TextOf("Panel/Body/Condition"), "Defeat the boss (SAMPLE)");
    EXPECT_EQ(TextOf("Panel/Body/Destination/Distance"), "12<size=18>m</size>");
    EXPECT_FALSE(Part("Panel/Body/Count")->IsActiveSelf()) << "only counted quests show a count";
    EXPECT_FALSE(Part("Panel/Body/TimeLimit")->IsActiveSelf()) << "no time limit";

    // The player is now 20 + 12.9 = 32.9 m away, shown as 32. Setup is not called again, so the
    // text must be refreshed by the frame.
    player->SetPosition({-20, 0, 0});
    RunFrames(1);
    EXPECT_EQ(TextOf("Panel/Body/Destination/Distance"), "32<size=18>m</size>");

    EXPECT_EQ(goal->State(), UIQuestGoal::WindowState::Open);
    // The state changes within the call while the body fades over time, hence the half second
    // before its alpha is read.
    goal->OnTap();
    EXPECT_EQ(goal->State(), UIQuestGoal::WindowState::Close);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Part("Panel/Body")->GetComponent<CanvasGroup>()->Alpha(), 0);
    goal->OnTap();
    EXPECT_EQ(goal->State(), UIQuestGoal::WindowState::Open);
}

TEST_F(QuestGoalPanel, HoldsHideItUntilTheLastIsReleased) {
    goal->Setup(Stage(QuestClearAction::DefeatBoss), std::nullopt);
    const Handle<CanvasGroup> panel = Part("Panel")->GetComponent<CanvasGroup>();
    // Holds are counted: two registrations need two releases, so the first release leaves the
    // alpha at 0. No frames run in between, which means the alpha is set at once and not faded.
    goal->RegisterHide();
    goal->RegisterHide();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
    goal->UnRegisterHide();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
    goal->UnRegisterHide();
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    goal->Hide();
    goal->Show();
    EXPECT_TRUE(goal->IsShown());
}

TEST(UIQuestGoalDrawn, ACountedGoalShowsItsConditionCountAndDistanceInsideThePanel) {
    OffScreen screen;
    StartScreens();
    const Handle<SceneObject> page = ShowPage(R"("/Slot": {"RectTransform": {"anchor": "Fill"}})");
    const Handle<SceneObject> layout = Instantiate(
        Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIQuestGoal")), page->GetTransform());
    const Handle<UIQuestGoal> goal = layout->GetComponent<UIQuestGoal>();
    const auto stage = Make<QuestStageModel>();
    stage->ClearAction = QuestClearAction::DefeatEnemies;
    stage->QuestType = QuestType::RankQuest;
    stage->ClearCondition = "Defeat 3 enemies";
    goal->OnUpdateCurrentPlayer(SceneObject::Create("Player")->GetTransform());
    goal->Setup(stage, Vector3{0, 0, 42});
    RunSeconds(1);
    screen.Screenshot("quest-goal");

    const Handle<RectTransform> panel =
        layout->GetTransform()->Find("Panel")->GetSceneObject()->GetComponent<RectTransform>();
    // Measures a part in the panel's own space, so rectangles of parts with different parents can
    // be compared directly.
    const auto bounds = [&](std::string_view path) {
        return layout->GetTransform()->Find(path)->GetSceneObject()->GetComponent<RectTransform>()->BoundsIn(*panel);
    };
    // The union of two rectangles equals the outer one exactly when the inner one adds nothing to
    // it; shared edges therefore count as inside.
    const auto inside = [](Rect inner, Rect outer) { return inner.Union(outer) == outer; };
    const Rect body = bounds("Panel/Body");
    EXPECT_FALSE(bounds("Panel/Title").Overlaps(body)) << "the body lies below the title";
    for (const std::string_view part : {"Panel/Body/Condition", "Panel/Body/Count", "Panel/Body/Destination"})
        EXPECT_TRUE(inside(bounds(part), body)) << part;
    EXPECT_FALSE(bounds("Panel/Body/Condition").Overlaps(bounds("Panel/Body/Count")));
    // The three pieces are compared by their horizontal edges, and touching is allowed, so the
    // check concerns their order and not the gaps between them.
    const Rect current = bounds("Panel/Body/Count/Current");
    const Rect slash = bounds("Panel/Body/Count/Slash");
    const Rect target = bounds("Panel/Body/Count/Target");
    EXPECT_TRUE(current.Max().x <= slash.Min().x && slash.Max().x <= target.Min().x)
        << "the count reads current / target";
}

} // namespace
} // namespace Velk
