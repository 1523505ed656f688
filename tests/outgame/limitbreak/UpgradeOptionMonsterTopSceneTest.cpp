/*
 * Plays the companion limit break through its screens, from the top screen over the question and
 * the direction to the result. Taps go to objects found by the end of their path, TestServer
 * answers the requests, and the checks read view models, database records and the requests
 * received. The fixture prepares the player, the rules and two kinds of companion, and Open pushes
 * the top screen and waits for it. Most taps are followed by settling, because dialogs and answers
 * arrive over later frames.
 */
#include "outgame/limitbreak/UpgradeOptionMonsterTopScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIManager.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/GeneralItemParams.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "net/store/SaveData.h"
#include "outgame/header/UIOutGameHeaderViewModel.h"
#include "outgame/limitbreak/LimitBreakDialogScenes.h"
#include "outgame/limitbreak/LimitBreakStepDialogScenes.h"
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/upgrade/UpgradeStatusViews.h"
#include "presentation/uimodel/UIModelRendererBinding.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <algorithm>

namespace Velk {
namespace {

using namespace Testing;

// The server sends this text with a refusal, and the test recognises the dialog by it.
constexpr const char* REFUSED = "Not your companion (SAMPLE)";
constexpr const char* FAVORITE = "/api/option-monster/favorite";
// Ends of paths for AlphaOf, which compares them with the tail of an object's full path.
constexpr const char* DIM = "UILevelUpFade(Clone)/Dim";
constexpr const char* MAIN = "UIUpgradeOptionMonsterTop_New(Clone)";

/// A veteran's six companions of two kinds at step 0, where a limit break takes one duplicate and 1,000 coins;
/// the screen's first-visit explanation has been read.
struct UpgradeOptionMonsterTopSceneTest : testing::Test {
    // The start state is set before the sign-in, so that the new player begins with the veteran's
    // companions. Both companions stored below name MonsterId 101, so the monster master data is
    // loaded for their model to be shown.
    UpgradeOptionMonsterTopSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        userId = SignInNewPlayer();
        LoadMasterData({FixedDataType::Monster});
        assets = StartAssets();
        // Only steps 0 and 1 have a cost row although the maximum is 4, so the tests stay within
        // those two. Each takes one duplicate, at 1,000 and 2,000 coins.
        Database::I().SetOptionMonsterUpgradeData(Record<OptionMonsterUpgradeDataModel>(R"({
            "MaxLimitBreakStep": 4, "OptionMonsterRarityDependences": [{"Rarity": 1,
                "OptionMonsterLimitBreakDependences": [
                    {"LimitBreakStep": 0, "LimitBreakCost": {"CostNum": 1, "CostMoney": 1000}},
                    {"LimitBreakStep": 1, "LimitBreakCost": {"CostNum": 1, "CostMoney": 2000}}]}]})"));
        Store<OptionMonsterModel>(
            R"({"OptionMonsterId": 1, "Name": "Thornling", "Rarity": 1, "MonsterId": 101, "IconId": 1, "Role": 1})");
        Store<OptionMonsterModel>(
            R"({"OptionMonsterId": 2, "Name": "Mossling", "Rarity": 1, "MonsterId": 101, "IconId": 1, "Role": 3})");
        // Without this mark the first-visit explanation would come up over the top screen, and the
        // taps and TopScreen checks would meet it instead.
        SaveData::SetInt(SaveData::Key::TutorialUpgradeOptionMonster, {}, 1);
    }

    // Waits for the network and then for the screens, so the caller gets the top screen with its
    // companions listed. The handle can be empty if the push failed, so tests assert it before
    // use.
    Handle<UpgradeOptionMonsterTopScene> Open() {
        const auto screen =
            PushScreen<UpgradeOptionMonsterTopScene>(Value(Make<UpgradeOptionMonsterTopSceneSceneParam>()));
        SettleNetwork();
        SettleScreens();
        return screen;
    }
    /// The alpha of a group that may be shown or not, since a clear one is out of view; -1 without the group.
    static float AlphaOf(std::string_view path) {
        // The added slash makes the match begin at a whole object name. A match without a
        // CanvasGroup is passed over and the search goes on. The -1 for no group lies below each
        // threshold used here, so a dimming layout that is already gone counts as lifted.
        const std::string suffix = "/" + std::string(path);
        for (const Handle<Transform>& transform : UIManager::I()->GetComponentsInChildren<Transform>())
            if (transform->GetSceneObject()->Path().ends_with(suffix))
                if (const auto group = transform->GetSceneObject()->GetComponent<CanvasGroup>())
                    return group->Alpha();
        return -1;
    }
    /// The UI object whose path ends so, in view or not.
    static Handle<SceneObject> Anywhere(std::string_view path) {
        // Inactive objects are searched too, which AlphaOf does not ask for. The first match wins,
        // and without one the handle is empty.
        const std::string suffix = "/" + std::string(path);
        for (const Handle<Transform>& transform : UIManager::I()->GetComponentsInChildren<Transform>(Inactive::Include))
            if (transform->GetSceneObject()->Path().ends_with(suffix))
                return transform->GetSceneObject();
        return nullptr;
    }
    // Gives the selected companion's own record, or null without a selection. Tests keep it across
    // a limit break and read the new step from it, since the answer is merged into the same
    // record.
    Ptr<UserOptionMonsterModel> Selected(const UpgradeOptionMonsterTopScene& screen) const {
        const auto& selection = screen.SelectViewModel()->CurrentSelection();
        return selection ? selection->Model : nullptr;
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the
    // off-screen display and the assets.
    TestServer server;
    OffScreen screen;
    std::string userId;
    Handle<ResourceManager> assets;
};

// Each stage is confirmed with TopScreen before the next tap. Paths such as "Buttons/Submit" occur
// in more than one dialog, so a tap made too early could reach the wrong one.
TEST_F(UpgradeOptionMonsterTopSceneTest, ALimitBreakAsksWithTheDuplicateAndShowsTheStepReached) {
    const auto top = Open();
    ASSERT_TRUE(top && top->SelectViewModel());
    EXPECT_TRUE(top->SelectViewModel()->HasAnyItems());
    const Ptr<UserOptionMonsterModel> target = Selected(*top);
    ASSERT_TRUE(target);
    EXPECT_EQ(top->StatusFrame()->StepBefore(), 0);
    EXPECT_EQ(top->StatusFrame()->StepAfter(), 1);
    ASSERT_TRUE(top->StatusFrame()->UpgradeLimitBreak());
    EXPECT_EQ(top->StatusFrame()->UpgradeLimitBreak()->BeforeValue(), 0);
    EXPECT_EQ(top->StatusFrame()->UpgradeLimitBreak()->AfterValue(), 1);
    EXPECT_EQ(TextOfUI("Detail/Body/Step/Values/After"), "1");
    ASSERT_TRUE(top->StatusFrame()->StatusFrame());
    EXPECT_TRUE(top->SelectViewModel()->CanLimitBreak());
    const Ptr<UIModelRendererViewModel> model = top->StatusFrame()->ModelView();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Target(), target->OptionMonster()) << "the frame shows the selected companion's model";
    // The model loads over several frames, so the screenshot has to wait for it.
    EXPECT_TRUE(RunUntil([&] { return model->IsLoaded(); }));
    screen.Screenshot("option-monster-limit-break");

    Tap(FindUI("Panel/LimitBreak"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<LimitBreakConsumeMoneyItemDialogScene>());
    EXPECT_FLOAT_EQ(AlphaOf(DIM), 0) << "nothing dimmed before the limit break";
    // The question shows the target and its duplicate by their own pictures.
    std::vector<Handle<RawImage>> pictures;
    const Handle<SceneObject> items = Anywhere("Frame/Body/Items");
    ASSERT_TRUE(items);
    // Inactive children are left out, so the count is of items on view: the target and the one
    // duplicate that step 0 costs.
    for (const Handle<Transform>& item : items->GetTransform()->Children())
        if (item->GetSceneObject()->IsActiveInHierarchy())
            pictures.push_back(item->Find("Picture")->GetSceneObject()->GetComponent<RawImage>());
    EXPECT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(RunUntil([&] {
        // Textures arrive later and have to be awaited. An empty list would satisfy all_of at
        // once, which the count of two above would report.
        return std::ranges::all_of(pictures,
                                   [](const Handle<RawImage>& picture) { return bool(picture->GetTexture()); });
    })) << "each companion's icon loads in place of the gift";
    Tap(FindUI("Buttons/Submit"));
    SettleNetwork();
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<UpgradeLimitBreakScene>()) << "the direction plays first";
    // Both fades are in one condition because they must hold in the same frame: the dimming almost
    // full while the panels are less than half visible.
    EXPECT_TRUE(RunUntil([] { return AlphaOf(DIM) > 0.99f && AlphaOf(MAIN) < 0.5f; }))
        << "the dimming covers the screen and its header, and the screen's own panels fade, while it plays";
    // Compares the parents of the two layouts among their siblings, where the higher index is
    // drawn later and so on top.
    const auto drawOrderOf = [](std::string_view layout) {
        const Handle<SceneObject> found = FindUI(layout);
        return found ? found->GetTransform()->Parent()->SiblingIndex() : -1;
    };
    EXPECT_LT(drawOrderOf("UIOutGameHeader(Clone)"), drawOrderOf("UILevelUpFade(Clone)")) << "the header lies under it";
    // Its banner stands over the companion, clear of the frame's rider and favourite icons.
    const Handle<SceneObject> detail = Anywhere("Detail/Body");
    // The direction's layout is the one of the language.
    const Handle<SceneObject> text = Anywhere("UILimitBreak_en(Clone)/Text");
    ASSERT_TRUE(detail && text);
    const RectTransform& frame = *RectTransform::Of(*detail);
    // The banner and the icons belong to different layouts, so both are measured in the space of
    // the detail frame; otherwise an overlap would mean nothing.
    const Rect banner = RectTransform::Of(*text)->BoundsIn(frame);
    for (const std::string_view path : {"Detail/Body/Rider", "Detail/Body/Favorite", "Detail/Body/Name"}) {
        const Handle<SceneObject> icon = Anywhere(path);
        ASSERT_TRUE(icon) << path;
        EXPECT_FALSE(banner.Overlaps(RectTransform::Of(*icon)->BoundsIn(frame))) << path;
    }
    // Pressed while the direction is still playing. It must neither close the direction nor skip
    // to the result, so the same screen is expected on top afterwards.
    PressKey(Engine::Key::Escape);
    SettleScreens();
    EXPECT_TRUE(TopScreen().As<UpgradeLimitBreakScene>()) << "Escape waits for the direction";
    // Nothing is tapped here: the direction ends by itself and the result takes its place.
    EXPECT_TRUE(RunUntil([] { return bool(TopScreen().As<LimitBreakUpgradedeStatusDialogScene>()); }))
        << "the direction turns into the result";
    SettleScreens();
    const auto result = TopScreen().As<LimitBreakUpgradedeStatusDialogScene>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ViewModel()->StepBefore(), 0);
    EXPECT_EQ(result->ViewModel()->StepAfter(), 1);
    // This record was read before the first tap, so a step of 1 shows that the answer reached the
    // object the screen already holds.
    EXPECT_EQ(target->LimitBreakStep, 1) << "the server's answer";
    const auto requests = server.Requests("/api/option-monster/limit-break");
    ASSERT_EQ(requests.size(), 1u);
    // Request bodies are MessagePack. Decoded, this one names the target and exactly one
    // duplicate, in line with the cost of step 0.
    const auto body = DevServer::Json::from_msgpack(requests.front().body);
    EXPECT_EQ(body.value("userOptionMonsterId", ""), std::string(target->UserOptionMonsterId));
    ASSERT_EQ(body.at("consumedUserOptionMonsterIds").size(), 1u);
    // The consumed companion can still be found by its key after the limit break. It is marked as
    // deleted, not removed, so code that lists companions has to look at Status.
    const auto consumed =
        Database::I().UserOptionMonsters().FindByKey(body.at("consumedUserOptionMonsterIds").at(0).get<std::string>());
    ASSERT_TRUE(consumed);
    EXPECT_EQ(consumed->Status, MonsterStatus::Deleted);
    EXPECT_TRUE(RunUntil([] { return AlphaOf(DIM) < 0.01f && AlphaOf(MAIN) > 0.99f; })) << "and lift once it ends";
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    // Closing the result leads back to the very screen that was opened at the start, not to a new
    // one.
    EXPECT_EQ(TopScreen(), top);
}

// The question lists the companion and the duplicates it consumes each at level 1 and at the step they are at.
TEST_F(UpgradeOptionMonsterTopSceneTest, TheQuestionListsTheCompanionAndItsDuplicatesAtTheirStep) {
    // Takes the kind of the first normal companion that the player owns and puts all of that kind
    // at step 1. They move together because duplicates must share the target's step; raising one
    // alone would leave it without a set. Zero means that no kind is chosen yet. This runs before
    // Open, so the screen lists the raised steps.
    int64_t kind = 0;
    for (const Ptr<UserOptionMonsterModel>& record : Database::I().UserOptionMonsters())
        if (std::string_view(record->UserId) == userId && record->Status == MonsterStatus::Normal) {
            kind = kind ? kind : record->OptionMonsterId;
            if (record->OptionMonsterId == kind)
                record->LimitBreakStep = 1;
        }
    ASSERT_NE(kind, 0);
    const auto top = Open();
    ASSERT_TRUE(top && top->SelectViewModel());
    const auto& sorted = top->SelectViewModel()->SortedCollection();
    // The raised kind can be anywhere in the sorted list, so it is found by its step and selected,
    // not taken from the front.
    const auto raised = std::ranges::find_if(sorted, [](const auto& item) { return item->Model->LimitBreakStep == 1; });
    ASSERT_NE(raised, sorted.end()) << "the kind at step 1 still has a set";
    top->SelectViewModel()->SelectItem(*raised);
    SettleScreens();
    Tap(FindUI("Panel/LimitBreak"));
    SettleScreens();
    const auto question = TopScreen().As<LimitBreakConsumeMoneyItemDialogScene>();
    ASSERT_TRUE(question);
    // Reads the parameter that the dialog was opened with, so the items and the price are checked
    // as data, apart from how they are drawn.
    const auto param = question->Param().As<Ptr<ConsumeMoneyItemDialogScene::SceneParam>>();
    ASSERT_TRUE(param);
    ASSERT_EQ(param->ConsumedItems.size(), 2u) << "the companion and one duplicate";
    EXPECT_EQ(param->RequireMoney, 2000) << "the price of step 1";
    // The target and its duplicate have to look alike here: the same kind, the same step and level
    // 1, whichever comes first in the list.
    for (const Ptr<GeneralItemModel>& item : param->ConsumedItems) {
        EXPECT_EQ(item->GetId(), kind);
        EXPECT_EQ(item->GetLimitBreakStep(), 1);
        const auto companion = item->GetParam<GeneralItemParamAsOptionMonsterModel>();
        ASSERT_TRUE(companion);
        EXPECT_EQ(companion->Level, 1);
    }
}

// A limit break whose answer leaves out its records is no limit break: the network's dialog offers to send it again
// over the top screen, no result opens and nothing changes; the retry is answered and ends on the result.
TEST_F(UpgradeOptionMonsterTopSceneTest, AnAnswerWithoutItsRecordsIsSentAgainAndChangesNothingMeanwhile) {
    // The fault swaps one answer for an empty object, and the final 1 limits it to the first
    // request, so the retry gets a real answer. It has to be in place before the question is
    // submitted.
    server->Misbehave("/api/option-monster/limit-break", Fault::Replace(Answer::FromJson("{}")), 1);
    const auto top = Open();
    ASSERT_TRUE(top && top->SelectViewModel());
    const Ptr<UserOptionMonsterModel> target = Selected(*top);
    ASSERT_TRUE(target);
    Tap(FindUI("Panel/LimitBreak"));
    SettleScreens();
    ASSERT_TRUE(TopScreen().As<LimitBreakConsumeMoneyItemDialogScene>());
    // Announced before the tap, because the error is logged while that answer is being read.
    Testing::ExpectError("could not be read");
    Tap(FindUI("Buttons/Submit"));
    // The alert depends on a network answer, so the wait goes by real time. The full path picks
    // the alert's button and not that of another dialog.
    ASSERT_TRUE(RunUntilInRealTime([] { return bool(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit")); }));
    EXPECT_EQ(TopScreen(), top);
    EXPECT_EQ(target->LimitBreakStep, 0);
    // This is the first request, read before the retry. The duplicate it names must still be
    // usable, since a player who gives up at this point has lost nothing.
    const auto body = DevServer::Json::from_msgpack(server.Requests("/api/option-monster/limit-break").at(0).body);
    const auto consumed =
        Database::I().UserOptionMonsters().FindByKey(body.at("consumedUserOptionMonsterIds").at(0).get<std::string>());
    ASSERT_TRUE(consumed);
    EXPECT_NE(consumed->Status, MonsterStatus::Deleted);
    // Sends the same limit break again. The fault is used up by now, so the target reaches step 1
    // and the result opens.
    Tap(FindUI("Alert(Clone)/Dialog/Frame/Buttons/Submit"));
    SettleNetwork();
    EXPECT_TRUE(RunUntil([] { return bool(TopScreen().As<LimitBreakUpgradedeStatusDialogScene>()); }));
    EXPECT_EQ(target->LimitBreakStep, 1);
}

// A refused favourite must not hold up the push that flushes it: the push goes on and the mark comes back.
TEST_F(UpgradeOptionMonsterTopSceneTest, ARefusedFavouriteLetsThePushGoOnAndPutsTheMarkBack) {
    const auto top = Open();
    ASSERT_TRUE(top && top->StatusFrame());
    const Ptr<UserOptionMonsterModel> target = Selected(*top);
    ASSERT_TRUE(target);
    // Later checks compare with this value, so the test holds whether or not the companion starts
    // as a favourite.
    const bool before = target->IsFavorite;
    Tap(FindUI("Detail/Body/Favorite"));
    SettleScreens();
    EXPECT_NE(top->StatusFrame()->IsFavorite(), before);
    EXPECT_TRUE(server.Requests(FAVORITE).empty()) << "sent only when the selection is left";

    // Can be set after the tap on the mark, since that tap changes only what is shown and sends
    // nothing yet.
    server->Misbehave(FAVORITE, Fault::Error(DevServer::ErrorType::Notification, REFUSED));
    // Opening the help leaves the selection, and that sends the pending favourite. The push then
    // waits for the answer, which is the refusal.
    Tap(FindUI("Panel/Help"));
    EXPECT_TRUE(RunUntilInRealTime([] { return bool(FindUIText(REFUSED)); }));
    // Closes the refusal, after which the held push can finish and the help opens.
    Tap(FindUI("Buttons/Submit"));
    SettleNetwork();
    SettleScreens();
    // One request in total: a refusal is final and is not sent again, unlike an answer that cannot
    // be read.
    EXPECT_EQ(server.Requests(FAVORITE).size(), 1u);
    EXPECT_TRUE(TopScreen().As<LimitBreakHelpDialogScene>()) << "the push went on";
    EXPECT_EQ(target->IsFavorite, before) << "the record's flag as it was";
    EXPECT_EQ(top->StatusFrame()->IsFavorite(), before) << "and its mark";
}

TEST_F(UpgradeOptionMonsterTopSceneTest, ADirectionWithoutAResultClosesWhenItEndsAndRunsItsCompletion) {
    const auto top = Open();
    int completed = 0;
    // Only the completion is set and no result is given, so nothing takes over when the direction
    // ends and the top screen comes back by itself.
    const auto param = Make<UpgradeLimitBreakScene::Parameter>();
    param->OnCompleteScene = [&completed] { ++completed; };
    PushScreen<UpgradeLimitBreakScene>(Value(param));
    EXPECT_TRUE(TopScreen().As<UpgradeLimitBreakScene>());
    EXPECT_FALSE(FindUI("TilingPanel")) << "the direction plays over the screen, with no panel between";
    EXPECT_TRUE(RunUntil([&] { return TopScreen() == top; }));
    // The completion must run exactly once. It counts into a local variable by reference, so the
    // test waits for the direction to close before it ends.
    EXPECT_EQ(completed, 1);
}

// The status frame opens the companion's steps at the step that the next limit break reaches; a tab shows another.
TEST_F(UpgradeOptionMonsterTopSceneTest, TheStatusFrameOpensTheStepsAtTheNextOne) {
    const auto top = Open();
    ASSERT_TRUE(top && Selected(*top));
    Tap(FindUI("Detail/Body/Step/Steps"));
    SettleScreens();
    const auto steps = TopScreen().As<UpgradeLimitBreakStepOpmonSkillListDialogScene>();
    ASSERT_TRUE(steps && steps->ViewModel());
    // Tabs count from 0 and steps from 1, so tab 0 is step 1 and the tap on "Tabs/Step3" below
    // gives index 2.
    EXPECT_EQ(steps->ViewModel()->TabIndex(), 0) << "step 1 for a companion at step 0";
    EXPECT_EQ(steps->ViewModel()->CurrentLimitBreakStep(), 0);
    ASSERT_TRUE(steps->ViewModel()->Status());
    EXPECT_FALSE(steps->ViewModel()->Status()->HasAnyUpdate()) << "these companions have no skill to change";
    EXPECT_TRUE(FindUI("Status/Unchanged")) << "a step that changes nothing says so";
    // This is the step the companion is at, not the step of the open tab.
    EXPECT_EQ(TextOfUI("Body/Current/Value"), "+0");
    screen.Screenshot("option-monster-steps");
    Tap(FindUI("Tabs/Step3"));
    SettleScreens();
    EXPECT_EQ(steps->ViewModel()->TabIndex(), 2);
    Tap(FindUI("Buttons/Close"));
    SettleScreens();
    EXPECT_EQ(TopScreen(), top);
}

// The frame names the selection with its element, and the price turns red once it is more than the money owned.
TEST_F(UpgradeOptionMonsterTopSceneTest, TheStatusFrameNamesTheCompanionAndMarksAPriceAboveTheMoneyOwned) {
    const auto top = Open();
    ASSERT_TRUE(top && top->StatusFrame());
    const Ptr<UserOptionMonsterModel> target = Selected(*top);
    ASSERT_TRUE(target);
    EXPECT_EQ(TextOfUI("Detail/Body/Name/Label"), target->GetName());
    ASSERT_TRUE(FindUI("Detail/Body/Name/Element"));
    const Handle<SceneObject> role = FindUI("Detail/Body/Name/Role");
    ASSERT_TRUE(role) << "the companion's role faces its element";
    EXPECT_TRUE(role->GetComponent<Image>()->GetSprite());
    const Handle<SceneObject> priceObject = FindUI("Money/Required/Value");
    ASSERT_TRUE(priceObject);
    const Handle<Text> price = priceObject->GetComponent<Text>();
    // The price has to be affordable at first, or the colour kept for comparison would already be
    // the warning one.
    ASSERT_TRUE(top->StatusFrame()->HasEnoughMoney());
    const Color enough = price->GetColor();
    // Called on the view model directly, so the selection stays as it is. The largest int32 price
    // exceeds any smaller balance, so the test need not know what the veteran owns.
    top->StatusFrame()->OnUpdateRequireMoney(INT32_MAX);
    SettleScreens();
    EXPECT_FALSE(top->StatusFrame()->HasEnoughMoney());
    EXPECT_NE(price->GetColor(), enough) << "a price above the money owned stands out";
}

// A selection that the screen's companions no longer hold (sold or consumed elsewhere) empties the status frame,
// with one line in the log, rather than showing a companion that is gone.
TEST_F(UpgradeOptionMonsterTopSceneTest, ASelectionNoLongerListedEmptiesTheStatusFrame) {
    const auto top = Open();
    ASSERT_TRUE(top && top->StatusFrame() && top->StatusFrame()->HasModel());
    // The record names an existing kind but another user, and it is never among the companions
    // listed, so the frame's lookup by record finds nothing.
    const auto gone = Record<UserOptionMonsterModel>(
        R"({"UserId": "elsewhere", "UserOptionMonsterId": "elsewhere-opmon1", "OptionMonsterId": 1})");
    // No tap can reach a companion without a row, so the thumbnail is built by hand and passed to
    // the selection handler.
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Model = Make<OptionMonsterSelectable>(gone);
    // Announced before the call that logs it. The text carries the record's id, so it has to match
    // the record above.
    ExpectWarning("The companion elsewhere-opmon1 is no longer listed");
    top->SelectViewModel()->OnChangeCurrentThumbnailSelection(thumbnail);
    SettleScreens();
    EXPECT_FALSE(top->StatusFrame()->HasModel());
}

// The companion that the detail pop-up showed last becomes the selection; one that is no longer listed empties the
// status frame instead.
TEST_F(UpgradeOptionMonsterTopSceneTest, TheCompanionShownLastInTheDetailIsSelected) {
    const auto top = Open();
    ASSERT_TRUE(top && top->SelectViewModel());
    const auto& sorted = top->SelectViewModel()->SortedCollection();
    // The first companion is already selected on opening, so a second is needed to see the
    // selection change.
    ASSERT_GE(sorted.size(), 2u) << "two kinds of companion";
    ASSERT_EQ(Selected(*top), sorted.front()->Model);
    // Sends the event of the detail pop-up without opening it. The payload is wrapped as a pointer
    // to the interface, not to OptionMonsterInfo, and the screen is left to settle before the
    // caller checks.
    const auto report = [](const Ptr<UserOptionMonsterModel>& record) {
        AppGameSceneManager::I()->Dispatch(
            PartyDetailPopupSceneOptionMonster::Event::LastSelectedMonster,
            Value(Ptr<IHasOptionMonsterDetail>(Make<OptionMonsterInfo>(record, nullptr, std::nullopt, true))));
        SettleScreens();
    };
    report(sorted.at(1)->Model);
    EXPECT_EQ(Selected(*top), sorted.at(1)->Model);
    ASSERT_TRUE(top->StatusFrame()->HasModel());
    EXPECT_EQ(top->StatusFrame()->Model()->Model(), sorted.at(1)->Model) << "and the status frame shows it";

    // The warning differs from the one for a thumbnail by "shown last", so the log tells which of
    // the two ways led to the missing companion.
    ExpectWarning("The companion elsewhere-opmon1 shown last is no longer listed");
    report(Record<UserOptionMonsterModel>(
        R"({"UserId": "elsewhere", "UserOptionMonsterId": "elsewhere-opmon1", "OptionMonsterId": 1})"));
    EXPECT_FALSE(top->StatusFrame()->HasModel());
}

// The header's explanation button opens the screen's explanation, which Escape closes.
TEST_F(UpgradeOptionMonsterTopSceneTest, TheExplanationOpensFromTheHeaderAndEscapeClosesIt) {
    const auto top = Open();
    ASSERT_TRUE(top);
    // Sends the header button's event directly, so the test covers the screen's response and not
    // the button itself.
    AppGameSceneManager::I()->Dispatch(UIOutGameHeaderViewModel::CLICK_TITLE_INFO);
    ASSERT_TRUE(RunUntil([] { return bool(TopScreen().As<InGameTutorialDialogScene>()); }));
    // The pages load after the dialog is on top, so Escape waits until one of its buttons is
    // there. Either button will do.
    ASSERT_TRUE(RunUntil([] { return bool(FindUI("Buttons/Submit")) || bool(FindUI("Buttons/Next")); }))
        << "its pages loaded";
    SettleScreens();
    PressKey(Engine::Key::Escape);
    EXPECT_TRUE(RunUntil([&] { return TopScreen() == top; }));
}

// A layout held back by the screen's lock handler goes 200 along z while locked and comes back when unlocked.
TEST_F(UpgradeOptionMonsterTopSceneTest, ALockedLayoutStandsBackUntilUnlocked) {
    const auto top = Open();
    ASSERT_TRUE(top);
    // The fade layout only serves as something to move. It loads over several frames, and its
    // instance is used only once it is loaded.
    const Ptr<UIInstance> layout = top->UI()->Load(UpgradeOptionMonsterTopScene::FADE_LAYOUT, false, 0);
    ASSERT_TRUE(RunUntil([&] { return layout->IsLoaded(); }));
    const Handle<Transform> root = layout->Instance()->GetTransform();
    const Vector3 before = root->LocalPosition();
    const auto handler = Make<UpgradeOptionMonsterTopScene::LayeredScenePauseLockHandler>(layout);
    // The locker refers to the handler weakly. The local variable above keeps it alive, and
    // without that the lock and the release would have nothing to move.
    const auto locker = Make<Locker>(Weak<ILockerHandler>(Ptr<ILockerHandler>(handler)));
    const Ptr<LockHandle> first = locker->HandledLock();
    // Two locks move the layout once, by 200 and not by 400. The first lock shifts it and only the
    // last release brings it back, so holders may overlap in any number.
    const Ptr<LockHandle> second = locker->HandledLock();
    EXPECT_FLOAT_EQ(root->LocalPosition().z, before.z + 200);
    first->Dispose();
    EXPECT_FLOAT_EQ(root->LocalPosition().z, before.z + 200) << "held while any lock is";
    second->Dispose();
    EXPECT_FLOAT_EQ(root->LocalPosition().z, before.z);
    // Only z takes part in the shift, so x must be as it was.
    EXPECT_FLOAT_EQ(root->LocalPosition().x, before.x);
}

} // namespace
} // namespace Velk
