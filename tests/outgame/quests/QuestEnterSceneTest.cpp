/*
 * Drives the quest enter screen from its opening to the server's answer, with and without the
 * party selection. One fixture pushes the screen with the selection turned off and expects it to
 * enter by itself; the other pages through a veteran's parties, taps the drawn buttons and reads
 * the order of the requests. Both count the calls of the screen's callback in `entered` and forget
 * the requests of their setup, so the recorded paths belong to the screen alone. The last test
 * calls the choice of the sale screen directly and needs no fixture.
 */
#include "outgame/quests/enter/QuestEnterScene.h"
#include "actors/character/Character.h"
#include "app/shell/GameManager.h"
#include "app/widgets/toggles/UIToggles.h"
#include "data/party/UserPartyModel.h"
#include "data/quests/QuestModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/SceneEvents.h"
#include "ingame/quests/QuestManager.h"
#include "net/session/NetworkManager.h"
#include "outgame/quests/enter/QuestEnterViewModels.h"
#include "outgame/sale/SaleAccessorySelectScene.h"
#include "outgame/sale/SaleItemTopScene.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/sale/SaleOptionMonsterSelectScene.h"
#include "outgame/sale/SaleWeaponSelectScene.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

// The same number stands in the JSON of QuestA below, and the two must change together.
constexpr int QUEST_A = 100200001;

struct QuestEnterSceneTest : testing::Test {
    QuestEnterSceneTest() {
        StartScreens();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        SignInNewPlayer();
        // Drops what the sign-in sent, since the test compares the full list of paths.
        server.ForgetRequests();
    }

    Ptr<QuestEnterScene::Parameter> QuestA() {
        const auto param = Make<QuestEnterScene::Parameter>();
        // Turns the party selection off, so the screen sets out without a tap.
        param->OpenPartySelect = false;
        param->Quest = Record<QuestModel>(R"({"QuestId": 100200001})");
        param->onEnter = [this] { ++entered; };
        return param;
    }

    // Lists the recorded API paths in order with repeats kept, so one comparison checks which
    // requests were sent, how often and in what sequence.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests("/api/"))
            paths.push_back(request.path);
        return paths;
    }

    TestServer server;
    Handle<QuestManager> quest;
    int entered = 0;
};

TEST_F(QuestEnterSceneTest, WithoutPartySelectionItUpdatesTheFarmAndEntersTheQuestOnce) {
    // The farm's own endpoint belongs to the farm; an up-to-date farm answers with nothing new.
    server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")));
    const auto param = QuestA();
    const auto screen = AppGameSceneManager::I()->Push<QuestEnterScene>(Value(param));
    // Waits for the first call of the callback only; a second call would come later and is caught
    // by the exact count after the network has settled.
    ASSERT_TRUE(RunUntilInRealTime([&] { return entered > 0; }));
    SettleNetwork();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/farm/update", "/api/quest/enter"}))
        << "the current party needs no party select";
    ASSERT_TRUE(quest->QuestStage());
    EXPECT_EQ(quest->QuestId(), QUEST_A);
}

/// Stands for a list below the enter screen, counting the party changes that it is told of.
struct PartyUpdateLog : AppGameScene {
    bool OnUpdateParty() {
        ++updates;
        return false;
    }
    int updates = 0;
};

// Ties the enter screen's event to the method above. Without this entry the event would not reach
// it and `updates` would stay 0.
VELK_REGISTER(PartyUpdateLog) {
    VELK_SCENE_EVENT(QuestEnterScene::Event::OnUpdateParty, OnUpdateParty);
}

/// The enter screen with its party selection, over the sample stock's three parties, for the quest that keeps Water
/// units out: only party 2 holds one. Party 1 is the current one.
struct QuestEnterPartySelectTest : testing::Test {
    QuestEnterPartySelectTest() {
        // The start state has to be chosen before the sign-in, which then brings the veteran's
        // parties despite the helper's name.
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({PlayableCharacter, Character, CharacterProfile, MountMonster});
        server->Misbehave("/api/farm/update", Fault::Replace(Answer::FromJson("{}")));
        // Pushed before any enter screen, so it lies below and becomes the top screen again when
        // the enter screen is cancelled.
        below = PushScreen<PartyUpdateLog>();
        server.ForgetRequests();
    }

    /// A quest that bars water units and recommends fire.
    Handle<QuestEnterScene> Open() {
        // OpenPartySelect keeps its default here, unlike in QuestA, and the screen waits for the
        // player.
        const auto param = Make<QuestEnterScene::Parameter>();
        param->Quest = Record<QuestModel>(R"({"QuestId": 100500001, "Name": "Thornback Sweep", "CanRevive": true,
            "RecommendedElementalType": 1,
            "RegulationDescription": "Water units may not enter.", "Regulations": [{"Contents": [
            {"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [4]}]}]})");
        param->onEnter = [this] { ++entered; };
        const auto screen = PushScreen<QuestEnterScene>(Value(param));
        SettleScreensAndNetwork();
        return screen;
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests("/api/"))
            paths.push_back(request.path);
        return paths;
    }

    // Read from the user's own data, not from the screen, so it changes when a party is saved and
    // not when one is merely shown. It counts from 1, while the view model's CurrentPartyIndex
    // counts from 0.
    static int32_t CurrentPartyNo() { return UserManager::I()->My()->GetCurrentPartyNo(); }

    TestServer server;
    OffScreen screen;
    Handle<QuestManager> quest;
    Handle<PartyUpdateLog> below;
    int entered = 0;
};

TEST_F(QuestEnterPartySelectTest, AFailingPartyCannotEnterAndAnotherIsSavedBeforeTheFarmAndTheEntry) {
    const Handle<QuestEnterScene> enter = Open();
    ASSERT_TRUE(enter && enter->ViewModel());
    EXPECT_EQ(TextOfUI("Title"), "Thornback Sweep");
    EXPECT_FALSE(FindUI("Regulation")) << "party 1 passes and the quest allows revival";

    // A mark for each party, the shown one filled.
    const auto marks = [] {
        // Writes one character for each mark found, so the place of the '*' is the index of the
        // shown party: three marks with the second filled give "o*o", where find('*') is 1.
        // Numbers without a mark add nothing.
        std::string shown;
        for (int i = 1; i <= 10; ++i)
            if (const Handle<SceneObject> mark = FindUI("Party/Pager/P" + std::to_string(i)))
                shown += mark->GetComponent<UIToggleImage>()->IsOn() ? '*' : 'o';
        return shown;
    };
    const std::string first = marks();
    ASSERT_GT(first.size(), 1u) << "one mark per party";
    EXPECT_EQ(first.find('*'), 0u);
    // The search above finds only the first filled mark; the count rules out a second one.
    EXPECT_EQ(std::count(first.begin(), first.end(), '*'), 1);

    Tap(FindUI("Party/Next"));
    SettleScreens();
    // Index 1 is party 2, the one with the Water unit, so the regulation's text must now show.
    EXPECT_EQ(enter->ViewModel()->CurrentPartyIndex(), 1);
    EXPECT_EQ(marks().find('*'), 1u) << "the second party's mark";
    screen.Screenshot("quest-enter-second-party");
    EXPECT_EQ(TextOfUI("Regulation/Text"), "Water units may not enter.");
    Tap(FindUI("Buttons/Enter"));
    SettleScreensAndNetwork();
    EXPECT_EQ(entered, 0) << "the enter button of a failing party does not react";
    // The list has been growing since the setup, so its being empty also shows that paging to
    // another party sends nothing.
    EXPECT_TRUE(Paths().empty());

    Tap(FindUI("Party/Next"));
    SettleScreens();
    EXPECT_FALSE(FindUI("Regulation"));
    // Party 3 is shown while party 1 is still the saved one, so the entry has to save the choice
    // first; otherwise the quest would be entered with the wrong party.
    Tap(FindUI("Buttons/Enter"));
    ASSERT_TRUE(RunUntilInRealTime([&] { return entered > 0; }));
    SettleNetwork();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/party/select", "/api/farm/update", "/api/quest/enter"}));
    // at(0) throws when no such request exists instead of reading past the end, and a body without
    // the member gives 0, which can't pass for party 3.
    EXPECT_EQ(DevServer::Json::from_msgpack(server.RequestsTo("/api/party/select").at(0).body).value("partyNo", 0), 3);
    EXPECT_EQ(CurrentPartyNo(), 3);
    EXPECT_EQ(entered, 1);
    // The second press goes to the same button after the entry went through, and the count of one
    // entry request must not grow.
    Tap(FindUI("Buttons/Enter"));
    SettleScreensAndNetwork();
    EXPECT_EQ(server.RequestsTo("/api/quest/enter").size(), 1u) << "an entered screen ignores every later press";
}

/// Each unit shows its main element, ringed where it is the one the quest recommends.
TEST_F(QuestEnterPartySelectTest, EachUnitShowsItsElementRingedWhereTheQuestRecommendsIt) {
    const Handle<QuestEnterScene> enter = Open();
    ASSERT_TRUE(enter && enter->ViewModel());
    const Ptr<QuestEnterPartyInfoViewModel> party = enter->ViewModel()->CurrentPartyInfo();
    int matches = 0;
    // Units are numbered from 1, both in the view model and in the names of the drawn objects.
    for (int32_t no = 1; no <= 3; ++no) {
        const Ptr<PartyEditUnitViewModel> unit = party->Unit(no);
        const std::string path = "Units/Unit" + std::to_string(no) + "/Element";
        ASSERT_TRUE(FindUI(path + "/Icon")) << no;
        const bool recommended = unit->MainElementalType() == ElementalType::Fire;
        EXPECT_EQ(static_cast<bool>(FindUI(path + "/Match")), recommended) << no;
        // A bool adds 0 or 1, so `matches` ends as the number of units with the recommended
        // element.
        matches += recommended;
    }
    // With 0 or 3 matches the loop would have tested only one of the two outcomes; these limits
    // make sure that a ringed and an unringed unit were both seen.
    EXPECT_GT(matches, 0) << "the veteran's first party has a fire unit";
    EXPECT_LT(matches, 3) << "and one of another element";
}

/// The view switch names the view that it brings, and the next party shown keeps the view.
TEST_F(QuestEnterPartySelectTest, TheViewSwitchNamesTheViewItBringsAndTheNextPartyKeepsIt) {
    const Handle<QuestEnterScene> enter = Open();
    ASSERT_TRUE(enter && enter->ViewModel());
    EXPECT_EQ(TextOfUI("Buttons/ViewChange"), "Equip");
    EXPECT_TRUE(FindUI("Units/Unit1/Character"));
    Tap(FindUI("Buttons/ViewChange"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Buttons/ViewChange"), "Characters");
    EXPECT_TRUE(FindUI("Units/Unit1/Equipment"));
    // Paging rebuilds what the units show, and the chosen view has to survive it rather than fall
    // back to the characters.
    Tap(FindUI("Party/Next"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Buttons/ViewChange"), "Characters") << "the next party shows its equipment too";
    EXPECT_TRUE(FindUI("Units/Unit1/Equipment"));
    Tap(FindUI("Buttons/ViewChange"));
    SettleScreens();
    EXPECT_EQ(TextOfUI("Buttons/ViewChange"), "Equip");
}

TEST_F(QuestEnterPartySelectTest, ARefusedEntryLeavesTheScreenToSetOutAgain) {
    const Handle<QuestEnterScene> enter = Open();
    ASSERT_TRUE(enter && enter->ViewModel());
    server->Misbehave("/api/quest/enter", Fault::Error(DevServer::ErrorType::Notification, "Closed for today"));
    Tap(FindUI("Buttons/Enter"));
    // The callback also runs for an entry that the server refuses, so `entered` tells only that
    // the screen set out. Whether the quest began is read from IsQuestStart.
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return entered > 0;
    }));
    SettleScreensAndNetwork();
    EXPECT_FALSE(quest->IsQuestStart());
    ASSERT_EQ(TopScreen(), Handle<AppGameScene>(enter)) << "the refused screen stays";

    Tap(FindUI("Buttons/Enter"));
    // `entered` is already above 0 from the refused try and would end the wait at once, so this
    // one waits for the quest itself.
    ASSERT_TRUE(RunUntilInRealTime([&] {
        SettleNetwork();
        return quest->IsQuestStart();
    })) << "its enter button tries again";
    // One request was refused and one went through; the fault applied to the first alone.
    EXPECT_EQ(server.RequestsTo("/api/quest/enter").size(), 2u);
}

TEST_F(QuestEnterPartySelectTest, LeavingWithAnotherPartyShownSavesItAndTellsTheScreensBelow) {
    // The round without paging must come first: the paged round saves party 3, and the list would
    // no longer open at party 1.
    for (const bool paged : {false, true}) {
        SCOPED_TRACE(paged);
        // Both rounds share one fixture, so the requests and the count of the first must not leak
        // into the second.
        server.ForgetRequests();
        below->updates = 0;
        Open();
        if (paged) {
            // Going back from party 1 wraps round to the end of the list, which is party 3.
            Tap(FindUI("Party/Prev"));
            SettleScreens();
        }
        Tap(FindUI("Buttons/Cancel"));
        SettleScreensAndNetwork();
        EXPECT_EQ(TopScreen(), Handle<AppGameScene>(below));
        // Cancelling saves a party only if it differs from the current one: no request in the
        // first round, one in the second.
        EXPECT_EQ(server.RequestsTo("/api/party/select").size(), paged ? 1u : 0u);
        EXPECT_EQ(below->updates, paged ? 1 : 0);
        EXPECT_EQ(entered, 0);
    }
    EXPECT_EQ(CurrentPartyNo(), 3) << "the last party of the list was shown";
}

TEST(QuestEnterSaleChoiceTest, TheKindsOverTheirCapacityChooseTheYesButtonAndTheSaleScreen) {
    using enum GeneralItemType;
    // `scene` is null where no sale screen fits. Otherwise it points to the type's own
    // description, so comparing addresses is enough.
    struct Case {
        std::vector<GeneralItemType> kinds;
        TextIdButton yes;
        const TypeInfo* scene;
    };
    // A single kind leads to its own sale screen and a mix to the common one. In the mixed rows
    // the button follows the first kind: Weapon before MountMonster gives Sell, OptionMonster
    // before Weapon gives Sell2. Money alone still gets a button but no screen.
    const Case cases[] = {
        {{Weapon}, TextIdButton::Sell, &TypeOf<SaleWeaponSelectScene>()},
        {{Accessory}, TextIdButton::Sell, &TypeOf<SaleAccessorySelectScene>()},
        {{MountMonster}, TextIdButton::Sell2, &TypeOf<SaleMountMonsterSelectScene>()},
        {{OptionMonster}, TextIdButton::Sell2, &TypeOf<SaleOptionMonsterSelectScene>()},
        {{Money}, TextIdButton::Sell, nullptr},
        {{Weapon, MountMonster}, TextIdButton::Sell, &TypeOf<SaleItemTopScene>()},
        {{OptionMonster, Weapon}, TextIdButton::Sell2, &TypeOf<SaleItemTopScene>()},
    };
    for (const Case& each : cases) {
        const QuestEnterScene::SaleChoice choice = QuestEnterScene::SaleChoiceFor(each.kinds);
        // The message gives the number of kinds and the first one as a number to point out the
        // failing row. front() needs at least one kind, so a row with an empty list can't be added
        // without changing this.
        EXPECT_EQ(choice.yesButton, each.yes) << each.kinds.size() << " " << static_cast<int>(each.kinds.front());
        EXPECT_EQ(choice.saleScene, each.scene) << each.kinds.size() << " " << static_cast<int>(each.kinds.front());
    }
}

} // namespace
} // namespace Velk
