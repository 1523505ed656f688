/*
 * Exercises tab groups, page dots, page controllers, property triggers and the render texture
 * helper at their limits: an index past the end, a repeated tap or value, a listener that has been
 * disposed. Most tests describe a small page in text, where a key with a slash adds a child and a
 * value with a hash refers to an object, then tap it or call its components. The expected counts
 * matter as much as the states, since they show that a repeated value raises nothing.
 */
#include "app/binding/EngineEventPropertyTriggers.h"
#include "app/binding/VelkViewModel.h"
#include "app/systemui/UIManager.h"
#include "app/utility/rendering/UIHelper.h"
#include "app/widgets/paging/Pagers.h"
#include "app/widgets/toggles/TabGroups.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/window/Screen.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Counts what a trigger raises.
class TriggerCounter : public Component {
public:
    void Count() { ++count; }
    int count = 0;
};

// The page texts below name Count as the method to call, so it has to be registered by name as
// well as declared.
VELK_REGISTER(TriggerCounter) {
    VELK_METHODS(Count);
}

// Choosing a tab moves its button from Bar to Front, and the one chosen before moves back out.
TEST(UITabGroupControllerTest, AnIndexBeyondTheTabsTurnsThemAllOffAndKeepsTheSelection) {
    const Handle<SceneObject> page = ShowPage(R"("UITabGroupController": {"tabs": ["#Bar/A", "#Bar/B"],
        "selectionTabsRoot": "#Front", "nonSelectionTabsRoot": "#Bar"},
        "/Bar": {"RectTransform": {}, "/A": "UI/New/OutGameCommon/TabButton", "/B": "UI/New/OutGameCommon/TabButton"},
        "/Front": {"RectTransform": {}})");
    const auto controller = page->GetComponent<UITabGroupController>();
    // Looks under Front only, so a button that is not there reads as off.
    const auto isOn = [&](const char* tab) {
        const Handle<SceneObject> button = page->Find(std::string("Front/") + tab);
        return button ? button->GetComponent<UIToggleImage>()->IsOn() : false;
    };
    EXPECT_TRUE(isOn("A"));
    controller->SelectTab(1);
    EXPECT_TRUE(isOn("B"));
    EXPECT_FALSE(page->Find("Front/A"));
    // There are two tabs, so 5 matches neither: Front is emptied, yet the index keeps the last
    // valid choice, 1.
    controller->SelectTab(5);
    EXPECT_EQ(page->Find("Front")->Children().size(), 0u);
    EXPECT_EQ(controller->SelectionIndex(), 1);
}

TEST(UITabSelectorTest, WithoutCanvasGroupsOnlyTheChosenTabIsOutOfReach) {
    const Handle<SceneObject> page = ShowPage(R"("/A": {"RectTransform": {"at": [-100, 0]}, "Image": {}, "Button": {}},
        "/B": {"RectTransform": {"at": [100, 0]}, "Image": {}, "Button": {}}, "/PageA": {}, "/PageB": {},
        "UITabSelector": {"isTabButtonChange": true,
            "tabPairs": [{"tabButton": "#A", "body": "#PageA"}, {"tabButton": "#B", "body": "#PageB"}]})");
    // The order makes each tap land on a tab that is not chosen. The second B works only if
    // choosing A made B's button interactable again.
    for (const char* tab : {"B", "A", "B"}) {
        Tap(page->Find(tab));
        EXPECT_TRUE(page->Find(std::string("Page") + tab)->IsActiveSelf()) << tab;
        EXPECT_FALSE(page->Find(tab)->GetComponent<Button>()->Interactable()) << tab;
    }
}

TEST(UIPageDotListTest, ShowsACentredRowOfTheDotsAskedFor) {
    const Handle<SceneObject> page = ShowPage(R"("/Dots": {"RectTransform": {"size": 0},
        "UIPageDotList": {"baseDot": "#Dots/Dot"}, "/Dot": "UI/New/OutGameCommon/PageDot"})");
    // The search takes in inactive objects, because the list may be switched off, as it is below
    // for a single page.
    const auto dots = page->GetComponentInChildren<UIPageDotList>(Inactive::Include);
    // Reads the positions in child order, so the result tells both how many dots there are and how
    // they are spaced.
    const auto shown = [&] {
        std::vector<float> xs;
        for (const auto& dot : dots->GetComponentsInChildren<UIPageDot>())
            xs.push_back(dot->GetTransform()->LocalPosition().x);
        return xs;
    };
    // A single page needs no dots, so the list turns its own object off.
    dots->CreateList(1);
    EXPECT_FALSE(dots->GetSceneObject()->IsActiveSelf());
    // Dots stand 50 apart around the middle: five run from -2 × 50 to 2 × 50. Asking for three
    // afterwards has to drop two and centre the row again.
    dots->CreateList(5);
    EXPECT_EQ(shown(), (std::vector<float>{-100, -50, 0, 50, 100}));
    dots->CreateList(3);
    EXPECT_EQ(shown(), (std::vector<float>{-50, 0, 50}));

    // Past the end of three dots, so the selection stops at the last, index 2. The three steps
    // back then give 1, 0 and 0.
    dots->Select(7);
    EXPECT_EQ(dots->CurrentIndex(), 2);
    const auto selected = dots->GetComponentsInChildren<UIPageDot>()[2]->GetSceneObject()->Find("Selected");
    EXPECT_TRUE(selected->GetComponent<Image>()->IsEnabled());
    dots->Prev();
    dots->Prev();
    dots->Prev();
    EXPECT_EQ(dots->CurrentIndex(), 0);

    dots->DestroyList();
    // The destroyed dots get a frame to go before the row is read.
    RunFrames(1);
    EXPECT_TRUE(shown().empty());
}

TEST(UIPageControllerTest, IgnoresClicksBeyondItsBounds) {
    // Pages 0 to 2, starting on the last, so the first click on next already goes beyond the
    // bounds.
    const auto pages = Make<UIPageController>(2, 0, 2);
    int changes = 0;
    int nexts = 0;
    pages->OnChangePageIndex.Add([&](const Ptr<UIPageController>&) { ++changes; });
    pages->OnClickNextAction.Add([&] { ++nexts; });
    pages->OnClickNext();
    // Neither counter can fall below zero, so a sum of zero means that both are zero.
    EXPECT_EQ(changes + nexts, 0);
    EXPECT_TRUE(pages->IsPageMax());
    // Setting the index it already has is no change and raises nothing.
    pages->SetPageIndex(2);
    EXPECT_EQ(changes, 0);
    pages->OnClickPrev();
    EXPECT_EQ(pages->PageIndex(), 1);
    EXPECT_EQ(changes, 1);

    const auto viewModel = Make<UIPagerViewModel>();
    viewModel->Setup(pages);
    pages->SetPageIndex(0);
    EXPECT_EQ(viewModel->Index(), 0);
    viewModel->Dispose();
    // Page 2 is within bounds and the controller does move there. The view model still says 0
    // because Dispose ended its listening.
    pages->SetPageIndex(2);
    EXPECT_EQ(viewModel->Index(), 0);
}

TEST(EngineEventPropertyTriggerTest, ACountdownFiresOnceWhenItReachesZero) {
    struct Countdown : VelkViewModel {
        Property<TimeSpan> m_Remaining{this, "Remaining", TimeSpan::FromSeconds(5)};
        Property<int> m_Level{this, "Level", 1};
    };
    // Three triggers with a counter each: Zero keeps the default of firing at zero only, Every
    // turns that off, and Any listens to Level whatever its type.
    const Handle<SceneObject> page = ShowPage(R"("ContextBinder": {}, "TriggerCounter": {},
        "/Zero": {"TriggerCounter": {}, "EngineEventPropertyTriggerTimeSpan": {"path": "Remaining",
            "registerEvent": [{"target": "#Zero:TriggerCounter", "method": "Count"}]}},
        "/Every": {"TriggerCounter": {}, "EngineEventPropertyTriggerTimeSpan": {"path": "Remaining", "isZeroOnly": false,
            "registerEvent": [{"target": "#Every:TriggerCounter", "method": "Count"}]}},
        "/Any": {"TriggerCounter": {}, "EngineEventPropertyTrigger<void>": {"path": "Level",
            "registerEvent": [{"target": "#Any:TriggerCounter", "method": "Count"}]}})");
    const auto countdown = Make<Countdown>();
    // Binding counts as a first value, so Every and Any have fired once before anything is set.
    page->GetComponent<ContextBinder>()->SetContext(countdown);
    // Every counts 5, 1, 0, 3 and 0, the repeated zero being no change, which makes five. Zero
    // fires on the first 0 and again on the 0 after 3, which makes two.
    for (const double seconds : {1.0, 0.0, 0.0, 3.0, 0.0})
        countdown->m_Remaining.Set(TimeSpan::FromSeconds(seconds));
    countdown->m_Level.Set(2);
    EXPECT_EQ(page->Find("Zero")->GetComponent<TriggerCounter>()->count, 2);
    EXPECT_EQ(page->Find("Every")->GetComponent<TriggerCounter>()->count, 5);
    EXPECT_EQ(page->Find("Any")->GetComponent<TriggerCounter>()->count, 2);
}

TEST(UIHelperTest, TheRenderTextureTakesTheScreensShape) {
    OffScreen screen;
    StartScreens();
    // The expected sizes below are worked out from this reference of 1920 by 1080.
    UIManager::I()->SceneUIRoot()->GetComponentInParent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
    // Screen size, then expected texture size. A wider screen keeps the height of 1080 and takes
    // more width; a narrower one keeps the width of 1920 and grows in height, so 1440 by 1080
    // gives 1920 × 1080 / 1440 = 1440.
    const std::tuple<int, int, int, int> cases[] = {
        {2400, 1080, 2400, 1080}, {1440, 1080, 1920, 1440}, {1920, 1080, 1920, 1080}};
    for (const auto& [screenWidth, screenHeight, width, height] : cases) {
        // Starts from the current metrics, so that nothing but the size changes between cases.
        Screen::Metrics metrics = Screen::GetMetrics();
        metrics.size = {screenWidth, screenHeight};
        Screen::SetMetrics(metrics);
        const Ptr<RenderTexture> texture = UIHelper::CreateRenderTexture();
        EXPECT_EQ(texture->Width(), width) << screenWidth;
        EXPECT_EQ(texture->Height(), height) << screenWidth;
        EXPECT_TRUE(texture->HasDepth());
    }
}

} // namespace
} // namespace Velk
