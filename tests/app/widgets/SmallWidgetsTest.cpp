/*
 * Tests the smaller widgets one at a time, each on a page written out in the test: scrolling
 * lists, layouts, state buttons, toggles, dragging, binders and soft masks. A test shows its page,
 * acts by touch or by a call, lets frames or seconds pass where a widget needs them, and reads the
 * components back. Many expected numbers follow from the sizes in the page text, so a change to
 * one means working out the other again. Screen points count upwards from the bottom, with the
 * middle at 640, 360.
 */
#include "app/widgets/buttons/UIButtonInteractable.h"
#include "app/widgets/buttons/UISwitchStateButton.h"
#include "app/widgets/dropdown/EnumPopupMask.h"
#include "app/widgets/layouts/SoftMaskControllers.h"
#include "app/widgets/layouts/UIGridLayout.h"
#include "app/widgets/layouts/UILayoutSwitcher.h"
#include "app/widgets/scrolling/ScrollItemPool.h"
#include "app/widgets/scrolling/ScrollViewModel.h"
#include "app/widgets/scrolling/UIScrollViewBase.h"
#include "app/widgets/toggles/Switches.h"
#include "app/widgets/toggles/Tabs.h"
#include "app/widgets/toggles/UIToggleGroup.h"
#include "data/GameEnums.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {

namespace {

using namespace Testing;

constexpr Vector2 CENTER{640, 360};

// Gives the template a plain name that can be registered and then used in the page texts.
class LabelGrid : public UIScrollViewBase<Text> {};

VELK_REGISTER(LabelGrid) {}

// The list is 400 by 550 in the middle of the screen, so it covers 440 to 840 across and 85 to 635
// up. With four cells of 100 to a row, 101 entries take 26 rows, the last holding entry 100 alone.
TEST(UIScrollViewBaseTest, ShowsEveryItemInViewWhileScrollingAndResizing) {
    const auto grid = ShowPage(R"("/Cell": {"active": false, "RectTransform": {"size": 100}, "Text": {}},
        "/List": {"RectTransform": {"size": [400, 550]}, "HitArea": {}, "/Content": {"RectTransform": {"anchor": "TopEdge"}},
            "ScrollRect": {"content": "#Content"}, "LabelGrid": {"resource": "#Cell", "axis": "Vertical", "constraintCount": 4}})")
                          ->GetComponentInChildren<LabelGrid>();
    // Finds a label by where it is on the screen, not by its place in the pool, since pooled
    // labels change their entry while scrolling. The word none keeps a gap apart from a label with
    // an empty text.
    const auto textAt = [&](Vector2 point) {
        for (const Handle<Text>& label : grid->GetComponentsInChildren<Text>()) {
            if (label->GetRectTransform()->ContainsScreenPoint(point, nullptr)) {
                return label->GetText();
            }
        }
        return std::string("none");
    };
    // Both points lie 5 inside the list's left corners, within the first column.
    constexpr Vector2 TOP_LEFT{445, 630};
    constexpr Vector2 BOTTOM_LEFT{445, 90};
    grid->Init(101, [](int index, const Handle<Text>& label) {
        label->SetText(std::to_string(index));
        return true;
    });
    RunFrames(2);
    // Nine rows of four, far fewer than the 101 entries, so scrolling has to reuse them.
    EXPECT_EQ(grid->PoolItems().size(), 36u);
    // Moves the content up by 460. The point 5 below the top edge is then 465 down the content, in
    // the fifth row, whose first entry is 4 × 4 = 16.
    Drag({640, 100}, {640, 560}, 20);
    EXPECT_EQ(textAt(TOP_LEFT), "16");

    // The furthest the list can scroll: 26 rows of 100 less the 550 in view.
    grid->SetContentPosition(2050, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(textAt(BOTTOM_LEFT), "100");
    // The first of these shrinks the list while it is scrolled to its end, so it has to come back
    // to the top. Going from 2 to 10 checks that labels put away are brought out again, with no
    // more showing than there are entries.
    for (const int count : {3, 2, 10}) {
        grid->Refresh(count);
        RunSeconds(3);
        EXPECT_EQ(textAt(TOP_LEFT), "0") << count;
        EXPECT_EQ(std::ssize(grid->GetComponentsInChildren<Text>()), count);
    }

    ScrollItemPool<Text> pool(2);
    pool.SetPrefab(grid->GetComponentInChildren<Text>(), grid->ScrollContent());
    pool.Expand(3);
    // An item made in advance is inactive until it is put to use, so it does not show in the list.
    EXPECT_FALSE(pool[5]->GetSceneObject()->IsActiveSelf());
}

TEST(UIScrollViewBaseTest, ShowsItsBarWhileTheListMovesAndFadesItAfterARest) {
    const auto grid = ShowPage(R"("/Cell": {"active": false, "RectTransform": {"size": 100}, "Text": {}},
        "/List": {"RectTransform": {"size": [400, 550]}, "HitArea": {}, "/Content": {"RectTransform": {"anchor": "TopEdge"}},
            "/Bar": {"RectTransform": {"at": [190, 0], "size": [20, 550]}, "Scrollbar": {}},
            "ScrollRect": {"content": "#Content", "verticalScrollbar": "#Bar"},
            "LabelGrid": {"resource": "#Cell", "axis": "Vertical", "constraintCount": 4}})")
                          ->GetComponentInChildren<LabelGrid>();
    grid->Init(101, [](int, const Handle<Text>&) { return true; });
    // The page text gives the bar no CanvasGroup, so the widgets must have added one by the time
    // Init returns.
    const auto bar = grid->GetScrollRect()->VerticalScrollbar()->GetComponent<CanvasGroup>();
    EXPECT_EQ(bar->Alpha(), 1);
    // The bar rests for a second and then fades for another: still full at 0.9, partly faded at
    // 1.5 and gone by 2.5.
    RunSeconds(0.9);
    EXPECT_EQ(bar->Alpha(), 1);
    RunSeconds(0.6);
    EXPECT_GT(bar->Alpha(), 0) << "It fades over a second";
    EXPECT_LT(bar->Alpha(), 1);
    RunSeconds(1);
    EXPECT_EQ(bar->Alpha(), 0);

    Drag({640, 100}, {640, 400}, 20);
    EXPECT_EQ(bar->Alpha(), 1);
    grid->Refresh(0);
    // After 1.1 seconds an ordinary fade would have barely begun, so an alpha of 0 shows that the
    // empty list does not wait for it.
    RunSeconds(1.1);
    EXPECT_EQ(bar->Alpha(), 0) << "An empty list has no bar";
}

TEST(ScrollViewModelTest, FollowsItsModelUntilDisposed) {
    struct Bag : Object, IListChangedEvent<Bag> {
        int size = 2;
    };
    // CreateList is the one part a list's view model supplies here. The base calls it again when
    // the model raises onListChanged, and shows the result as the collection ScrollItem.
    struct BagViewModel : ScrollViewModel<VelkViewModel, Bag> {
        std::vector<Ptr<VelkViewModel>> CreateList(const Ptr<Bag>& bag) override {
            // Repeats one view model, so all entries are the same object; that is enough here, as
            // just their number is read.
            return std::vector(bag->size, Make<VelkViewModel>());
        }
    };
    const auto bag = Make<Bag>();
    const auto viewModel = Make<BagViewModel>();
    viewModel->Setup(bag);
    bag->size = 5;
    bag->onListChanged(bag);
    EXPECT_EQ(viewModel->GetCollection("ScrollItem")->Count(), 5);
    viewModel->Dispose();
    // The event tests as false once nobody listens, so Dispose has taken the view model off it.
    EXPECT_FALSE(bag->onListChanged);
}

TEST(UIGridLayoutTest, PlacesCellsAndReportsItsRangeOnce) {
    // The elements are 100 by 50 with gaps of 10 in three columns, seen through a view 50 high.
    const Handle<SceneObject> page = ShowPage(R"("/View": {"RectTransform": {"size": [320, 50]}, "UILayoutViewport": {},
        "/Grid": {"RectTransform": {}, "UIGridLayout": {"spacing": 10, "constraintCount": 3, "elementSize": [100, 50]}}})");
    const auto grid = page->GetComponentInChildren<UIGridLayout>();
    std::vector<std::pair<int, int>> ranges;
    page->GetComponentInChildren<UILayoutViewport>()->onChangeVisibleRange.Add(
        [&](int min, int max) { ranges.emplace_back(min, max); });
    grid->SetTotalElementCount(7);
    // Three columns and two gaps make 320. Seven elements need three rows, so the height is 3 × 50
    // + 2 × 10 = 170.
    EXPECT_EQ(grid->SizeDelta(), Vector2(320, 170));
    // Index 7 is one past the last element and still gets its place: third row, second column, so
    // 110 + 50 across and 120 + 25 down.
    EXPECT_EQ(grid->GetElementRect(7).Center(), Vector2(160, -145));
    // The view now covers 80 to 130 down the grid, which touches the rows at 60 to 110 and 120 to
    // 170. Those start at element 3, and the range ends at 6, the last there is. No frame has run
    // since the count was set, so the earlier position is never reported.
    grid->GetRectTransform()->SetAnchoredPosition({0, 80});
    // Several frames pass without another move, and the range must still be reported once.
    RunFrames(3);
    EXPECT_EQ(ranges, (decltype(ranges){{3, 6}}));
}

TEST(UILayoutViewportTest, WithoutALayoutItSaysSoOnceAndReportsNoRange) {
    ExpectError("UILayoutViewport has no layout among its children.");
    int errors = 0;
    // Subscribed before the page is shown, so an error raised while it is being built is counted
    // too.
    const auto counting = EngineLog::OnEntry().Subscribe(
        [&errors](const EngineLog::Entry& entry) { errors += entry.Level == EngineLog::Level::Error ? 1 : 0; });
    const Handle<SceneObject> page =
        ShowPage(R"("/View": {"RectTransform": {"size": [320, 50]}, "UILayoutViewport": {}, "/Plain": {}})");
    const auto viewport = page->GetComponentInChildren<UILayoutViewport>();
    int reports = 0;
    viewport->onChangeVisibleRange.Add([&reports](int, int) { ++reports; });
    RunFrames(5);
    // Even a forced refresh neither repeats the error nor reports a range.
    viewport->RefreshViewRange(/*isForce=*/true);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(reports, 0);
}

// TYPE_A takes the first entry of the inner list and TYPE_B the second.
TEST(UILayoutSwitcherTest, PlacesEachRectangleForTheChosenLayoutAndIgnoresNone) {
    const auto page =
        ShowPage(R"("/Stick": {"RectTransform": {}}, "UILayoutSwitcher": {"containers": [{"target": "#Stick",
        "containers": [{"anchoredPosition": [-300, -200]}, {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
            "anchoredPosition": [-40, 40], "localScale": [0.8, 0.8, 1]}]}]})");
    const auto switcher = page->GetComponent<UILayoutSwitcher>();
    const auto stick = RectTransform::Of(*page->Find("Stick"));
    switcher->TypeApplyAll(UILayout::TYPE_B);
    // NONE is no layout to apply: the current type and the rectangle stay as TYPE_B left them.
    switcher->TypeApplyAll(UILayout::NONE);
    EXPECT_EQ(switcher->CurrentType(), UILayout::TYPE_B);
    EXPECT_EQ(stick->AnchorMin(), Vector2(1, 0));
    EXPECT_EQ(stick->Pivot(), Vector2(1, 0));
    EXPECT_EQ(stick->AnchoredPosition(), Vector2(-40, 40));
    EXPECT_EQ(stick->LocalScale(), Vector3(0.8f, 0.8f, 1));
    // The first entry gives a position and nothing else. Its anchors and scale have to return to
    // their defaults, 0.5 and 1, instead of keeping what TYPE_B set.
    switcher->TypeApplyAll(UILayout::TYPE_A);
    EXPECT_EQ(stick->AnchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(stick->AnchoredPosition(), Vector2(-300, -200));
    EXPECT_EQ(stick->LocalScale(), Vector3::One());
}

TEST(ButtonsTest, AStateButtonCyclesAndCoversFollowTheButtonsOwnFlag) {
    const auto page = ShowPage(
        R"("/Cycle": {"RectTransform": {}, "Image": {}, "Button": {"onClick": [{"target": "#.:UISwitchStateButton", "method": "OnButtonClick"}]},
            "/Caption": {"Text": {}},
            "UISwitchStateButton": {"iconImage": "#.", "buttonText": "#Caption", "stateList": [{"stateText": "Off"},
                {"stateText": "Low", "stateTextColor": "#ff0"}, {"stateText": "High", "stateTextColor": "#f00"}]}},
        "/Buy": {"RectTransform": {"at": [0, -200]}, "Image": {}, "Button": {}, "/Price": {"Text": {}}, "/Lock": {"Image": {}},
            "UIButtonInteractableGroup": {"button": "#.:Button",
                "childTexts": [{"text": "#Price", "normalColor": "#fff", "disableColor": "#888"}]},
            "UIButtonInteractableCover": {"button": "#.:Button", "coverImage": "#Lock"}})");
    const auto cycle = page->Find("Cycle")->GetComponent<UISwitchStateButton>();
    std::vector<int> reported;
    // Set before Init, yet the list below holds just the two taps: choosing the starting state is
    // not reported as a click.
    cycle->SetOnButtonClickEvent([&](int index) { reported.push_back(index); });
    cycle->Init(1);
    const auto caption = page->Find("Cycle/Caption")->GetComponent<Text>();
    EXPECT_EQ(caption->GetText(), "Low");
    Tap(page->Find("Cycle"));
    Tap(page->Find("Cycle"));
    // Three states starting from 1: the first tap gives 2 and the second wraps round to 0.
    EXPECT_EQ(reported, (std::vector{2, 0}));
    EXPECT_EQ(caption->GetText(), "Off");

    const auto buy = page->Find("Buy")->GetComponent<Button>();
    const auto lock = page->Find("Buy/Lock")->GetComponent<Image>();
    RunFrames();
    EXPECT_FALSE(lock->IsEnabled());
    buy->SetInteractable(false);
    // The cover and the text colours watch the button's flag, so a frame has to run before they
    // show a change.
    RunFrames();
    EXPECT_TRUE(lock->IsEnabled());
    EXPECT_EQ(page->Find("Buy/Price")->GetComponent<Text>()->GetColor(), Color::Parse("#888"));
}

TEST(EnumPopupMaskTest, GoesByNamesAndListsTheEnabledValuesInTheirOrder) {
    EnumPopupMask<ComboCommandType> mask;
    // A new mask lists every value of the enum and enables none.
    EXPECT_EQ(mask.MaskList.size(), EnumValues<ComboCommandType>().size());
    EXPECT_TRUE(mask.GetEnableList().empty());
    // As stored by an older build, with another order and a name that has gone.
    mask.MaskList = {"FlickBack", "Slide", "Tap", "Tap"};
    // Flags belong to the names by position. FlickBack, Slide and the first Tap are on, and the
    // second Tap is off.
    mask.EnableContainer = {true, true, true, false};
    // Slide matches no value and is dropped, Tap appears once for its two entries, and the result
    // follows the enum's order, not the stored one.
    EXPECT_EQ(mask.GetEnableList(), (std::vector{ComboCommandType::Tap, ComboCommandType::FlickBack}));
    // A value that the stored list does not mention counts as off.
    EXPECT_FALSE(mask.IsEnable(ComboCommandType::LongTap));
}

TEST(UIToggleButtonGruopTest, StartsOnItsDefaultAndLocksTheChosenButton) {
    const auto page = ShowPage(
        R"("/Pages": {"UIActiveIndexSceneObject": {"targets": ["#P0", "#P1", "#P2"]}, "/P0": {}, "/P1": {}, "/P2": {}},
        "/Tabs": {"/B0": {"RectTransform": {"at": [-200, 0]}, "Image": {}, "Button": {}},
            "/B1": {"RectTransform": {"at": [0, 0]}, "Image": {}, "Button": {}},
            "/B2": {"RectTransform": {"at": [200, 0]}, "Image": {}, "Button": {}},
            "UIToggleButtonGruop": {"buttons": ["#B0:Button", "#B1:Button", "#B2:Button"], "deafultTabIndex": 1,
                "onToggle": [{"target": "#Pages:UIActiveIndexSceneObject", "method": "Set"}]}})");
    // Puts pages and buttons into one line, so a failure shows the whole state at once. A locked
    // button is one that is not interactable.
    const auto state = [&] {
        std::string text;
        for (const char* index : {"0", "1", "2"}) {
            text += page->Find(std::string("Pages/P") + index)->IsActiveSelf() ? "shown " : "hidden ";
            text += page->Find(std::string("Tabs/B") + index)->GetComponent<Button>()->Interactable() ? "open, "
                                                                                                      : "locked, ";
        }
        return text;
    };
    // Nothing has been tapped yet: the default index alone has shown its page through onToggle and
    // locked its button.
    EXPECT_EQ(state(), "hidden open, shown locked, hidden open, ");
    Tap(page->Find("Tabs/B2"));
    EXPECT_EQ(state(), "hidden open, hidden open, shown locked, ");
    Tap(page->Find("Tabs/B2"));
    EXPECT_EQ(state(), "hidden open, hidden open, shown locked, ");
}

TEST(UINewTabSelectorTest, ATapOnTheCurrentTabChangesNothing) {
    const Handle<SceneObject> page = ShowPage(R"("/A": {"RectTransform": {"at": [-100, 0]}, "Image": {}, "Button": {}},
        "/B": {"RectTransform": {"at": [100, 0]}, "Image": {}, "Button": {}}, "/PageA": {}, "/PageB": {},
        "UINewTabSelector": {"tabPairs": [{"tabButton": "#A", "body": "#PageA"}, {"tabButton": "#B", "body": "#PageB"}]})");
    int changes = 0;
    page->GetComponent<UINewTabSelector>()->CbChangeTabAction = [&](const TabPair&) { ++changes; };
    // A is current as the page opens, so the first tap does nothing, the first on B is the one
    // change, and the last repeats it.
    for (const char* tab : {"A", "B", "B"}) {
        Tap(page->Find(tab));
    }
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(page->Find("PageA")->IsActiveSelf());
    EXPECT_TRUE(page->Find("PageB")->IsActiveSelf());
}

TEST(UIDraggableTest, DragsACopyOnlyInTheThresholdsDirection) {
    // The upward threshold is 30 and, not being absolute, keeps its sign. The moves in this test
    // have no sideways part, so the 1000 is never reached.
    const Handle<SceneObject> page =
        ShowPage(R"("/Card": {"RectTransform": {}, "Image": {}, "UIDraggable": {"dragArea": "#Page",
        "dragStartThreshold": [1000, 30], "verticalThresholdAbsolute": false}})");
    FingerDown(CENTER);
    // Twice the threshold in length but downwards, so no drag starts and the card remains the
    // page's one child.
    FingerMove(CENTER - Vector2(0, 60));
    EXPECT_EQ(page->GetTransform()->ChildCount(), 1);
    FingerMove(CENTER + Vector2(0, 60));
    FingerMove(CENTER + Vector2(0, 90));
    // The copy is added to the drag area, which is the page, as its second child, and it follows
    // the finger past the point where the drag began.
    EXPECT_EQ(ScreenPointOf(page->GetTransform()->GetChild(1)), CENTER + Vector2(0, 90));
    FingerUp(CENTER);
    RunFrames();
    // The copy is gone a frame after the finger lifts, and the card itself remains.
    EXPECT_EQ(page->GetTransform()->ChildCount(), 1);
}

TEST(GameBindersTest, ConvertAndSet) {
    struct Model : VelkViewModel {
        Property<int> m_Level{this, "Level"};
        Property<Vector2> m_Place{this, "Place"};
    };
    // The converter passes levels from 1 up to but not including 5, and the button is interactable
    // within that range.
    const Handle<SceneObject> page = ShowPage(R"("ContextBinder": {},
        "/Up": {"RectTransform": {"at": [3, 4]}, "Image": {}, "Button": {}, "ButtonInteractableBinder": {"path": "Level"},
            "RangeToBoolConverter": {"_value": 1, "_comparativeType": "Gequal", "_value2": 5, "_comparativeType2": "Less"}},
        "/Count": {"RectTransform": {"at": [3, 4]}, "Text": {}, "LineBreakRuleBinder": {"path": "Level"}, "IntToStringConverter": {},
            "RectTransformPositionSetter": {"path": "Place", "enabled": false}})");
    const auto model = Make<Model>();
    page->GetComponent<ContextBinder>()->SetContext(model);
    // This value travels from the page to the model: the setter writes its object's position when
    // the context is set, even though it is disabled.
    EXPECT_EQ(model->m_Place.Get(), Vector2(3, 4));
    for (const auto& [level, isInRange] : {std::pair{1, true}, {4, true}, {5, false}, {-42, false}}) {
        model->m_Level.Set(level);
        EXPECT_EQ(page->GetComponentInChildren<Button>()->Interactable(), isInRange) << level;
        // The text must be the plain number, sign included, so the line break binder may add
        // nothing to it.
        EXPECT_EQ(page->GetComponentInChildren<Text>()->GetText(), std::to_string(level));
    }
}

TEST(SoftMaskTest, FadesOnlyTheChosenSidesAndSparesWhatIsNotMaskable) {
    OffScreen screen;
    StartScreens();
    // A black page sorted above the other canvases, so what is read beside the window is black.
    // The window covers 440 to 840 across, and its fill, 600 wide, reaches from 340 to 940.
    const Handle<SceneObject> page =
        ShowPage(R"("Canvas": {"overrideSorting": true, "sortingOrder": 30000}, "Image": {"color": "#000"},
        "/Window": {"RectTransform": {"size": 400}, "RectMask": {"softness": [100, 0]},
            "UIRectMaskSoftnessController": {"applyLeft": false}, "/Fill": {"RectTransform": {"size": 600}, "Image": {}}})");
    // Takes a new picture at each call, so a change made between two readings is seen.
    const auto brightnessAt = [&](int x) { return screen.Capture().At(x, 360).r; };
    EXPECT_EQ(brightnessAt(435), 0);
    // Only 5 inside the left edge and already at full brightness, as that side's fade is off. The
    // same distance inside the right edge lies in the 100 wide fade and stays dark.
    EXPECT_EQ(brightnessAt(445), 255);
    EXPECT_LT(brightnessAt(835), 100);
    page->Find("Window/Fill")->GetComponent<Graphic>()->SetMaskable(false);
    // Outside the window, but the fill reaches this far and is no longer cut off.
    EXPECT_EQ(brightnessAt(435), 255);

    page->SetActive(false);
    // The shared default material has to keep its own shader after a masked page has been shown
    // and put away.
    EXPECT_EQ(Material::DefaultUi()->GetShader(), Shader::Find("UI/Default"));
}

} // namespace

} // namespace Velk
