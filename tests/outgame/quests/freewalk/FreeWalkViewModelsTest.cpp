/*
 * Checks the arithmetic and display rules behind a free walk quest: what a choice of boosts costs,
 * which flags, monsters and items the quest list shows, and how the release voice is loaded and
 * played. The view model tests build small model objects by hand, pass them to Setup and read the
 * getters, so they need no frames or sound. The voice tests run on a sound stage, where frames or
 * seconds must pass before a load or a playback can be observed. There the order of stage, setup,
 * play and release matters, since the results are levels heard and callbacks counted.
 */
#include "assets/AssetPath.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/TriggerRecords.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/quests/freewalk/FreeWalkBoostViewModels.h"
#include "outgame/quests/freewalk/FreeWalkPointConfirm.h"
#include "outgame/quests/freewalk/FreeWalkQuestBoostSelectScene.h"
#include "outgame/quests/freewalk/FreeWalkQuestSelectViewModel.h"
#include "outgame/quests/freewalk/FreeWalkRandomReleaseVoiceController.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/SoundStage.h"
#include "support/services/Texts.h"

#include <gtest/gtest.h>

#include <map>

namespace Velk {
namespace {

using enum FreeWalkQuestBoostType;

// The price is a rate, so it means nothing until a duration is chosen: 2 per minute over 10
// minutes asks 20 points.
Ptr<FreeWalkQuestBoostCostModel> Cost(FreeWalkQuestBoostType type, int32_t perMinute) {
    const auto cost = Make<FreeWalkQuestBoostCostModel>();
    cost->BoostType = type;
    cost->RequiredFreeWalkPointPerMinute = perMinute;
    return cost;
}

// The id and the length are separate numbers, and selection goes by id: Time(7, 10) is chosen by
// passing 7, not 10.
Ptr<FreeWalkQuestBoostTimeModel> Time(int32_t timeId, int32_t minutes) {
    const auto time = Make<FreeWalkQuestBoostTimeModel>();
    time->TimeId = timeId;
    time->Time = minutes;
    return time;
}

// GoogleTest constructs the fixture anew for each TEST_F, so the texts are loaded before the body
// runs. The summary test depends on this because it compares displayed names.
struct FreeWalkBoostTest : testing::Test {
    FreeWalkBoostTest() { Testing::LoadTexts(); }
};

TEST_F(FreeWalkBoostTest, TheChoiceIsPricedPerMinuteOnTopOfTheDepartureAndHandsBackTheBoostsAlone) {
    FreeWalkBoostSelectViewModel model;
    // The last three arguments are the chosen time id, the points owned and the departure cost.
    // The rates 2 and 3 over 10 minutes give 20 + 30 = 50 for the boosts, and the departure adds 5
    // to make 55, which the 100 owned points cover.
    model.Setup({Cost(MountMonsterRepopTimeReduction, 2), Cost(DoubleMaterial, 3)}, {Time(7, 10)},
                {MountMonsterRepopTimeReduction, DoubleMaterial}, 7, 100, 5);
    EXPECT_EQ(model.CurrentCost(), 55);
    EXPECT_EQ(model.RequireBoostCost(), 50);
    EXPECT_TRUE(model.HasEnoughFreeWalkPoint());
    EXPECT_EQ(model.GetPropertyFromType(MountMonsterRepopTimeReduction)->RequirePoint(), 20);

    // Clicking a chosen kind removes it, leaving 3 * 10 + 5 = 35. The list handed back holds boost
    // kinds alone; the departure cost shows up in the total but never as an entry.
    model.GetPropertyFromType(MountMonsterRepopTimeReduction)->ClickBoostItem();
    EXPECT_EQ(model.SelectedBoostList, std::vector{DoubleMaterial}) << "a click takes the kind back";
    EXPECT_EQ(model.CurrentCost(), 35);
}

TEST_F(FreeWalkBoostTest, TheShortestDurationIsChosenFirstAndAnotherRepricesEveryKind) {
    // The longer duration comes first on purpose, so that picking the first entry instead of the
    // shortest would give id 1 and fail.
    const std::vector<Ptr<FreeWalkQuestBoostTimeModel>> times{Time(1, 30), Time(2, 10)};
    EXPECT_EQ(FreeWalkQuestBoostSelectScene::PreselectedTimeId(std::nullopt, times), 2);
    EXPECT_EQ(FreeWalkQuestBoostSelectScene::PreselectedTimeId(1, times), 1) << "the caller's choice stays";
    // With no durations to choose from the result is 0 rather than an error, so callers must
    // accept 0 as an id that matches no entry.
    EXPECT_EQ(FreeWalkQuestBoostSelectScene::PreselectedTimeId(std::nullopt, {}), 0);

    FreeWalkBoostSelectViewModel model;
    model.Setup({Cost(MountMonsterDropProbabilityUp, 3), Cost(DoubleExpAndMoney, 4)}, times,
                {MountMonsterDropProbabilityUp}, 2, 50, 0);
    // An ASSERT, because the lines below index entries 0 and 1 and must not run on a shorter list.
    ASSERT_EQ(model.SelectedTimeList().Count(), 2);
    EXPECT_EQ(model.SelectedTimeList()[0]->Model()->Model->Time, 10) << "listed by length";
    EXPECT_TRUE(model.SelectedTimeList()[0]->IsSelect());
    EXPECT_EQ(model.CurrentCost(), 30);

    // The list is sorted by length, so index 1 is the 30-minute entry with id 1. Choosing it
    // deselects the other and reprices at once: 3 * 30 = 90 for the chosen kind and 4 * 30 = 120
    // for the one not chosen, which stays out of the total.
    model.ClickTimeToggle(model.SelectedTimeList()[1]);
    EXPECT_EQ(model.SelectedTimeId, 1);
    EXPECT_FALSE(model.SelectedTimeList()[0]->IsSelect());
    EXPECT_EQ(model.GetPropertyFromType(MountMonsterDropProbabilityUp)->RequirePoint(), 90);
    EXPECT_EQ(model.GetPropertyFromType(DoubleExpAndMoney)->RequirePoint(), 120) << "unchosen kinds are priced too";
    EXPECT_EQ(model.CurrentCost(), 90);
    EXPECT_FALSE(model.HasEnoughFreeWalkPoint()) << "50 points do not cover 90; the view disables OK";
}

TEST_F(FreeWalkBoostTest, KindsTheQuestLacksAreUnavailableAndAnUnknownKindIsNeitherShownNorPriced) {
    FreeWalkBoostSelectViewModel model;
    // Kind 9 lies outside the enumerators used here and is both priced and preselected. Had it
    // been counted, the total would be 100 * 10 + 3 * 10 = 1030 instead of 30.
    model.Setup({Cost(DoubleMaterial, 3), Cost(static_cast<FreeWalkQuestBoostType>(9), 100)}, {Time(1, 10)},
                {DoubleMaterial, static_cast<FreeWalkQuestBoostType>(9)}, 1, 500, 0);
    // Kinds without a price still have an item, so a lookup of a known kind can be used without
    // expecting null; the item just reports itself unavailable and unselected. Kind 9 below yields
    // null instead.
    for (const FreeWalkQuestBoostType kind :
         {MountMonsterRepopTimeReduction, MountMonsterDropProbabilityUp, MountMonsterLowerPopWeightUp,
          OptionMonsterDropProbabilityUp, DoubleExpAndMoney}) {
        const auto item = model.GetPropertyFromType(kind);
        ASSERT_TRUE(item) << static_cast<int>(kind);
        EXPECT_FALSE(item->Available());
        EXPECT_FALSE(item->Selected());
    }
    EXPECT_FALSE(model.GetPropertyFromType(static_cast<FreeWalkQuestBoostType>(9)));
    EXPECT_EQ(model.CurrentCost(), 30) << "only the known kind costs";
}

TEST_F(FreeWalkBoostTest, AQuestWithoutCostsOrDurationsOffersNoKindAndCostsOnlyItsDeparture) {
    FreeWalkBoostSelectViewModel model;
    // DoubleMaterial is requested although no cost entry backs it, and time id 0 matches no
    // duration. The boost part must then come to 0, leaving the departure cost of 5.
    model.Setup({}, {}, {DoubleMaterial}, 0, 500, 5);
    EXPECT_EQ(model.SelectedTimeList().Count(), 0);
    for (const FreeWalkQuestBoostType kind : {MountMonsterRepopTimeReduction, DoubleMaterial, DoubleExpAndMoney}) {
        const auto item = model.GetPropertyFromType(kind);
        ASSERT_TRUE(item) << static_cast<int>(kind);
        EXPECT_FALSE(item->Available()) << static_cast<int>(kind);
    }
    EXPECT_EQ(model.RequireBoostCost(), 0);
    EXPECT_EQ(model.CurrentCost(), 5);
}

TEST_F(FreeWalkBoostTest, TheSummaryGroupsTheKindsWithLinesBetweenAndTellsItsStatus) {
    FreeWalkBoostInfoViewModel summary;
    // The kinds of the two groups are interleaved in the input. Each group keeps the input order,
    // so DoubleMaterial leads the second group and MountMonsterRepopTimeReduction the first.
    summary.Setup({DoubleMaterial, MountMonsterRepopTimeReduction, DoubleExpAndMoney, MountMonsterLowerPopWeightUp}, 30,
                  true);
    EXPECT_EQ(summary.BoostStatus(), FreeWalkBoostInfoViewModel::Status::Set);
    EXPECT_EQ(summary.Time(), 30);
    ASSERT_EQ(summary.MoumonBoostInfos().Count(), 2);
    ASSERT_EQ(summary.OtherBoostInfos().Count(), 2);
    EXPECT_EQ(summary.MoumonBoostInfos()[0]->ItemName(), "Encounter Rate Up");
    EXPECT_TRUE(summary.MoumonBoostInfos()[0]->HasBorderLine());
    EXPECT_FALSE(summary.MoumonBoostInfos()[1]->HasBorderLine()) << "no line after the last";
    EXPECT_EQ(summary.OtherBoostInfos()[0]->ItemName(), "Materials Up") << "the order of the choice";

    summary.Setup({}, std::nullopt, true);
    EXPECT_EQ(summary.BoostStatus(), FreeWalkBoostInfoViewModel::Status::None);
    // The final flag outranks the choice: with false the status is UnAvailable even though a boost
    // is passed. With true, the empty choice above reads as None.
    summary.Setup({DoubleMaterial}, std::nullopt, false);
    EXPECT_EQ(summary.BoostStatus(), FreeWalkBoostInfoViewModel::Status::UnAvailable);
    EXPECT_EQ(FreeWalkBoostInfoViewModel::GetTypeDescription(static_cast<FreeWalkQuestBoostType>(9)), "");
}

TEST_F(FreeWalkBoostTest, TheRunningBoostShowsEveryKindReadOnly) {
    FreeWalkBoostSelectViewModel model;
    // Selected and Available are independent in this mode: the running boost is selected yet not
    // available, so it can be shown without being offered for change. The one running boost
    // belongs to the second group, which leaves the first reported as empty.
    model.SetupInGame({DoubleMaterial}, DateTime());
    EXPECT_TRUE(model.EmptyBoostMoumon());
    EXPECT_FALSE(model.EmptyBoostOther());
    EXPECT_TRUE(model.GetPropertyFromType(DoubleMaterial)->Selected());
    EXPECT_FALSE(model.GetPropertyFromType(DoubleMaterial)->Available());
    EXPECT_FALSE(model.GetPropertyFromType(MountMonsterRepopTimeReduction)->Selected());
}

TEST(FreeWalkPointConfirmTest, ShowsThePointsBeforeAndAfterEvenWhenShort) {
    ConsumeFreeWalkPointConfirmDialogViewModel model;
    // The cost comes first and the points owned second, so the remainder is 120 - 100 = 20. A
    // shortage is shown as a negative number, not cut to zero: 30 - 50 = -20.
    model.Setup(100, 120);
    EXPECT_EQ(model.BeforePoint(), 120);
    EXPECT_EQ(model.AfterPoint(), 20);
    model.Setup(50, 30);
    EXPECT_EQ(model.AfterPoint(), -20);
    // The exact result, -4294967295, does not fit in 32 bits and would wrap to 1, showing a
    // positive remainder. The value is held at the lowest int32_t instead.
    model.Setup(INT32_MAX, INT32_MIN);
    EXPECT_EQ(model.AfterPoint(), INT32_MIN) << "no overflow";
}

// The selected quest's flags, from its state, cost and triggers.
TEST(FreeWalkQuestSelectViewModelTest, TheFlagsFollowTheQuestsStateCostAndTriggers) {
    // One row holds the inputs first, then the expected flags. An empty cost leaves the quest's
    // Cost null, which the view model has to tolerate.
    struct Case {
        QuestState state;
        std::optional<FreeWalkQuestCostType> cost;
        bool trigger;
        int32_t owned;
        bool locked, released, playable, shownCost, canDepart;
    };
    // Departure is judged by points alone: the Enter rows differ only in owning 10 or 100 against
    // a price of 50, and just the second can depart. An Open price does not count against it, nor
    // does a lock, which has its own flag. In the last row the trigger hides the price, so 0
    // points still pass.
    const Case cases[] = {
        {QuestState::New, std::nullopt, false, 0, false, false, true, false, true},
        {QuestState::Locked, std::nullopt, true, 0, true, false, false, false, true},
        {QuestState::WaitingDirectOpen, FreeWalkQuestCostType::Open, false, 10, false, true, false, true, true},
        {QuestState::Accepted, FreeWalkQuestCostType::Enter, false, 10, false, false, true, true, false},
        {QuestState::Accepted, FreeWalkQuestCostType::Enter, false, 100, false, false, true, true, true},
        // Triggers hide the price.
        {QuestState::Locked, FreeWalkQuestCostType::Enter, true, 0, true, false, false, false, true},
    };
    for (const Case& each : cases) {
        const auto quest = Make<FreeWalkQuestModel>();
        quest->QuestId = 1;
        quest->State = each.state;
        if (each.cost) {
            quest->Cost = Make<FreeWalkQuestCostModel>();
            quest->Cost->Type = *each.cost;
            quest->Cost->FreeWalkPoint = 50;
        }
        if (each.trigger)
            quest->UnlockTriggers.push_back(Make<TriggerModel>());
        FreeWalkQuestSelectViewModel model;
        model.Setup(nullptr, {quest}, each.owned, FreeWalkQuestInfoModel::Build({quest}), 0, true);
        const auto state = static_cast<int>(each.state);
        EXPECT_EQ(model.IsLocked(), each.locked) << state;
        EXPECT_EQ(model.CanReleased(), each.released) << state;
        EXPECT_EQ(model.Playable(), each.playable) << state;
        EXPECT_EQ(model.HasRequirePoint(), each.shownCost) << state;
        EXPECT_EQ(model.CanDeparture(), each.canDepart) << state << " with " << each.owned;
        EXPECT_EQ(model.HasTrigger(), each.trigger) << state;
        // The icon filter is empty exactly when the quest is playable, so it must change together
        // with Playable.
        EXPECT_EQ(FreeWalkQuestSelectViewModel::GetIconFilter(*quest).empty(), !each.playable) << state;
    }
}

TEST(FreeWalkQuestSelectViewModelTest, ShowsFourMonstersMetFirstWithoutTheLockedAndFourItemsOnceOnlyFirst) {
    const auto quest = Make<FreeWalkQuestModel>();
    quest->QuestId = 3;
    const auto list = Make<PopEnemyListModel>();
    // Icon ids follow the order of this table, from 1 to 6. Number 3 is obtained but locked, so it
    // must vanish despite its status; number 5 is valid but falls past the limit of four, behind
    // number 1 of the same status.
    const std::pair<MonsterIndexStatus, bool> enemies[] = {
        {MonsterIndexStatus::Unidentified, false}, {MonsterIndexStatus::Identified, false},
        {MonsterIndexStatus::Obtained, true},      {MonsterIndexStatus::NewObtained, false},
        {MonsterIndexStatus::Unidentified, false}, {MonsterIndexStatus::Obtained, false},
    };
    int32_t icon = 0;
    for (const auto& [status, locked] : enemies) {
        const auto enemy = Make<EnemyThumbnailModel>();
        enemy->IconId = ++icon;
        enemy->MonsterIndexStatus = status;
        enemy->IsLocked = locked;
        list->EnemyThumbnails.push_back(enemy);
    }
    quest->PopEnemyLists.push_back(list);
    // Item 2 goes to the once-only list and items 1 and 3 to the usual one, so finding 2 at the
    // front proves a reordering rather than the order of ids.
    for (int64_t id = 1; id <= 3; ++id) {
        const auto item = Make<GeneralItemModel>();
        item->Id = id;
        (id == 2 ? quest->OnceObtainableItems : quest->UsuallyObtainableItems).push_back(item);
    }
    // The result is keyed by quest id, hence at(3). Passing the quest twice would give six items
    // if the entries were appended without a check.
    const auto info = FreeWalkQuestInfoModel::Build({quest, quest});
    ASSERT_EQ(info->Items.at(3).size(), 3u) << "a quest listed twice counts once";
    EXPECT_EQ(info->Items.at(3)[0]->Model->Id, 2) << "once-only items not yet won come first";
    EXPECT_TRUE(info->Items.at(3)[0]->IsOnce);

    FreeWalkQuestSelectViewModel model;
    model.Setup(nullptr, {quest}, 0, info, 0, true);
    ASSERT_EQ(model.MonsterInfo().Count(), 4);
    EXPECT_EQ(model.ItemInfo().Count(), 3);
    // Owned first (4, 6), then the seen (2), then the unknown in their order (1): as the dictionary shows them.
    const auto& shown = model.MonsterInfo();
    EXPECT_EQ(shown[0]->IconAssetPath(), AssetPath::MonsterIcon::NameData(4));
    EXPECT_EQ(shown[1]->IconAssetPath(), AssetPath::MonsterIcon::NameData(6));
    EXPECT_FALSE(shown[0]->IsSilhouette());
    EXPECT_FALSE(shown[0]->IsUndefinedObject());
    EXPECT_TRUE(shown[2]->IsSilhouette()) << "a monster only seen shows its shape";
    EXPECT_TRUE(shown[3]->IsUndefinedObject()) << "a monster never met shows nothing of itself";
}

TEST(FreeWalkQuestSelectViewModelTest, TheMonsterThatAClearReleasesShowsItsElementAndGeneration) {
    const auto quest = Make<FreeWalkQuestModel>();
    quest->QuestId = 4;
    quest->NewPopEnemyAfterClear = Make<QuestNewPopEnemyModel>();
    quest->NewPopEnemyAfterClear->Message = "Clear it and a Boulderback roams the night.";
    quest->NewPopEnemyAfterClear->IconId = 9;
    quest->NewPopEnemyAfterClear->ElementalType = ElementalType::Water;
    quest->NewPopEnemyAfterClear->Grade = 2;
    FreeWalkQuestSelectViewModel model;
    // The info is built from the same quest list that Setup receives, as the view model takes
    // both.
    model.Setup(nullptr, {quest}, 0, FreeWalkQuestInfoModel::Build({quest}), 0, true);
    // The release message, icon, element and grade come from NewPopEnemyAfterClear, and its
    // presence turns the release info on. The element decides the frame and the grade is shown as
    // the generation.
    ASSERT_TRUE(model.ActiveReleaseInfo());
    const Ptr<ThumbnailViewModel> released = model.ReleaseInfoThumbnail();
    ASSERT_TRUE(released);
    EXPECT_EQ(released->IconAssetPath(), AssetPath::MonsterIcon::NameData(9));
    EXPECT_EQ(released->FrameType(), ElementToFrameType(ElementalType::Water));
    EXPECT_EQ(released->Generation(), 2);
}

/// Loads the guide's line over a stage that holds the lines or none, plays it, and tells the level heard.
float HearReleaseVoice(bool present) {
    Testing::SoundStage stage;
    for (const int32_t line : FreeWalkRandomReleaseVoiceController::FreeWalkRnadomVoice) {
        if (present)
            stage.AddVoice(FreeWalkRandomReleaseVoiceController::VOICE_CHARACTER_ID, line, 0.5f);
    }
    const auto voice = Make<FreeWalkRandomReleaseVoiceController>();
    int loaded = 0;
    voice->Setup({voice, [&] { ++loaded; }});
    Testing::RunFrames(5);
    EXPECT_EQ(loaded, 1) << "the wait ends either way";
    EXPECT_EQ(voice->IsLoaded(), present);
    Testing::TakeLeftChannel();
    voice->Play();
    const float level = Testing::LevelAfter(0.2);
    voice->Release();
    return level;
}

// The stage's lines are filled with level 0.5, so hearing about 0.5 shows that one copy is playing
// at full volume.
TEST(FreeWalkReleaseVoiceTest, TheGuidesLineIsPlayedOnceLoaded) {
    EXPECT_NEAR(HearReleaseVoice(true), 0.5f, 0.01f);
}

// Never set up, the controller draws a line, loads it and plays it once it is there; its waiting form has nothing to
// wait for then and goes on at once. Set up, the waiting form goes on once the line has been heard through.
TEST(FreeWalkReleaseVoiceTest, PlayingUnpreparedLoadsFirstAndOnlyAPreparedLineIsWaitedFor) {
    Testing::SoundStage stage;
    for (const int32_t line : FreeWalkRandomReleaseVoiceController::FreeWalkRnadomVoice)
        stage.AddVoice(FreeWalkRandomReleaseVoiceController::VOICE_CHARACTER_ID, line, 0.5f);
    const auto voice = Make<FreeWalkRandomReleaseVoiceController>();
    int done = 0;
    // No Setup came before, so this call draws the line itself. The callback has run by the time
    // Start returns, with no frame passed, while the line is heard only later.
    RoutineHost::Global().Start(voice->Play({voice, [&] { ++done; }}));
    EXPECT_EQ(done, 1) << "nothing loaded: no wait";
    EXPECT_TRUE(voice->CurrentChoice());
    Testing::TakeLeftChannel();
    EXPECT_NEAR(Testing::LevelAfter(0.2), 0.5f, 0.01f) << "played once loaded";
    EXPECT_TRUE(voice->IsLoaded());

    // Lets the first playback run out, so that the wait measured next belongs to the second one
    // alone.
    Testing::RunSeconds(1);
    RoutineHost::Global().Start(voice->Play({voice, [&] { ++done; }}));
    Testing::RunSeconds(0.5);
    EXPECT_EQ(done, 1) << "the one-second line is still playing";
    // Brings the time since the second Play to 1.2 seconds, past the one-second line, so the
    // callback must have run by now.
    Testing::RunSeconds(0.7);
    EXPECT_EQ(done, 2);
    // Release drops the drawn line as well as the loaded sound, returning the controller to a
    // state where nothing is chosen.
    voice->Release();
    EXPECT_FALSE(voice->CurrentChoice());
    EXPECT_FALSE(voice->IsLoaded());
}

TEST(FreeWalkReleaseVoiceTest, EachLineIsDrawnAboutAsOftenAsTheOthers) {
    constexpr int DRAWS = 3000;
    std::map<int32_t, int> drawn;
    // With three lines, 3000 draws give about 1000 each, and 150 either way is accepted. The
    // spread of a fair draw is near 26, so a chance failure is very unlikely. The divisor 3 is
    // fixed and has to follow the number of lines.
    for (int draw = 0; draw < DRAWS; ++draw)
        ++drawn[FreeWalkRandomReleaseVoiceController::RandomChoice()];
    // Checked before the loop below, because indexing the map there would insert a line that was
    // never drawn and hide the gap in the size.
    ASSERT_EQ(drawn.size(), FreeWalkRandomReleaseVoiceController::FreeWalkRnadomVoice.size());
    for (const int32_t line : FreeWalkRandomReleaseVoiceController::FreeWalkRnadomVoice)
        EXPECT_NEAR(drawn[line], DRAWS / 3, DRAWS / 20) << line;
}

TEST(FreeWalkReleaseVoiceTest, ALineThatFailsToLoadIsSkipped) {
    // The expected error has to be announced before the load that raises it. The helper then adds
    // no voice to the stage, so the load fails, the wait still ends and the level stays at 0.
    Testing::ExpectError("voice/00050001");
    EXPECT_NEAR(HearReleaseVoice(false), 0.0f, 0.01f);
}

} // namespace
} // namespace Velk
