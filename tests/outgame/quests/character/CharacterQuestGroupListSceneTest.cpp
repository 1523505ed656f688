/*
 * Exercises the character quest screens on two levels. View model tests feed hand-written JSON
 * answers to single objects and read their state, while scene tests run whole screens against a
 * test server with a freshly registered user. The scene tests share a fixture and follow one
 * rhythm: open or tap, settle the network and the screens, then read view models, nodes or the
 * requests the server received. Their expected names, ids and counts rest on the sample quests and
 * on what the "veteran" start state owns, so changing either changes these numbers.
 */
#include "outgame/quests/character/CharacterQuestGroupListScene.h"

#include "app/input/pad/UIPadInput.h"
#include "app/shell/GameManager.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/TriggerRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "net/endpoints/UserApis.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"
#include "outgame/quests/character/CharacterQuestGroupSelectViewModel.h"
#include "outgame/quests/character/CharacterQuestReleaseConditionDialogSceneScene.h"
#include "outgame/quests/character/CharacterQuestReleaseConditionViewModels.h"
#include "outgame/quests/character/CharacterQuestSelectScene.h"
#include "outgame/quests/detail/QuestStoryDialogScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "outgame/quests/result/QuestCompleteRewardDialogScene.h"
#include "outgame/shops/CharacterShopScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/GamepadCursor.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using Label = CharacterQuestGroupLabel;
using Badge = CharacterQuestGroupBadge;

/// A top answer with `counts[i]` groups under the tab of label i + 1, numbered from 100 up in order.
Ptr<CharacterQuestTopResponse> TopWith(std::array<int, 4> counts, Badge badge = Badge::None) {
    std::string containers;
    // The id runs on across the tabs, so it tells both tab and place: counts of {4, 9, 4, 0} give
    // 100 to 103, 104 to 112 and 113 to 116. A label with a count of 0 still gets a container,
    // with an empty list.
    int id = 100;
    for (int label = 1; label <= 4; ++label) {
        std::string groups;
        for (int i = 0; i < counts[label - 1]; ++i)
            groups += (groups.empty() ? "" : ",") + std::string(R"({"QuestGroupId": )") + std::to_string(id++) +
                      R"(, "Badge": )" + std::to_string(static_cast<int>(badge)) + "}";
        containers += (containers.empty() ? "" : ",") + std::string(R"({"CharacterQuestGroupLabel": )") +
                      std::to_string(label) + R"(, "CharacterQuestGroups": [)" + groups + "]}";
    }
    return Record<CharacterQuestTopResponse>(R"({"CharacterQuestGroupContainers": [)" + containers + "]}");
}

// Groups() holds just the page shown, not the whole tab, so this reads one page, in display order.
std::vector<int> IdsOnPage(const CharacterQuestGroupSelectViewModel& list) {
    std::vector<int> ids;
    for (int i = 0; i < list.Groups().Count(); ++i)
        ids.push_back(list.Groups()[i]->Model()->QuestGroupId);
    return ids;
}

TEST(CharacterQuestGroupSelectViewModelTest, PagesHoldFourGroupsOrThreePackagesAndTheArrowsWrap) {
    const auto list = Make<CharacterQuestGroupSelectViewModel>();
    list->Setup(TopWith({4, 9, 4, 0}), Label::Package, 0);
    // The tab holds 100 to 103, but a page of packages ends after three, which leaves 103 for a
    // second page.
    EXPECT_EQ(IdsOnPage(*list), (std::vector<int>{100, 101, 102}));
    EXPECT_TRUE(list->ShouldPaging()) << "four packages make two pages";
    EXPECT_FALSE(list->ActiveSort());
    EXPECT_TRUE(list->Groups()[0]->IsPackageQuest());

    struct Case {
        int tab;
        std::vector<int> firstPage;
        bool paging;
        int lastPage;
    };
    // A tab's index is its label less one, so tab 1 shows the groups of label 2. Its nine groups
    // fill pages 0, 1 and 2. Tab 2 has exactly four, which must not produce an empty second page,
    // and the empty tab 3 reports 0 as its last page, not -1.
    const Case cases[] = {{1, {104, 105, 106, 107}, true, 2}, {2, {113, 114, 115, 116}, false, 0}, {3, {}, false, 0}};
    for (const Case& each : cases) {
        list->ClickLabel(each.tab);
        // The sort framework answers a tab's change with the tab's groups as they stand.
        list->UpdateCollection(list->BaseCollection(), nullptr);
        EXPECT_EQ(IdsOnPage(*list), each.firstPage) << each.tab;
        EXPECT_EQ(list->ShouldPaging(), each.paging) << each.tab;
        EXPECT_EQ(list->LastPageIndex(), each.lastPage) << each.tab;
        EXPECT_TRUE(list->ActiveSort());
    }

    // The loop ended on the empty tab, so the nine groups are brought back before the arrows are
    // tried. Four and four leave one group, 112, for the last page.
    list->ClickLabel(1);
    list->UpdateCollection(list->BaseCollection(), nullptr);
    list->ClickLeftArrow();
    EXPECT_EQ(list->PageIndex(), 2) << "left from the first page goes to the last";
    EXPECT_EQ(IdsOnPage(*list), (std::vector<int>{112}));
    list->ClickRightArrow();
    EXPECT_EQ(list->PageIndex(), 0) << "right from the last page goes to the first";
}

TEST(CharacterQuestGroupSelectViewModelTest, TabBadgesFollowGroupsThatCanBePlayedOnThePageShown) {
    const auto list = Make<CharacterQuestGroupSelectViewModel>();
    // The second tab gets 100 to 104. Its first page shows 100 to 103, so 104 is the group on
    // another page and 101 the one in view.
    list->Setup(TopWith({0, 5, 1, 0}), Label::Rarity4, 0);
    list->UpdateCollection(list->BaseCollection(), nullptr);
    EXPECT_FALSE(list->HasTabBadge(Label::Rarity4));
    list->UpdateBadge(104, Badge::Playable);
    EXPECT_FALSE(list->HasTabBadge(Label::Rarity4)) << "a group on another page changes nothing";
    list->UpdateBadge(101, Badge::Playable);
    EXPECT_TRUE(list->HasTabBadge(Label::Rarity4));
    EXPECT_EQ(list->Groups()[1]->StatusBadge(), Badge::Playable);
    // Completed replaces Playable on the one group that lit the tab, so the tab's badge must go
    // out with it and not stay lit from before.
    list->UpdateBadge(101, Badge::Completed);
    EXPECT_FALSE(list->HasTabBadge(Label::Rarity4));
    EXPECT_FALSE(list->HasTabBadge(Label::Rarity3));
}

// The answers grow step by step: no containers at all, an empty list of them, a container without
// its groups, and one complete group. The first three must read as empty tabs instead of failing
// on the absent part.
TEST(CharacterQuestGroupSelectViewModelTest, AnAnswerMissingItsContainersOrTheirGroupsShowsEmptyTabs) {
    const char* answers[] = {
        "{}",
        R"({"CharacterQuestGroupContainers": []})",
        R"({"CharacterQuestGroupContainers": [{"CharacterQuestGroupLabel": 2}]})",
        R"({"CharacterQuestGroupContainers": [{"CharacterQuestGroupLabel": 2, "CharacterQuestGroups": [{"QuestGroupId": 7}]}]})",
    };
    for (const char* answer : answers) {
        const auto list = Make<CharacterQuestGroupSelectViewModel>();
        list->Setup(Record<CharacterQuestTopResponse>(answer), Label::Package, 0);
        // Every tab is opened for each answer. Group 7 sits under label 2, so it may appear on tab
        // 1 and nowhere else.
        for (const int tab : {0, 1, 2, 3}) {
            list->ClickLabel(tab);
            list->UpdateCollection(list->BaseCollection(), nullptr);
            const bool holdsTheGroup =
                tab == 1 && std::string_view(answer).find("QuestGroupId") != std::string_view::npos;
            EXPECT_EQ(IdsOnPage(*list), holdsTheGroup ? std::vector<int>{7} : std::vector<int>{}) << answer << tab;
            EXPECT_FALSE(list->ShouldPaging()) << answer << tab;
        }
        // By now tab 3 is shown, so group 7 is either off the page or absent altogether. The
        // update must pass over it quietly.
        list->UpdateBadge(7, Badge::Playable);
    }
}

TEST(CharacterQuestGroupSelectViewModelTest, AnElementOutsideTheFourHasTheNeutralEffect) {
    // 1 and 4 are the ends of the range that keeps its own number. The default value and whatever
    // lies past 4 fall back to 0, even a value as far off as 99.
    const std::pair<ElementalType, int> effects[] = {{ElementalType{}, 0},
                                                     {static_cast<ElementalType>(1), 1},
                                                     {static_cast<ElementalType>(4), 4},
                                                     {static_cast<ElementalType>(5), 0},
                                                     {static_cast<ElementalType>(6), 0},
                                                     {static_cast<ElementalType>(99), 0}};
    for (const auto& [element, id] : effects)
        EXPECT_EQ(CharacterQuestGroupFrameViewModel::GetEffectId(element), id) << static_cast<int>(element);
}

TEST(CharacterQuestReleaseConditionDialogViewModelTest, EachKindShowsItsLastGroupAndOtherKindsNothing) {
    const auto quests = [](const char* title) {
        return Record<TriggerGroupModel>(std::string(R"({"Message": ")") + title +
                                         R"(", "TriggerType": 3, "Triggers": [{"Message": "Clear A", "IsFired": true},
                                             {"Message": "Clear B", "IsFired": false}]})");
    };
    const auto dialog = Make<CharacterQuestReleaseConditionDialogViewModel>();
    // Two groups of type 3 stand on either side of one of type 4. The later one must replace the
    // earlier, not add to it, which is why two conditions are expected below and not four.
    dialog->Setup(
        {quests("first"), Record<TriggerGroupModel>(R"({"Message": "rank", "TriggerType": 4})"), quests("second")});
    EXPECT_TRUE(dialog->ActiveQuestTriggers());
    EXPECT_FALSE(dialog->ActiveCharaTrigger()) << "a rank condition shows nothing";
    ASSERT_TRUE(dialog->QuestTriggers());
    EXPECT_EQ(dialog->QuestTriggers()->ConditionTitle(), "second");
    ASSERT_EQ(dialog->QuestTriggers()->Conditions().Count(), 2);
    EXPECT_TRUE(dialog->QuestTriggers()->Conditions()[0]->IsClear());
    EXPECT_EQ(dialog->QuestTriggers()->Conditions()[1]->Description(), "Clear B");
    EXPECT_FALSE(dialog->QuestTriggers()->Conditions()[1]->IsClear());

    // An id without master data must still give a usable row: an empty name, and a thumbnail that
    // exists and reports itself undefined, so a view has something to draw.
    const auto unknown = Make<CharacterQuestReleaseCharacterConditionItemViewModel>();
    unknown->Setup(*Record<TriggerModel>(R"({"PlayableCharacterObtain": {"PlayableCharacterId": 999999}})"));
    EXPECT_EQ(unknown->Name(), "") << "a character the master data lacks has no name";
    ASSERT_TRUE(unknown->Thumbnail());
    EXPECT_TRUE(unknown->Thumbnail()->IsUndefinedObject()) << "and the undefined look";
}

// Gives each scene test its own server, off-screen display and newly registered user, signed in
// and with the character master data loaded. GoogleTest builds a new fixture for each test, so
// requests, faults and kept lists do not carry over from one test to the next.
struct CharacterQuestGroupListSceneTest : testing::Test {
    // The order matters: the start state is set before the user registers, and the network manager
    // exists before a request is made through it.
    CharacterQuestGroupListSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Network")->AddComponent<NetworkManager>();
        // Registration completes asynchronously, so it is waited for in real time. The user id,
        // which the sign-in below needs, can be read only from the finished answer.
        const auto answer = NetworkManager::I()->Request(Make<UserRegisterApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        userId = answer->GetValue()->UserDataSet->UserAttribute->UserId;
        SignIn(userId);
        LoadMasterData({FixedDataType::PlayableCharacter, FixedDataType::Character});
    }

    // Returns the screen that ended on top, cast to the list, so a dialog that opens over the list
    // gives an empty handle. Tests therefore assert the result before using it.
    Handle<CharacterQuestGroupListScene> Open() {
        AppGameSceneManager::I()->Push<CharacterQuestGroupListScene>();
        Settle();
        return TopScreen().As<CharacterQuestGroupListScene>();
    }

    // The network goes first, since an answer may still open or fill a screen. Settling the
    // screens first could leave that work unfinished when the test reads them.
    static void Settle() {
        SettleNetwork();
        SettleScreens();
    }

    /// The frame that shows the group's name.
    static Handle<SceneObject> FrameOf(std::string_view name) {
        // Searches by the visible name and steps up to the label's parent. A group on another page
        // has no label on screen, so the result is null until its page is shown.
        const Handle<Text> label = FindUIText(name);
        return label ? label->GetSceneObject()->GetTransform()->Parent()->GetSceneObject() : nullptr;
    }

    // A fatal assertion in a helper returns from the helper alone. A missing target is recorded as
    // a failure and not tapped, and the calling test carries on with its next line.
    static void TapAndSettle(const Handle<SceneObject>& target) {
        ASSERT_TRUE(target);
        Tap(target);
        Settle();
    }

    // Members are constructed in this order before the constructor's body runs, so the server
    // already exists when the body sets its start state.
    TestServer server;
    OffScreen screen;
    std::string userId;
};

TEST_F(CharacterQuestGroupListSceneTest, TabsPageThroughTheGroupsAndAGroupOpensItsQuestsOnce) {
    const Handle<CharacterQuestGroupListScene> list = Open();
    ASSERT_TRUE(list && list->ViewModel());
    EXPECT_EQ(list->ViewModel()->Groups().Count(), 3) << "three packages to a page";
    screen.Screenshot("character-quest-groups");
    TapAndSettle(FindUI("Tabs/Rarity4"));
    ASSERT_EQ(list->ViewModel()->Label(), Label::Rarity4);
    EXPECT_EQ(list->ViewModel()->Groups().Count(), 4);
    EXPECT_TRUE(list->ViewModel()->ShouldPaging());
    TapAndSettle(FindUI("UICharacterQuest(Clone)/Right"));
    EXPECT_EQ(list->ViewModel()->Groups().Count(), 2) << "Ilse's and Joren's";
    TapAndSettle(FindUI("UICharacterQuest(Clone)/Right"));
    EXPECT_EQ(list->ViewModel()->PageIndex(), 0);

    // Opens the same group twice with a return in between. The first visit fetches the quest list,
    // and the second has to show it without another request, which the count after the loop
    // proves.
    for (int visit = 0; visit < 2; ++visit) {
        TapAndSettle(FrameOf("Arin's Story (SAMPLE)"));
        const Handle<CharacterQuestSelectScene> quests = TopScreen().As<CharacterQuestSelectScene>();
        ASSERT_TRUE(quests && quests->SelectViewModel()) << visit;
        EXPECT_TRUE(FindUIText("Arin: First Steps (SAMPLE)"));
        if (visit == 0)
            screen.Screenshot("character-quest-select");
        TapAndSettle(FindUI("Bar/Left/Back"));
        // It must be the same list scene, not a new one, since this scene is what keeps the
        // fetched lists, as IsCached below shows.
        ASSERT_EQ(TopScreen().As<CharacterQuestGroupListScene>(), list);
    }
    EXPECT_EQ(server.Requests("/api/character-quest/list").size(), 1u) << "the second visit reads the kept list";
    // The clearing travels as a message through the scene manager, with the group's id as its
    // value. Afterwards the list scene no longer holds an entry for 6101.
    AppGameSceneManager::I()->Dispatch(Value(std::string(CharacterQuestGroupListScene::REQUEST_CACHE_CLEAR)),
                                       Value(int32_t{6101}));
    EXPECT_FALSE(list->IsCached(6101));
}

// A character's frame glints in its element's colour on a layer of its own, which sinks beneath the filter pushed
// over the list and rises again once it has gone; Arin's reward is a monster that roams once the story is cleared.
TEST_F(CharacterQuestGroupListSceneTest, AFramesGlintFollowsItsElementAndSinksBeneathTheFilter) {
    const Handle<CharacterQuestGroupListScene> list = Open();
    ASSERT_TRUE(list && list->ViewModel());
    TapAndSettle(FindUI("Tabs/Rarity4"));
    const Ptr<CharacterQuestGroupFrameViewModel> arinsGroup = list->ViewModel()->Groups()[0];
    EXPECT_EQ(arinsGroup->EffectName(), "ef_et001_characterquest_01") << "Arin is of fire";
    // Goes from the group's name to its frame, then to the child named Effect and its canvas,
    // giving null as soon as the frame or that child is absent.
    const auto layerOf = [](std::string_view name) {
        const Handle<SceneObject> frame = FrameOf(name);
        const Handle<Transform> effect = frame ? frame->GetTransform()->Find("Effect") : nullptr;
        return effect ? effect->GetSceneObject()->GetComponent<Canvas>() : nullptr;
    };
    // This handle is kept so that the same canvas can be read again while the filter lies on top.
    // Its order falls from 2 to 0 there.
    const Handle<Canvas> layer = layerOf("Arin's Story (SAMPLE)");
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->GetTransform()->Find("Element1")) << "the fire's glint";
    EXPECT_EQ(layer->SortingOrder(), 2) << "over the frame and its lock";
    const Handle<SceneObject> arin = FrameOf("Arin's Story (SAMPLE)");
    EXPECT_TRUE(arin->GetTransform()->Find("NewMonster")->GetSceneObject()->IsActiveSelf());
    const Handle<SceneObject> bryn = FrameOf("Bryn's Story (SAMPLE)");
    ASSERT_TRUE(bryn);
    EXPECT_FALSE(bryn->GetTransform()->Find("NewMonster")->GetSceneObject()->IsActiveSelf()) << "an item's reward";

    TapAndSettle(FindUI("Condition/Sort"));
    ASSERT_TRUE(TopScreen().As<SortFilterDialogScene>());
    EXPECT_EQ(layer->SortingOrder(), 0) << "beneath the filter";
    TapAndSettle(FindUI("Buttons/Ok"));
    ASSERT_EQ(TopScreen().As<CharacterQuestGroupListScene>(), list);
    // The layer is looked up anew by name, so the check does not depend on the old frame having
    // outlived the filter's Ok.
    const Handle<Canvas> after = layerOf("Arin's Story (SAMPLE)");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->SortingOrder(), 2) << "over the frame again";
}

TEST_F(CharacterQuestGroupListSceneTest, PacksShowNoRewardSlotAndTheRarityTabsOfferTheFilter) {
    ASSERT_TRUE(Open());
    // A visit opens on the package tab, so both absences are checked before any tap. The same two
    // lookups must then succeed on the rarity tab, which shows that the paths themselves are
    // right.
    EXPECT_TRUE(FindAllUI("Reward").empty()) << "a pack has no reward thumbnail";
    EXPECT_FALSE(FindUI("Condition/Sort")) << "packs are not sorted";
    TapAndSettle(FindUI("Tabs/Rarity4"));
    EXPECT_EQ(FindAllUI("Reward").size(), 4u);
    // Each character's frame shows its element and its weapon.
    for (const char* mark : {"Element", "Weapon"}) {
        // The parent's name in the path limits the search to marks that sit directly in a group's
        // frame. Four are expected, one for each group on a full page.
        const auto icons = FindAllUI(std::string("Group(Clone)/") + mark);
        ASSERT_EQ(icons.size(), 4u) << mark;
        for (const Handle<SceneObject>& icon : icons)
            EXPECT_TRUE(icon->GetComponent<Image>()->GetSprite()) << mark;
    }
    screen.Screenshot("character-quest-groups-rarity4");
    ASSERT_TRUE(FindUI("Condition/Sort"));
    EXPECT_EQ(TextOfUI("Condition/Sort/Label"), "Filter") << "the server's order has no name of its own";
}

// The Sunken Keep waits for its conditions: its banner wears the lock in its corner, the open packs none. A group
// with something to read wears an exclamation as one with something to play does, as its tab does for either.
TEST_F(CharacterQuestGroupListSceneTest, ALockedPackWearsItsLockAndAGroupToReadItsExclamation) {
    const Handle<CharacterQuestGroupListScene> list = Open();
    ASSERT_TRUE(list && list->ViewModel());
    // Activity is read through the hierarchy, so a mark that is itself on but under a hidden
    // parent counts as not shown, as does one whose frame is not on the page.
    const auto shown = [](std::string_view group, const char* mark) {
        const Handle<SceneObject> frame = FrameOf(group);
        const Handle<Transform> node = frame ? frame->GetTransform()->Find(mark) : nullptr;
        return node && node->GetSceneObject()->IsActiveInHierarchy();
    };
    EXPECT_TRUE(shown("The Sunken Keep (SAMPLE)", "LockMark"));
    EXPECT_FALSE(shown("Festival of Stars (SAMPLE)", "LockMark"));
    EXPECT_FALSE(shown("Night Market (SAMPLE)", "LockMark"));
    screen.Screenshot("character-quest-packs-lock");

    TapAndSettle(FindUI("Tabs/Rarity4"));
    EXPECT_TRUE(shown("Arin's Story (SAMPLE)", "Playable"));
    EXPECT_FALSE(shown("Arin's Story (SAMPLE)", "Readable"));
    EXPECT_FALSE(shown("Arin's Story (SAMPLE)", "LockMark")) << "a character's group has no lock of a pack";
    // The badge is changed on the view model alone, and the frame has to follow once settled. A
    // group has one badge at a time, so Readable pushes out Playable.
    list->ViewModel()->UpdateBadge(6101, Badge::Readable);
    Settle();
    EXPECT_TRUE(shown("Arin's Story (SAMPLE)", "Readable"));
    EXPECT_FALSE(shown("Arin's Story (SAMPLE)", "Playable"));
}

// A locked frame's button for its conditions leaves its name in view: a package's stands below the name, clear of the
// emblem on its banner, and a character's over the picture, clear of the reward below the name.
TEST_F(CharacterQuestGroupListSceneTest, ALockedFramesConditionButtonLeavesItsNameAndEmblemOrRewardInView) {
    ASSERT_TRUE(Open());
    // An assertion that fails here leaves the lambda, not the test, so the second group is still
    // checked. The trace adds the group's name to any failure.
    const auto check = [](std::string_view group, const char* clearOf) {
        SCOPED_TRACE(group);
        const Handle<SceneObject> frame = FrameOf(group);
        ASSERT_TRUE(frame);
        const Handle<SceneObject> button = frame->Find("Locked/Condition");
        ASSERT_TRUE(button && button->IsActiveInHierarchy());
        // All the rectangles are taken in the frame's own space. That lets them be compared
        // directly, wherever the frame stands on the page.
        const RectTransform& space = *RectTransform::Of(*frame);
        const Rect drawn = RectTransform::Of(*button)->BoundsIn(space);
        // Both kinds of frame must keep the name free. The second part differs: "Front" for a
        // package and "Reward" for a character's group.
        for (const char* part : {"Name", clearOf})
            EXPECT_FALSE(drawn.Overlaps(RectTransform::Of(*frame->Find(part))->BoundsIn(space))) << part;
        const Rect whole = space.GetRect();
        EXPECT_TRUE(drawn.XMin() >= whole.XMin() && drawn.XMax() <= whole.XMax() && drawn.YMin() >= whole.YMin() &&
                    drawn.YMax() <= whole.YMax())
            << "inside its frame";
    };
    check("The Sunken Keep (SAMPLE)", "Front");
    TapAndSettle(FindUI("Tabs/Rarity4"));
    // Ilse's group is the locked one checked here, and it sits on the second page, so the page
    // must be turned before its frame can be found.
    TapAndSettle(FindUI("UICharacterQuest(Clone)/Right"));
    check("Ilse's Story (SAMPLE)", "Reward");
    screen.Screenshot("character-quest-locked-group");
}

// Only the groups that can be played pass the filter: Ilse's and Joren's wait for their characters. A package passes
// whatever the filter, even one that is still locked.
TEST_F(CharacterQuestGroupListSceneTest, AFilterNarrowsTheRarityTabsAndKeepsEveryPackage) {
    const Handle<CharacterQuestGroupListScene> list = Open();
    ASSERT_TRUE(list && list->ViewModel());
    TapAndSettle(FindUI("Tabs/Rarity4"));
    // SortedCollection counts the whole tab after the filter, while Groups counts the page: six
    // here, shown as four and two.
    ASSERT_EQ(list->ViewModel()->SortedCollection().size(), 6u);
    TapAndSettle(FindUI("Condition/Sort"));
    ASSERT_TRUE(TopScreen().As<SortFilterDialogScene>());
    TapAndSettle(FindUI("Playable/Options/All"));
    TapAndSettle(FindUI("Buttons/Ok"));
    ASSERT_EQ(TopScreen().As<CharacterQuestGroupListScene>(), list);
    // Two of the six groups drop out. The four that remain fill a single page, so the arrows must
    // go as well.
    ASSERT_EQ(list->ViewModel()->SortedCollection().size(), 4u);
    EXPECT_FALSE(list->ViewModel()->ShouldPaging());

    TapAndSettle(FindUI("Tabs/Package"));
    ASSERT_EQ(list->ViewModel()->Label(), Label::Package);
    // All four packages are still there, and the page beside them holds three, so paging works as
    // it did without a filter.
    EXPECT_EQ(list->ViewModel()->SortedCollection().size(), 4u) << "every package stays under the filter";
    EXPECT_EQ(list->ViewModel()->Groups().Count(), 3);
    TapAndSettle(FindUI("Tabs/Rarity4"));
    EXPECT_EQ(list->ViewModel()->SortedCollection().size(), 4u) << "the filter holds across the tabs";
}

TEST_F(CharacterQuestGroupListSceneTest, ALockedGroupTellsItsConditionsAndTheScoutOpensTheShopForWhatIsMissing) {
    const Handle<CharacterQuestGroupListScene> list = Open();
    ASSERT_TRUE(list);
    TapAndSettle(FindUI("Tabs/Rarity4"));
    TapAndSettle(FindUI("UICharacterQuest(Clone)/Right"));
    const Handle<SceneObject> ilse = FrameOf("Ilse's Story (SAMPLE)");
    ASSERT_TRUE(ilse);
    TapAndSettle(ilse->Find("Locked/Condition"));
    ASSERT_TRUE(TopScreen().As<CharacterQuestReleaseConditionDialogSceneScene>());
    EXPECT_EQ(TextOfUI("Characters/Title"), "Have these characters");
    EXPECT_EQ(TextOfUI("Character(Clone)/Name"), "Ilse");
    screen.Screenshot("character-quest-conditions");
    TapAndSettle(FindUI("Frame/Buttons/Scout"));
    const Handle<CharacterShopScene> shop = TopScreen().As<CharacterShopScene>();
    ASSERT_TRUE(shop);
    // The shop is told just what the group lacks: 1004, the character the veteran does not own.
    EXPECT_EQ(shop->Param()->PlayableCharacterIds, (std::vector<int32_t>{1004}));
}

// The Sunken Keep asks for a quest cleared and a character had: both blocks show, and the quest's row stays within
// its block, however wide the dialog's body.
TEST_F(CharacterQuestGroupListSceneTest, APackagesQuestAndCharacterConditionsShowInTheirBlocks) {
    ASSERT_TRUE(Open());
    const Handle<SceneObject> keep = FrameOf("The Sunken Keep (SAMPLE)");
    ASSERT_TRUE(keep);
    TapAndSettle(keep->Find("Locked/Condition"));
    ASSERT_TRUE(TopScreen().As<CharacterQuestReleaseConditionDialogSceneScene>());
    EXPECT_EQ(TextOfUI("Quests/Title"), "Clear these quests");
    EXPECT_EQ(TextOfUI("Quest(Clone)/Description"), "Clear \"Rank 4 Dictionary Quest\"");
    EXPECT_EQ(TextOfUI("Characters/Title"), "Have these characters");
    // A missing node gives corners that are all zero. A missing row then has a width of 0 and
    // fails the last of the three checks below, so it cannot pass unnoticed.
    const auto cornersOf = [](std::string_view path) {
        const Handle<SceneObject> node = FindUI(path);
        return node ? node->GetComponent<RectTransform>()->WorldCorners() : std::array<Vector3, 4>{};
    };
    const std::array<Vector3, 4> block = cornersOf("Body/Quests/Rows");
    const std::array<Vector3, 4> row = cornersOf("Quest(Clone)");
    // Corner 0 supplies the left edge and corner 2 the right. One unit of slack on each side
    // allows for rounding in the layout.
    EXPECT_GE(row[0].x, block[0].x - 1);
    EXPECT_LE(row[2].x, block[2].x + 1) << "the row runs past its block's right edge";
    // The two edge checks alone would accept a row collapsed to nothing inside its block, so it
    // must also span more than half the block's width.
    EXPECT_GT(row[2].x - row[0].x, (block[2].x - block[0].x) / 2) << "and fills its width";
    screen.Screenshot("character-quest-package-conditions");
}

TEST_F(CharacterQuestGroupListSceneTest, TheScoutAsksForTheMissingCharactersOrTheFirstOfThemWhenSomeAreOwned) {
    // With 1001 owned, [1001, 1004] leaves 1004, and with neither owned both ids stay. When
    // nothing is missing the answer is a single 0 and not an empty list, so a caller cannot test
    // for that case by emptiness.
    struct Case {
        const char* required;
        std::vector<int32_t> scouted;
    };
    // The veteran owns 1001 and 2001, but not 1004 or 2004.
    const Case cases[] = {{"[1001, 1004]", {1004}}, {"[1004, 2004]", {1004, 2004}}, {"[1001, 2001]", {0}}};
    for (const Case& each : cases) {
        const auto group =
            Record<CharacterQuestGroupModel>(std::string(R"({"RequiredPlayableCharacterIds": )") + each.required + "}");
        EXPECT_EQ(CharacterQuestGroupListScene::ScoutCharacterIds(*group), each.scouted) << each.required;
    }
}

// A first visit explains the screen once its groups are there, and the server hears that it has been read only as the
// dialog closes.
TEST_F(CharacterQuestGroupListSceneTest, AFirstVisitExplainsTheScreenAndTellsTheServerOnceItIsRead) {
    StartAssets();
    // Has to come after registration, which supplies the user id, and before the push, so that the
    // tutorial is already pending when the screen asks.
    server.MakeTutorialsPending(userId, {TutorialType::CharacterQuestTop});
    // Pushed by hand instead of through Open, which expects the list on top. Here the tutorial
    // dialog is to end up there.
    AppGameSceneManager::I()->Push<CharacterQuestGroupListScene>();
    Settle();
    ASSERT_TRUE(TopScreen().Is<InGameTutorialDialogScene>());
    EXPECT_TRUE(FindUIText("Character Quests (SAMPLE)"));
    EXPECT_TRUE(server.Requests("/api/tutorial/complete").empty()) << "not before it is read";
    TapAndSettle(FindUI("Submit"));
    ASSERT_TRUE(TopScreen().Is<CharacterQuestGroupListScene>());
    const auto completions = server.Requests("/api/tutorial/complete");
    ASSERT_EQ(completions.size(), 1u);
    // Request bodies are MessagePack. The empty array given as a default turns a missing key into
    // a failed comparison instead of an exception.
    const auto body = DevServer::Json::from_msgpack(completions[0].body);
    EXPECT_EQ(body.value("tutorialTypes", DevServer::Json::array()),
              DevServer::Json::array({static_cast<int>(TutorialType::CharacterQuestTop)}));

    // Leaves the list first, so that Open makes a true second visit and not a second list over the
    // first.
    TapAndSettle(FindUI("Bar/Left/Back"));
    ASSERT_TRUE(Open());
    EXPECT_FALSE(TopScreen().Is<InGameTutorialDialogScene>()) << "a later visit goes straight to the groups";
}

// A character bought in the shop over the list may open groups: back on the list they are asked for again, on the
// tab and page that were shown.
TEST_F(CharacterQuestGroupListSceneTest, APurchaseAboveReloadsTheGroupsOnTheTabAndPageShown) {
    const Handle<CharacterQuestGroupListScene> list = Open();
    ASSERT_TRUE(list);
    TapAndSettle(FindUI("Tabs/Rarity4"));
    TapAndSettle(FindUI("UICharacterQuest(Clone)/Right"));
    // Kept to compare with the view model after the purchase: a different object proves that the
    // answer was applied, while its tab and page must match this one's.
    const Ptr<CharacterQuestGroupSelectViewModel> before = list->ViewModel();
    ASSERT_EQ(before->PageIndex(), 1);
    // Opening the list has already requested the groups once. Forgetting that makes the count of
    // one below stand for the reload alone.
    server.ForgetRequests();

    const auto shop = Make<CharacterShopScene::Parameter>();
    AppGameSceneManager::I()->Push<CharacterShopScene>(Value(shop));
    Settle();
    ASSERT_TRUE(TopScreen().Is<CharacterShopScene>());
    // Sending the shop's purchase event takes the place of a real purchase. It goes out while the
    // shop is still on top, and Complete then closes the shop and brings the list back.
    AppGameSceneManager::I()->Dispatch(Value(CharacterShopScene::Event::OnShopPurchase));
    TopScreen()->Complete();
    Settle();
    ASSERT_EQ(TopScreen().As<CharacterQuestGroupListScene>(), list);
    EXPECT_EQ(server.Requests("/api/character-quest/top").size(), 1u);
    ASSERT_NE(list->ViewModel(), before) << "the new answer has a view model of its own";
    EXPECT_EQ(list->ViewModel()->Label(), Label::Rarity4);
    EXPECT_EQ(list->ViewModel()->PageIndex(), 1);
    EXPECT_TRUE(FindUIText("Ilse's Story (SAMPLE)"));
    // The opacity belongs to the parent of the groups' view. The list could hold the right groups
    // and still be invisible, so an alpha of 1 is checked separately from the name above.
    const Handle<CanvasGroup> shown =
        FindUI("UICharacterQuest(Clone)")->GetTransform()->Parent()->GetSceneObject()->GetComponent<CanvasGroup>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Alpha(), 1) << "shown again";
}

TEST_F(CharacterQuestGroupListSceneTest, FailedListsGoBackOnceTheirMessageIsClosed) {
    for (const char* path : {"/api/character-quest/top", "/api/character-quest/list"}) {
        // Taken anew for each path, before the push, because the screen to return to is this very
        // one.
        const Handle<AppGameScene> below = TopScreen();
        server->Misbehave(path, Fault::Error(DevServer::ErrorType::Notification, "Try later"));
        if (std::string_view(path).ends_with("top")) {
            AppGameSceneManager::I()->Push<CharacterQuestGroupListScene>();
        } else {
            // The quest list is requested by the select scene, so this case opens that scene
            // directly with a group id and does not go through the group list.
            const auto param = Make<CharacterQuestSelectScene::Parameter>();
            param->QuestGroupId = 6101;
            AppGameSceneManager::I()->Push<CharacterQuestSelectScene>(Value(param));
        }
        // The error dialog appears at no fixed frame, so the wait keeps settling the network until
        // its button can be found. The cast makes the lambda return a plain bool.
        ASSERT_TRUE(RunUntilInRealTime([] {
            SettleNetwork();
            return static_cast<bool>(FindUI("Dialog/Frame/Buttons/Submit"));
        })) << path;
        TapAndSettle(FindUI("Dialog/Frame/Buttons/Submit"));
        EXPECT_EQ(TopScreen(), below) << path << ": the half-built screen does not stay";
    }
    // No fault is removed before this, so it also shows that the error on the first path does not
    // outlast the visit that met it.
    EXPECT_TRUE(Open()) << "a second visit opens the groups";
}

TEST_F(CharacterQuestGroupListSceneTest, TheNamedQuestIsSelectedFirstAndAReloadSelectsTheFirstAndTellsTheList) {
    // Each set-up of the list sets the gamepad's cursor up for it.
    const Handle<UIPadInput> cursor = ShowGamepadCursor();
    ASSERT_TRUE(cursor);
    // Hides the cursor first, so that finding it visible after the scene opens can be put down to
    // the list's set-up.
    cursor->Release();
    const auto param = Make<CharacterQuestSelectScene::Parameter>();
    param->QuestGroupId = 6001;
    param->IsPackageQuest = true;
    int received = 0;
    // Counts the answers handed on to whoever opened the scene. It captures a local by reference,
    // so that local has to live as long as the scene may call it.
    param->OnListResponseReceived = [&](const Ptr<CharacterQuestListResponse>&) { ++received; };
    // The veteran has cleared the pack's opening, which sorts after its finale.
    param->SelectedQuest().QuestId = 100600001;
    const Handle<CharacterQuestSelectScene> quests =
        AppGameSceneManager::I()->Push<CharacterQuestSelectScene>(Value(param));
    Settle();
    ASSERT_TRUE(quests->DetailViewModel());
    EXPECT_EQ(received, 1) << "the list it had to ask for";
    EXPECT_EQ(quests->DetailViewModel()->Quest()->QuestId, 100600001);
    EXPECT_EQ(TextOfUI("Bar/Left/TitleFrame/NamePlate/Title"), "Quest Packs");
    EXPECT_TRUE(cursor->IsVisible());

    // Released once more, since the first set-up left the cursor visible and the reload must be
    // seen to show it by itself.
    cursor->Release();
    server.ForgetRequests();
    bool reloaded = false;
    quests->RequestUpdate([&] { reloaded = true; });
    // RequestUpdate returns before the answer is in, so the test waits for its callback and
    // settles the network on each turn.
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return reloaded;
    }));
    EXPECT_EQ(server.Requests("/api/character-quest/list").size(), 1u);
    // The named quest, 100600001, counts for the first opening alone. A reload takes the head of
    // the list, which is 100600002 because the cleared opening sorts behind it.
    EXPECT_EQ(quests->DetailViewModel()->Quest()->QuestId, 100600002) << "the first quest, not the one before";
    EXPECT_TRUE(cursor->IsVisible()) << "and the reloaded list too";
}

TEST_F(CharacterQuestGroupListSceneTest, AStoryOffersTheEpisodesTheQuestHasAndAStoryQuestOffersNone) {
    // Type 1 gives the prologue, and the later of two wins, so "p2" replaces "p1". The entry of
    // type 4 lands in neither place, which leaves the epilogue empty.
    const auto quest = Record<QuestModel>(R"({"QuestId": 1, "ClearAction": 4, "Episodes": [
        {"Type": 1, "AssetName": "p1"}, {"Type": 4, "AssetName": "talk"}, {"Type": 1, "AssetName": "p2"}]})");
    EXPECT_EQ(QuestStoryDialogScene::StoryOf(*quest), (std::pair<std::string, std::string>{"p2", ""}))
        << "the last prologue, and no epilogue";
    const Handle<AppGameScene> below = TopScreen();
    QuestStoryDialogScene::Open(*below, *quest, Make<QuestStoryReturn>(below));
    Settle();
    const Handle<QuestStoryDialogScene> story = TopScreen().As<QuestStoryDialogScene>();
    ASSERT_TRUE(story);
    // The buttons follow that pair: a filled name makes its button usable, and an empty one leaves
    // the button in place but not interactable.
    EXPECT_TRUE(FindUI("Frame/Body/Prologue")->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(FindUI("Frame/Body/Epilogue")->GetComponent<Button>()->IsInteractable());
    TapAndSettle(FindUI("Frame/Buttons/Close"));
    EXPECT_EQ(TopScreen(), below);

    // This quest does have a prologue, so it is the clear action of 2, not a lack of episodes,
    // that keeps the dialog from opening.
    const auto reading =
        Record<QuestModel>(R"({"QuestId": 2, "ClearAction": 2, "Episodes": [{"Type": 1, "AssetName": "p"}]})");
    QuestStoryDialogScene::Open(*below, *reading, Make<QuestStoryReturn>(below));
    Settle();
    EXPECT_EQ(TopScreen(), below) << "a quest that is the reading of its episode has no story to offer";
}

TEST_F(CharacterQuestGroupListSceneTest, ACompletionRewardShowsTheReleasedEnemyBeforeTheItem) {
    // Carries an enemy and an item together, to show which one wins. The second answer has the
    // same item alone and must fall back to the general message.
    const char* both = R"({"NewPopEnemyAfterClear": {"Message": "A wyvern roams the field", "Detail": "Near the ford"},
                           "CompleteReward": {"Type": 10, "Id": 1, "Count": 3}})";
    const char* item = R"({"CompleteReward": {"Type": 10, "Id": 1, "Count": 3}})";
    for (const char* json : {both, item}) {
        const Handle<AppGameScene> below = TopScreen();
        const Handle<QuestCompleteRewardDialogScene> dialog =
            AppGameSceneManager::I()->Push<QuestCompleteRewardDialogScene>(
                Value(Record<CharacterQuestListResponse>(json)));
        Settle();
        ASSERT_TRUE(dialog && dialog->ViewModel()) << json;
        // Compares the pointers, not the text, which is enough here because the loop walks over
        // these same two variables.
        const bool isEnemy = json == both;
        EXPECT_EQ(dialog->ViewModel()->ReleaseInfoMessage(), isEnemy ? "A wyvern roams the field" : "Reward items");
        // For the item alone this asks merely that the detail is not the enemy's, and leaves open
        // what it does say.
        EXPECT_EQ(dialog->ViewModel()->Detail() == "Near the ford", isEnemy);
        ASSERT_TRUE(dialog->ViewModel()->ReleaseInfoThumbnail());
        // Closing must lead back to the screen from before the push, so the second pass starts
        // from the same place as the first.
        TapAndSettle(FindUI("Frame/Buttons/Close"));
        EXPECT_EQ(TopScreen(), below);
    }
}

} // namespace
} // namespace Velk
