/*
 * Shows one page of menu widgets off screen and drives it with taps, drags and direct calls, once
 * for each language. SetUp loads the page, binds it to a view model and gives its pager a
 * controller, so a test can act on the screen and read the model, or set the model and read the
 * screen. Objects are looked up by path from the page's root, and the helpers turn what is shown
 * into names, texts and sound ids to compare. The paged list starts unfilled: a test has to call
 * FillBag before it reads slots.
 */
#include "app/binding/VelkViewModel.h"
#include "app/widgets/buttons/UILockableButton.h"
#include "app/widgets/buttons/UISelectableButton.h"
#include "app/widgets/gauges/StatusGauges.h"
#include "app/widgets/paging/Pagers.h"
#include "app/widgets/paging/UIListItemFixedScroll.h"
#include "app/widgets/toggles/TabGroups.h"
#include "assets/ui/ColorSets.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/header/UIHeader.h"
#include "presentation/sound/library/objects/SoundObject.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "text/TextHolder.h"

#include <gtest/gtest.h>

namespace Velk {

/// Writes each entry's index under its slot, for the paged list of the page.
class NumberedSlots : public Component, public IUIListItemScrollSetup {
public:
    // The item needs a child called Count with a Text on it, as neither lookup is checked.
    // SlotNumbers reads the same text back, which ties a displayed item to the entry it was last
    // given.
    void OnUpdate(int index, const Handle<SceneObject>& item) override {
        item->Find("Count")->GetComponent<Text>()->SetText(std::to_string(index));
        ++updates;
    }

    // Never set back to zero, so a test compares it with a value taken just before the step it
    // measures.
    int updates = 0;
};

VELK_REGISTER(NumberedSlots) {}

namespace {

using namespace Testing;

// The quoted names are what the page's bindings refer to. The pager's view model exists from the
// start, because SetUp calls Setup on it before the page has a context. Level starts true, so its
// option is already checked when the page opens.
struct PageViewModel : VelkViewModel {
    Property<int> m_Tab{this, "Tab", 0};
    Property<Ptr<UIPagerViewModel>> m_Pager{this, "Pager", Make<UIPagerViewModel>()};
    Property<bool> m_Newest{this, "Newest", false};
    Property<bool> m_Level{this, "Level", true};
};

/// The page of the menus' widgets, bound to its view model, with a five-page controller on its pager.
class OutGameWidgetsTest : public ::testing::TestWithParam<Multilingual::Language>, protected SoundStage {
protected:
    // The order matters: screens and assets are started before the page is loaded from them, and
    // the view model is complete before it becomes the page's context. The first binding then
    // finds the pager on its controller's page.
    void SetUp() override {
        StartScreens(GetParam());
        StartAssets();
        // One effect for each of the two ids that the option buttons are expected to play, so that
        // a click leaves a sound object for TakePlayedIds to find.
        for (const int32_t id : {SE_ID::SELECTABLE_SWITCH_ON_FROM_OFF, SE_ID::SELECTABLE_SWITCH_OFF_FROM_ON})
            AddEffect(id, 0.25f, 0.1);
        page = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/OutGameWidgetPage")));
        slots = page->AddComponent<NumberedSlots>();
        viewModel->m_Pager.Get()->Setup(pages);
        page->GetComponent<ContextBinder>()->SetContext(viewModel);
        // Gives the new page two frames to settle before the first tap or reading.
        RunFrames(2);
    }

    Handle<SceneObject> Find(std::string_view path) const { return page->Find(path); }
    // The object is used without a check, so the path has to name something that is on the page.
    template <class T>
    Handle<T> Find(std::string_view path) const {
        return page->Find(path)->GetComponent<T>();
    }

    std::string TextOf(std::string_view path) const { return Find<Text>(path)->GetText(); }

    /// The names of the objects under that one that are active.
    std::vector<std::string> ActiveUnder(std::string_view path) const {
        // Looks at direct children alone and keeps their order, which the tests rely on when they
        // compare whole lists. A child counts by its own flag, even if something above it is
        // inactive.
        std::vector<std::string> names;
        for (const auto& child : Find(path)->Children()) {
            if (child->IsActiveSelf())
                names.push_back(child->Name());
        }
        return names;
    }

    /// The ids of the sounds asked for since the last call.
    std::vector<uint32_t> TakePlayedIds() const {
        // The frames come first, so that a sound asked for by the tap just before has its object
        // by the time they are collected.
        RunFrames(2);
        std::vector<uint32_t> ids;
        for (const Handle<Sound::SoundObject>& object : Manager->GetComponentsInChildren<Sound::SoundObject>()) {
            ids.push_back(object->GetDataID());
            // Stopping each sound keeps it out of the next call's list, which is how one call
            // covers just the taps since the last.
            object->StopImmediately();
        }
        return ids;
    }

    /// Loads the paged list's template and shows its first page.
    Handle<UIListItemFixedScroll> FillBag(int entries) {
        // The entry count has to be set before Init, which starts the loading; IsSetup tells when
        // that is done. The further second lets the first page come to rest.
        const auto bag = Find<UIListItemFixedScroll>("Bag/Slots");
        bag->instantiateItemCount = entries;
        bag->Init("ListItemSlot");
        // An EXPECT, since the fatal ASSERT macros of GoogleTest return without a value and can't
        // be used in a function that returns one.
        EXPECT_TRUE(RunUntil([&] { return bag->IsSetup; }));
        RunSeconds(1);
        return bag;
    }

    // Goes by the displayed items rather than the children of the list, so a pooled item that is
    // not in use adds no number.
    std::vector<std::string> SlotNumbers() const {
        std::vector<std::string> numbers;
        for (const auto& item : Find<UIListItemFixedScroll>("Bag/Slots")->DisplayedItems())
            numbers.push_back(item->Find("Count")->GetComponent<Text>()->GetText());
        return numbers;
    }

    // Declared first, so it is built before the page's handles and destroyed after them.
    OffScreen screen;
    Handle<SceneObject> page;
    Handle<NumberedSlots> slots;
    Ptr<PageViewModel> viewModel = Make<PageViewModel>();
    // The last index comes first and the starting index last: 4 and 0 give five pages, numbered 0
    // to 4, opening on the first.
    Ptr<UIPageController> pages = Make<UIPageController>(4, 0, 0);
};

// With the empty prefix the suite keeps its plain name, and the language's name becomes the ending
// of each test, as in EveryWidgetOfThePageShows/English.
INSTANTIATE_TEST_SUITE_P(, OutGameWidgetsTest,
                         ::testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese),
                         [](const auto& info) { return EnumName(info.param); });

// Puts every widget into a state worth seeing, then takes one picture per language. The language
// is part of the picture's name, so the second run does not overwrite the first.
TEST_P(OutGameWidgetsTest, EveryWidgetOfThePageShows) {
    FillBag(45);
    Find<UIPageDotList>("Pages/Dots")->CreateList(4);
    Find<UIHorizontalStatusGauge>("Status/Stamina")->UpdateValue(72, 120);
    Find<UIHeader>("Status/Money")->Draw(1234);
    Find<UILockableButton>("Status/Locked")->SetIsLocking(true);
    Tap(Find("Options/Newest"));
    RunSeconds(1);
    screen.Screenshot("outgame-widgets-" + EnumName(GetParam()));

    // 45 entries at 20 a page fill two pages and part of a third, and page index 0 is written as
    // 01.
    EXPECT_EQ(TextOf("Bag/PageInfo"), "01/03");
    EXPECT_EQ(TextOf("Tabs/Pages/Items"), "Potion ×12\nBomb ×3");
    // Compared with the text table instead of a literal, so the same line holds in both languages.
    EXPECT_EQ(TextOf("Tabs/Bar/Selected/Items/Label"), TextHolder::CommonTxt(TextIdCommon::Item));
}

// A tab's button sits under Selected while it is chosen and under Others while it is not, so the
// paths change with the selection. The view model's Tab is bound both ways: a tap writes it, and
// writing it selects a tab.
TEST_P(OutGameWidgetsTest, ATappedTabMovesToTheFrontAndShowsItsPage) {
    int changes = 0;
    const auto tabs = Find<UITabGroup>("Tabs");
    tabs->OnTabChanged.Add([&](int) { ++changes; });
    EXPECT_EQ(ActiveUnder("Tabs/Pages"), std::vector<std::string>{"Items"});
    EXPECT_EQ(ActiveUnder("Tabs/Bar/Selected"), std::vector<std::string>{"Items"});

    Tap(Find("Tabs/Bar/Others/Gear"));
    EXPECT_EQ(ActiveUnder("Tabs/Pages"), std::vector<std::string>{"Gear"});
    EXPECT_EQ(ActiveUnder("Tabs/Bar/Selected"), std::vector<std::string>{"Gear"});
    EXPECT_EQ(viewModel->m_Tab.Get(), 1);
    EXPECT_EQ(tabs->CurrentActiveIndex(), 1);
    // Either way of being closed to taps will do. The button is looked up only if the object can
    // be reached at all.
    EXPECT_FALSE(IsReachable(Find("Tabs/Bar/Selected/Gear")) && Find<Button>("Tabs/Bar/Selected/Gear")->Interactable());

    // The selected tab again: its page shows once more, and nobody hears of a change.
    tabs->SelectTab(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ActiveUnder("Tabs/Pages"), std::vector<std::string>{"Gear"});

    // Selects the third tab from the model's side. Listeners hear of it just as they do after a
    // tap, which brings the count to 2.
    viewModel->m_Tab.Set(2);
    EXPECT_EQ(ActiveUnder("Tabs/Pages"), std::vector<std::string>{"Eggs"});
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(tabs->Toggles().size(), 3u);

    // The first tab, selected as the screen opened, takes a tap again once it has been left.
    Tap(Find("Tabs/Bar/Others/Items"));
    EXPECT_EQ(ActiveUnder("Tabs/Pages"), std::vector<std::string>{"Items"});
    EXPECT_EQ(viewModel->m_Tab.Get(), 0);
}

// Taps go to the arrows, the controller decides whether the page may turn, and the marks and
// arrows follow it. Its click events are raised for the turns that happen, not for the taps.
TEST_P(OutGameWidgetsTest, ThePagerFollowsItsControllerUpToItsBounds) {
    int nexts = 0;
    int prevs = 0;
    pages->OnClickNextAction.Add([&] { ++nexts; });
    pages->OnClickPrevAction.Add([&] { ++prevs; });
    // Gives the index of the first mark that is on. With none on it gives the number of marks,
    // which matches no expected page.
    const auto shownMark = [&] {
        const auto marks = Find("Pages/Pager")->GetComponentsInChildren<UIToggleImage>();
        return std::ranges::find_if(marks, [](const auto& mark) { return mark->IsOn(); }) - marks.begin();
    };
    const auto usable = [&](const char* arrow) { return Find<Button>(arrow)->IsInteractable(); };
    EXPECT_EQ(shownMark(), 0);
    EXPECT_FALSE(usable("Pages/Prev")) << "the first page has none before it";
    Tap(Find("Pages/Prev"));
    EXPECT_EQ(prevs, 0);
    // Six taps for four possible steps: the index goes 1, 2, 3, 4 and the last two taps are
    // ignored, so nexts stays at 4.
    for (int i = 0; i < 6; ++i)
        Tap(Find("Pages/Next"));
    EXPECT_EQ(nexts, 4);
    EXPECT_EQ(pages->PageIndex(), 4);
    EXPECT_EQ(shownMark(), 4);
    EXPECT_FALSE(usable("Pages/Next")) << "the last page has none after it";
    EXPECT_TRUE(usable("Pages/Prev"));
    Tap(Find("Pages/Prev"));
    EXPECT_EQ(shownMark(), 3);
    EXPECT_EQ(prevs, 1);
    EXPECT_TRUE(usable("Pages/Next"));

    // The length is a number of marks, and their names count from 1, so a length of 2 leaves P1
    // and P2.
    Find<UIPager>("Pages/Pager")->SetLength(2);
    EXPECT_EQ(ActiveUnder("Pages/Pager"), (std::vector<std::string>{"P1", "P2"}));
}

// Both buttons stay active throughout and differ in alpha; it is the bodies that are switched on
// and off. Hence the lists of active objects hold both buttons and one body.
TEST_P(OutGameWidgetsTest, TheTabSelectorFadesTheButtonsOfThePairsNotChosen) {
    int changes = 0;
    const auto selector = Find<UITabSelector>("Pages/Choices");
    selector->CbChangeTabAction = [&](const UITabSelector::TabPair&) { ++changes; };
    EXPECT_EQ(ActiveUnder("Pages/Choices"), (std::vector<std::string>{"Week", "Month", "WeekBody"}));
    Tap(Find("Pages/Choices/Month"));
    // The second tap falls on the tab already chosen and must not call back.
    Tap(Find("Pages/Choices/Month"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ActiveUnder("Pages/Choices"), (std::vector<std::string>{"Week", "Month", "MonthBody"}));
    EXPECT_EQ(Find<CanvasGroup>("Pages/Choices/Week")->Alpha(), 0.5f);
    EXPECT_EQ(Find<CanvasGroup>("Pages/Choices/Month")->Alpha(), 1);

    // A change made from code calls back too. That is the second of the two changes counted at the
    // end; the tap after TabEnabled(false) adds none.
    selector->ChangeTab(0);
    EXPECT_EQ(selector->CurrentTabPair().tabButton, Find<Button>("Pages/Choices/Week"));
    selector->TabEnabled(false);
    Tap(Find("Pages/Choices/Month"));
    EXPECT_EQ(changes, 2);
}

TEST_P(OutGameWidgetsTest, ASelectableButtonSoundsItsClickAndLeavesTheStateToItsOwner) {
    // The mark is shown by enabling its Image, so the object's active flag would say nothing here.
    const auto checked = [&](std::string_view option) {
        return Find<Image>(std::string("Options/") + std::string(option) + "/Box/Mark")->IsEnabled();
    };
    EXPECT_TRUE(checked("Level"));
    // Throws away whatever sounded while the page opened, so the next call lists the tap's sound
    // alone.
    TakePlayedIds();

    // The button reports the click, the binding writes Newest, and the new value comes back to the
    // mark.
    Tap(Find("Options/Newest"));
    EXPECT_TRUE(viewModel->m_Newest.Get());
    EXPECT_TRUE(checked("Newest"));
    EXPECT_EQ(TakePlayedIds(), std::vector<uint32_t>{UISelectableButton::SELECTABLE_SWITCH_ON_FROM_OFF});
    Tap(Find("Options/Level"));
    EXPECT_FALSE(viewModel->m_Level.Get());
    EXPECT_EQ(TakePlayedIds(), std::vector<uint32_t>{UISelectableButton::SELECTABLE_SWITCH_OFF_FROM_ON});

    // Without an owner a click changes nothing.
    Tap(Find("Options/Rarity"));
    EXPECT_FALSE(Find<UISelectableButton>("Options/Rarity")->IsSelected());
    // The sound follows from the state at the time of the click: the option was off, so the
    // switch-on sound plays although it stays off.
    EXPECT_EQ(TakePlayedIds(), std::vector<uint32_t>{UISelectableButton::SELECTABLE_SWITCH_ON_FROM_OFF});

    Find<UISelectableButton>("Options/Rarity")->OnDeactivate();
    EXPECT_EQ(Find<CanvasGroup>("Options/Rarity")->Alpha(), 0.5f);
    EXPECT_FALSE(Find<CanvasGroup>("Options/Rarity")->Interactable());
}

// With 20 slots a page the 45 entries split into 0 to 19, 20 to 39 and 40 to 44, so the last page
// index is 2.
TEST_P(OutGameWidgetsTest, ThePagedListTurnsItsPagesByButtonAndBySwipe) {
    const auto bag = FillBag(45);
    EXPECT_EQ(bag->MaxPageIndex(), 2);
    EXPECT_EQ(SlotNumbers().size(), 20u);
    EXPECT_EQ(SlotNumbers().front(), "0");
    // At either end the list hides the arrow altogether, unlike the pager, whose arrow stays and
    // refuses taps.
    EXPECT_FALSE(Find("Bag/Prev")->IsActiveSelf());

    Tap(Find("Bag/Next"));
    RunSeconds(1);
    EXPECT_EQ(TextOf("Bag/PageInfo"), "02/03");
    EXPECT_EQ(SlotNumbers().front(), "20");
    // Measured once and used for all the swipes. Dragging left by 150 asks for the next page and
    // dragging right for the one before.
    const Vector2 middle = ScreenPointOf(Find("Bag/Slots"));
    Drag(middle, middle - Vector2(150, 0));
    RunSeconds(1);
    EXPECT_EQ(TextOf("Bag/PageInfo"), "03/03");
    EXPECT_EQ(SlotNumbers(), (std::vector<std::string>{"40", "41", "42", "43", "44"}));
    EXPECT_FALSE(Find("Bag/Next")->IsActiveSelf());
    EXPECT_TRUE(IsReachable(Find("Bag/Prev")));

    // A swipe towards the next page on the last one changes nothing.
    Drag(middle, middle - Vector2(150, 0));
    EXPECT_EQ(bag->currentPageIndex, 2);
    Drag(middle, middle + Vector2(150, 0));
    RunSeconds(1);
    EXPECT_EQ(bag->currentPageIndex, 1);

    // Pooled items are reused: no more exist than a page and one spare.
    bag->OnSwitchPageByIndex(0);
    bag->OnRefresh();
    EXPECT_LE(Find("Bag/Slots")->Children().size(), 21u);
    const int updates = slots->updates;
    bag->OnReload();
    // One call for each slot of the page: a reload that wrote the page twice would add 40.
    EXPECT_EQ(slots->updates, updates + 20);
    EXPECT_EQ(SlotNumbers().back(), "19");

    // Loading again keeps the page, and shows it once.
    bag->OnNextPage();
    bag->Init("ListItemSlot");
    ASSERT_TRUE(RunUntil([&] { return bag->IsSetup; }));
    // Twenty and not forty: the second load replaces the items on display instead of adding to
    // them.
    EXPECT_EQ(SlotNumbers().size(), 20u);
    EXPECT_EQ(SlotNumbers().front(), "20");
}

TEST_P(OutGameWidgetsTest, APagedListWithoutItsTemplateStaysEmpty) {
    const auto bag = Find<UIListItemFixedScroll>("Bag/Slots");
    bag->instantiateItemCount = 3;
    // Both messages have to be announced before Init, the call that provokes them.
    ExpectError("Missing not found.");
    ExpectError("Missing");
    bag->Init("Missing");
    // Runs for a fixed time, because IsSetup never becomes true here and waiting for it would have
    // no end but a timeout.
    RunSeconds(2);
    EXPECT_FALSE(bag->IsSetup);
    EXPECT_TRUE(bag->DisplayedItems().empty());
}

TEST_P(OutGameWidgetsTest, TheSmallWidgetsShowTheirValues) {
    Find<UIHorizontalStatusGauge>("Status/Stamina")->UpdateValue(30, 120);
    EXPECT_EQ(TextOf("Status/Stamina/Current"), "30");
    EXPECT_EQ(TextOf("Status/Stamina/Max"), "120");
    // 30 of 120 is exactly a quarter.
    EXPECT_FLOAT_EQ(Find<UIFilledImage>("Status/Stamina/Track/Fill")->FillAmount(), 0.25f);
    EXPECT_EQ(Find<Image>("Status/Stamina/Track/Fill")->Type(), ImageType::Filled);

    Find<UIHeader>("Status/Money")->Draw(1234);
    // The amount is padded with zeros to ten digits, so 1234 gets six in front.
    EXPECT_EQ(TextOf("Status/Money/Value"), "0000001234");

    int clicks = 0;
    const auto locked = Find<UILockableButton>("Status/Locked");
    locked->onClick.Add([&] { ++clicks; });
    locked->SetIsLocking(true);
    EXPECT_EQ(Find<Image>("Status/Locked/Icon")->GetColor(), Color(ColorPalettes::GRAY));
    // Locking turns the icon grey but does not stop the click: the listener still hears it, and
    // what to do about the lock is left to it.
    Tap(locked);
    EXPECT_EQ(clicks, 1);
    locked->SetIsLocking(false);
    EXPECT_EQ(locked->GetComponent<Image>()->GetColor(), Color::White());
}

} // namespace

} // namespace Velk
