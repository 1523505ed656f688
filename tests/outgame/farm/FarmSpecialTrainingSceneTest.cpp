/*
 * Checks the special training screen from the count buttons to the event it sends on leaving. The
 * fixture signs a veteran in on a test server, puts a listening screen underneath and opens the
 * training screen above it; the tests then submit, pay in the confirm dialog and follow the
 * answer. A successful training runs through effect, result popup and message before the screen
 * refreshes, while an answer without an update or with an error leaves the count as it was. A last
 * test needs no server and checks when the result's layout makes its sound.
 */
#include "outgame/farm/specialtraining/FarmSpecialTrainingScene.h"

#include "app/dialogs/currency/UseMoneyConfirmDialogScene.h"
#include "data/account/UserAttributeModel.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "engine/audio/Audio.h"
#include "framework/binding/binders/ContextBinder.h"
#include "net/endpoints/farm/FarmApis.h"
#include "outgame/farm/specialtraining/FarmSpecialTraining.h"
#include "outgame/farm/specialtraining/FarmSpecialTrainingViewModels.h"
#include "presentation/sound/SoundIds.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// Records the completion that the screen sends below it.
class TrainedListener final : public UIScene<> {
public:
    // A count rather than a flag, so that an event sent twice would show.
    int trained = 0;
    std::vector<Ptr<UserFarmMountMonsterModel>> slots;

private:
    VELK_REFLECT(TrainedListener);
    bool OnTrained(const Value& value) {
        ++trained;
        // The event carries its slots as an untyped Value, so the type named here has to match
        // what the training screen puts in.
        slots = value.As<std::vector<Ptr<UserFarmMountMonsterModel>>>();
        return true;
    }
};

VELK_REGISTER(TrainedListener) {
    VELK_SCENE_EVENT(FarmSpecialTrainingScene::SceneEvent::Trained, OnTrained);
}

/// The server's message after a training, in the language that the client asks in.
Handle<Text> DoneMessage() {
    // Returns an empty handle while neither text is on the screen, so the same call serves to
    // check that the message is absent and to wait for it.
    const Handle<Text> english = FindUIText("The special training is complete.");
    return english ? english : FindUIText("特訓が完了しました。");
}

/// The veteran's first farm: mount1 and mount2 (grade 1, 500 money a count) in slots 1 and 2, slot 3 empty, on gear
/// that trains HP, attack and defence; each is two counts of ten steps from its maximum.
struct FarmSpecialTrainingSceneTest : testing::Test {
    // The order matters: the start state precedes the sign-in, master data and prices precede the
    // screen that calculates with them, and the farm request fills the slots that the parameter is
    // built from.
    FarmSpecialTrainingSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        userId = SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({MountMonster, Monster, PlayableCharacter, Character, FarmBuilding, FarmBuildingUpgrade});
        // The boot data's curve (100 a level) and prices.
        Database::I().SetMountMonsterData(Record<MountMonsterDataModel>(R"({"GradeDependences": [
            {"Grade": 1, "RequiredExpExponent": 0, "RequiredExpConstant": 99}]})"));
        Database::I().SetFarmDataSet(Record<FarmDataSetModel>(R"({"ForceFarmUpateBaseSeconds": 600,
            "ForceFarmUpdateCosts": [{"Grade": 1, "GeneralItem": {"Type": 4, "Count": 500}}]})"));
        assets = StartAssets();
        // The farm's slots come with its top, as when the home opens.
        const auto top = NetworkManager::I()->Request(Make<FarmTopApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return top->Completed(); }));
        // The listener is pushed first and so lies under the training screen, where it receives
        // the event sent below.
        listener = PushScreen<TrainedListener>();
        // The farm detail and the parameter share one list of slots, three records in all, and
        // only assigned buildings count towards the gear.
        const auto param = Make<FarmSpecialTrainingScene::Parameter>();
        const auto slots = Database::I().UserFarmMountMonsters().FindAll([](const auto&) { return true; });
        const auto buildings = Database::I().UserFarmBuildings().FindAll([](const auto& b) { return b->IsAssigned; });
        param->FarmDetail = FarmDetail(Database::I().UserFarms().FindByKey(userId + "-farm1"), buildings, slots);
        param->MountMonsters = slots;
        training = PushScreen<FarmSpecialTrainingScene>(Value(param));
        SettleScreens();
    }

    // Read from the user's record at each call, so a value kept from before a payment can be
    // compared with a later one.
    int Money() const { return UserManager::I()->My()->Attribute()->Money; }

    /// Submits and agrees to pay; true once the answer came.
    bool SubmitAndPay() {
        training->ViewModel()->ClickSubmit();
        SettleScreens();
        // Without the money dialog there is nothing to agree to, and false tells the caller that
        // no payment was made.
        if (!TopScreen().As<UseMoneyConfirmDialogScene>())
            return false;
        Tap(FindUI("Frame/Buttons/Ok"));
        // Two waits: first for the request to arrive, then for its outcome to show, either as the
        // effect or as another screen on top, since an answer without an update goes straight to a
        // message.
        return RunUntilInRealTime([&] { return !server.Requests("/api/farm/force-farm-update").empty(); }) &&
               RunUntilInRealTime([&] { return training->IsPlayingEffect() || TopScreen() != training; });
    }

    // Declared first and therefore destroyed last, after the handles below it.
    TestServer server;
    OffScreen screen;
    std::string userId;
    Handle<ResourceManager> assets;
    Handle<TrainedListener> listener;
    Handle<FarmSpecialTrainingScene> training;
};

TEST_F(FarmSpecialTrainingSceneTest, AtTheMaximumItTrainsShowsWhatRoseThenTheMessageAndStartsAgainFromNothing) {
    ASSERT_TRUE(training);
    const auto viewModel = training->ViewModel();
    // Slot indexes start at 0, so Slot(0) to Slot(2) are the three records and Slot(3) is the
    // first without one: empty means a record without a monster, locked means no record.
    EXPECT_TRUE(viewModel->Slot(0)->IsActive());
    EXPECT_TRUE(viewModel->Slot(2)->IsEmpty());
    EXPECT_TRUE(viewModel->Slot(3)->IsLocked()) << "a slot without a record";
    EXPECT_FALSE(viewModel->CanSubmit());
    EXPECT_FALSE(FindUI("Top/NoTraining")) << "a monster here can still train";

    viewModel->ClickMax();
    // Each monster is two counts from its maximum, and 2 counts for 2 monsters at 500 each make
    // 2,000.
    EXPECT_EQ(viewModel->TrainingCount(), 2);
    EXPECT_EQ(viewModel->TrainingCost(), 2000);
    EXPECT_FALSE(viewModel->IsShortage());
    EXPECT_EQ(TextOfUI("Controls/Cost/Value"), "2,000") << "the price reads as the header's coins do";
    EXPECT_EQ(viewModel->Slot(0)->LevelHp()->Current(), 10) << "the estimate";
    EXPECT_EQ(viewModel->Slot(0)->LevelHp()->State(), LevelValueState::Max);
    EXPECT_EQ(viewModel->Slot(0)->LevelSp()->State(), LevelValueState::None) << "no gear trains SP";
    screen.Screenshot("special-training-max");

    // Taken before paying, because the request has to report the balance before the price is
    // deducted, and the refreshed screen is later checked against this amount minus 2,000.
    const int money = Money();
    ASSERT_TRUE(SubmitAndPay());
    // The request body is MessagePack, so it is decoded before its fields can be read.
    const auto body = DevServer::Json::from_msgpack(server.Requests("/api/farm/force-farm-update").at(0).body);
    EXPECT_EQ(body.value("num", 0), 2);
    EXPECT_EQ(body.at("userGeneralItems").at(0).value("count", 0), 2000);
    EXPECT_EQ(body.at("userGeneralItems").at(0).value("currentCount", 0), money);

    // While the effect plays Escape does nothing.
    EXPECT_TRUE(training->IsPlayingEffect());
    EXPECT_TRUE(viewModel->IsPlayingEffect());
    EXPECT_TRUE(FindUI("Shield")) << "the effect takes every tap while it plays";
    // Leaving is what sends the event, so a listener still at 0 shows that Escape was ignored
    // during the effect.
    training->Escape();
    SettleScreens();
    EXPECT_EQ(listener->trained, 0);

    // Waits in real time for the effect to end, as the popup opens only after it.
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(TopScreen().As<FarmSpecialTrainingResultScene>()); }));
    SettleScreens();
    const auto result = TopScreen().As<FarmSpecialTrainingResultScene>()->ViewModel();
    const auto& first = result->MountMonsters()[0];
    EXPECT_EQ(first->HpAnim(), "show");
    EXPECT_EQ(first->AttackAnim(), "show");
    EXPECT_EQ(first->SpAnim(), "init") << "only what rose is animated";
    EXPECT_EQ(first->ElementalPointAnim(), "init");
    // Index 0 of the result levels is HP and index 1 is SP. HP goes from 3 to 10, the same level
    // as the estimate before paying; SP has equal values, which is why its animation stays at
    // "init".
    EXPECT_EQ(first->ResultLevels()[0]->Current(), 10) << "the stored level after the training";
    EXPECT_EQ(first->ResultLevels()[0]->Prev(), 3);
    EXPECT_EQ(first->ResultLevels()[1]->Current(), first->ResultLevels()[1]->Prev()) << "SP stays";
    EXPECT_TRUE(result->MountMonsters()[2]->IsEmpty());
    screen.Screenshot("special-training-result");
    // Checked while the popup is open, so that the wait after the tap really proves the order of
    // the two.
    EXPECT_FALSE(DoneMessage()) << "the message waits for the popup";

    Tap(FindUI("Frame/Screen"));
    SettleScreens();
    EXPECT_FALSE(TopScreen().As<FarmSpecialTrainingResultScene>()) << "a tap closes it";
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(DoneMessage()); }));
    EXPECT_EQ(training->Model()->TrainingCount(), 0) << "refreshed from the registry";
    EXPECT_EQ(training->Model()->UserCurrentMoney(), money - 2000);
    EXPECT_FALSE(training->Model()->CanTraining()) << "both are at their maximum now";
    EXPECT_FALSE(FindUI("Shield"));
    EXPECT_EQ(TextOfUI("Top/NoTraining"), "The limit has been reached.") << "the screen says no monster can train";
    // Pressed with a count of 0 and nobody left to train: the Escape that follows must still leave
    // the screen and be heard once.
    Tap(FindUI("Frame/Buttons/Submit"));
    SettleScreens();

    training->Escape();
    SettleScreens();
    EXPECT_EQ(listener->trained, 1);
    EXPECT_EQ(listener->slots.size(), 3u) << "the registry's slots";
}

TEST_F(FarmSpecialTrainingSceneTest, NothingUpdatedShowsTheMessageAtOnceWithoutEffectOrRefresh) {
    // The server's answer is replaced as a whole, so the price is agreed to and the request is
    // sent as usual, but the answer says that nothing was updated.
    server->Misbehave("/api/farm/force-farm-update",
                      Fault::Replace(DevServer::Answer::FromJson(
                          R"({"isUpdated": false, "isLevelUp": false, "dialogText": "Nothing more to train.",
                              "userFarm": {}, "userGeneralItemDataSet": {}})")));
    training->ViewModel()->ClickIncrement();
    ASSERT_TRUE(SubmitAndPay());
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("Nothing more to train.")); }));
    EXPECT_FALSE(training->IsPlayingEffect());
    // A refresh would put the count back to 0, as it does after a real training, so the 1 shows
    // that none took place.
    EXPECT_EQ(training->Model()->TrainingCount(), 1) << "not refreshed";
    EXPECT_FALSE(TopScreen().As<FarmSpecialTrainingResultScene>());
}

TEST_F(FarmSpecialTrainingSceneTest, ARefusedTrainingKeepsTheCountAndPrice) {
    server->Misbehave("/api/farm/force-farm-update",
                      Fault::Error(DevServer::ErrorType::Notification, "The price has changed."));
    training->ViewModel()->ClickIncrement();
    // The steps are done by hand here, because what follows the payment is an error dialog whose
    // text the test waits for.
    training->ViewModel()->ClickSubmit();
    SettleScreens();
    Tap(FindUI("Frame/Buttons/Ok"));
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("The price has changed.")); }));
    // The error dialog has to be closed before the training screen is on top again.
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleScreensAndNetwork();
    EXPECT_EQ(TopScreen(), training);
    EXPECT_FALSE(training->IsPlayingEffect());
    EXPECT_EQ(training->ViewModel()->TrainingCount(), 1);
    // One count for two monsters at 500 each, unchanged by the refusal.
    EXPECT_EQ(training->ViewModel()->TrainingCost(), 1000);
    training->Escape();
    SettleScreens();
    // The event goes out on leaving even though no training succeeded, so a listener cannot take
    // it as proof that anything rose.
    EXPECT_EQ(listener->trained, 1) << "and it can be left";
}

// The result's layout plays the level-up sound when its view model starts the animations, and not before.
TEST(FarmSpecialTrainingResultSoundTest, TheResultSoundsTheLevelUpAsItsAnimationsStart) {
    // The effect is given a constant level of 0.25, so hearing it comes down to finding that level
    // in the recorded output.
    StartScreens();
    SoundStage sounds;
    constexpr float LEVEL = 0.25f;
    sounds.AddEffect(SE_ID::LEVEL_UP, LEVEL, 0.3);
    const auto result = Make<FarmSpecialTrainingResultViewModel>();
    result->Setup({});
    // The layout learns of the animations through its binding, so the view model has to be its
    // context before PlayAnimation is called.
    const Handle<SceneObject> layout = ShowWidget(R"("template": "UI/New/Home/UISpecialTrainingResult")");
    layout->GetComponent<ContextBinder>()->SetContext(result);
    RunFrames(3);
    // The tolerance of 0.01 allows for small deviations in mixing and is still far from silence at
    // 0.
    const auto heardIt = [&] {
        const std::vector<float> heard = TakeLeftChannel();
        return std::ranges::any_of(heard, [&](float level) { return std::abs(level - LEVEL) < 0.01f; });
    };
    // Recording starts before the silent stretch, so that the first check examines real output
    // from the time before the animations.
    Audio::StartRecording();
    RunSeconds(0.2);
    EXPECT_FALSE(heardIt()) << "nothing sounds before the animations start";
    result->PlayAnimation();
    RunSeconds(0.2);
    EXPECT_TRUE(heardIt());
}

} // namespace
} // namespace Velk
