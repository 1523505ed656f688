/*
 * Opens the popup that offers a quest and checks its buttons, its texts, its calls to the owner
 * and its effect on the pause, in English and in Japanese. The fixture signs in, loads the reward
 * data and takes the first quest of the rank list from the test server. Open then puts that quest
 * and the counting callbacks into one parameter and pushes the popup. The tests change the quest
 * before they open the popup, since the popup reads its labels and picture from that record.
 */
#include "outgame/quests/menu/QuestMenuPopupScene.h"
#include "app/shell/GameManager.h"
#include "data/boot/BootEnums.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/quests/detail/QuestDetailPopupScene.h"
#include "outgame/quests/detail/QuestDetailPopupViewModel.h"
#include "outgame/quests/list/QuestListViewModels.h"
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

namespace Velk {
namespace {

using namespace Testing;

// Sends a request and runs frames until its answer is in. It uses EXPECT because ASSERT returns
// without a value and so cannot stand in a function that returns one; after a timeout the code
// goes on to read the value, and the failure is already recorded.
template <class TApi>
auto Answer(const Ptr<TApi>& api) {
    const auto answer = NetworkManager::I()->Request(api);
    EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
    return answer->GetValue();
}

// The order in the constructor matters: the screens start in the language of the parameter, the
// managers are added before the sign-in, and the quest is asked for last, as the signed-in player.
// The server is a member and so is up before any of this.
struct QuestMenuPopupSceneTest : testing::TestWithParam<Multilingual::Language> {
    QuestMenuPopupSceneTest() {
        StartScreens(GetParam());
        game = SceneObject::Create("Game")->AddComponent<GameManager>();
        questManager = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        SignInNewPlayer();
        // The rewards' names and pictures, as the boot downloads them.
        LoadMasterData({FixedDataType::Material});
        assets = StartAssets();
        quest = Answer(Make<RankQuestListApi>())->Quests.at(0);
    }

    // The parameter object is reused by each call, so the fields are written again every time and
    // a pause flag from an earlier opening does not linger. The counters add up over the whole
    // test.
    Handle<QuestMenuPopupScene> Open(bool isPauseResume = false) {
        param->questModel = quest;
        param->isPauseResume = isPauseResume;
        param->onConfirmOk = [this] { ++confirms; };
        param->onCancel = [this] { ++cancels; };
        return PushScreen<QuestMenuPopupScene>(Value(param));
    }

    size_t DetailRequests() const { return server.Requests("/api/quest/detail").size(); }

    TestServer server;
    Handle<GameManager> game;
    Handle<QuestManager> questManager;
    Handle<ResourceManager> assets;
    Ptr<QuestModel> quest;
    Ptr<QuestMenuPopupScene::Parameter> param = Make<QuestMenuPopupScene::Parameter>();
    int confirms = 0;
    int cancels = 0;
    OffScreen screen;
};

TEST_P(QuestMenuPopupSceneTest, OffersTheQuestAndAsksForItsDetailOnce) {
    const auto popup = Open();
    ASSERT_TRUE(popup->ViewModel());
    EXPECT_EQ(popup->ViewModel()->Quest(), quest);
    EXPECT_TRUE(FindUIText(quest->Name));
    // Each reward reads as its name and count, the first clear's material too.
    const auto& rewards = popup->ViewModel()->Rewards();
    // More than one reward is needed for the loop to cover a first-clear reward as well as a plain
    // one. A description is the name, a space and the count, so a missing name shows as a leading
    // space.
    ASSERT_GT(rewards.Count(), 1);
    for (int i = 0; i < rewards.Count(); ++i)
        EXPECT_FALSE(rewards[i]->Description().starts_with(" ")) << "unnamed: " << rewards[i]->Description();
    EXPECT_TRUE(FindUIText(GetParam() == Multilingual::Language::English ? "River Stone ×2" : "川の石 ×2"));
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "quest-menu-popup-en" : "quest-menu-popup-ja");

    // Two rounds of opening and closing the detail: the first has to fetch it, the second has to
    // do without a request. The popup itself stays open between them, which is what lets it keep
    // the answer.
    for (int opening = 0; opening < 2; ++opening) {
        Tap(FindUI("Buttons/Detail"));
        // The first detail waits for the server, so the test runs until the popup is on top
        // instead of settling a fixed time.
        ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(TopScreen().As<QuestDetailPopupScene>()); }));
        SettleScreens();
        const auto detail = TopScreen().As<QuestDetailPopupScene>();
        EXPECT_FALSE(detail->ViewModel()->Header().empty());
        if (opening == 0)
            screen.Screenshot(GetParam() == Multilingual::Language::English ? "quest-detail-popup-en"
                                                                            : "quest-detail-popup-ja");
        Tap(FindUI("Buttons/Close"));
        SettleScreens();
        EXPECT_EQ(TopScreen(), popup);
    }
    EXPECT_EQ(DetailRequests(), 1u) << "the first answer serves every later detail";
}

TEST_P(QuestMenuPopupSceneTest, TheAnswersLeadOnThroughTheOwnerAndEscapeClosesWithoutCancelling) {
    const auto popup = Open();
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    EXPECT_EQ(confirms, 1);
    // Confirming calls the owner and leaves the popup open. An owner that wants it gone has to
    // close it or move on itself.
    EXPECT_EQ(TopScreen(), popup) << "the owner's callback leads on";
    EXPECT_FALSE(questManager->IsPause()) << "the result screen's popup does not pause";

    PressKey(Key::Escape);
    SettleScreens();
    // The handle turns false once its scene is gone. Escape closes the popup without going through
    // onCancel, so an owner cannot count on that callback to learn of every closing.
    EXPECT_FALSE(popup);
    EXPECT_EQ(cancels, 0);
}

TEST_P(QuestMenuPopupSceneTest, AnNpcsPopupPausesPlayWhileOpen) {
    const auto popup = Open(true);
    EXPECT_TRUE(questManager->IsPause());
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    EXPECT_EQ(cancels, 1);
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_FALSE(popup);
    // The pause has to end with the popup however it closes, or play would stay stopped behind it;
    // here it closes by Escape after the cancel was reported.
    EXPECT_FALSE(questManager->IsPause());
}

// The one button reads as what it leads to, and a quest whose clears are used up cannot be taken on.
TEST_P(QuestMenuPopupSceneTest, TheChoiceReadsAsWhatTheQuestLeadsTo) {
    const bool english = GetParam() == Multilingual::Language::English;
    struct Case {
        const char* name;
        bool beforeOrder, next, episode, usedUp;
        const char* label;
        bool available;
    };
    const Case cases[] = {
        {"an NPC's request", true, false, false, false, english ? "Accept" : "受注", true},
        {"the next quest", false, true, false, false, english ? "Take It On" : "挑戦する", true},
        {"a quest to set out on", false, false, false, false, english ? "Set Out" : "出発", true},
        {"a story to read", false, false, true, false, english ? "Read" : "読む", true},
        {"a quest cleared as often as it may be", false, false, false, true, english ? "Set Out" : "出発", false},
    };
    // The loop rewrites the shared quest, so its own action and state are kept for the cases that
    // need them. The assertion after it makes sure that the quest is not a story already, or the
    // in-game rows would test the wrong label.
    const QuestClearAction inGame = quest->ClearAction;
    const QuestState state = quest->State;
    ASSERT_NE(inGame, QuestClearAction::ReadEpisode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each field is set in each round, so nothing is left over from the case before. Used up
        // means Cleared with 2 clears of 2; the other cases have 0 of 0 and stay available, so a
        // clearable count of 0 is no limit.
        quest->IsBeforeOrder = c.beforeOrder;
        quest->IsNextQuest = c.next;
        quest->ClearAction = c.episode ? QuestClearAction::ReadEpisode : inGame;
        quest->State = c.usedUp ? QuestState::Cleared : state;
        quest->ClearableCount = c.usedUp ? 2 : 0;
        quest->ClearCount = c.usedUp ? 2 : 0;
        const auto popup = Open();
        EXPECT_EQ(TextOfUI("Buttons/Ok"), c.label);
        EXPECT_EQ(FindUI("Buttons/Ok")->GetComponent<Button>()->IsInteractable(), c.available);
        EXPECT_EQ(static_cast<bool>(FindUI("Body/Condition")), !c.episode) << "an in-game quest's clear condition";
        if (c.usedUp)
            screen.Screenshot(english ? "quest-menu-popup-used-up-en" : "quest-menu-popup-used-up-ja");
        PressKey(Key::Escape);
        SettleScreens();
        EXPECT_FALSE(popup);
    }
}

TEST_P(QuestMenuPopupSceneTest, ShowsAPictureOfTheQuestsMap) {
    quest->VisualImageId = 1;
    Open();
    // The picture loads after the popup opens, so both the image object and its texture are waited
    // for; either can still be absent in the first frames.
    ASSERT_TRUE(RunUntilInRealTime([] {
        const auto image = FindUI("Body/MapImage");
        return image && image->GetComponent<RawImage>()->GetTexture();
    }));
    screen.Screenshot(GetParam() == Multilingual::Language::English ? "quest-menu-popup-map-en"
                                                                    : "quest-menu-popup-map-ja");
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestMenuPopupSceneTest,
                         testing::Values(Multilingual::Language::English, Multilingual::Language::Japanese));

} // namespace
} // namespace Velk
