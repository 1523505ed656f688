/*
 * Tests the screen that chooses a farm slot's monster, run as a real scene against a test server
 * and the shared registry. The fixture signs a veteran in, loads the farm and pushes a listener; a
 * test then opens the screen with a model, chooses a thumbnail by monster id and taps buttons
 * found by their path. Results are read from the view model, from the objects on the screen, from
 * the listener and from the registry, which takes in the server's answer. Requests and screen
 * changes take time, so the tests settle the network and the screens before they read such
 * results.
 */
#include "outgame/farm/buddy/FarmBuddyAssignScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/battle/BattleRecords.h"
#include "data/boot/DataSets.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "devserver/Fault.h"
#include "engine/core/format/NumberFormat.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/breeding/details/MountMonsterParameterViewModel.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/sortfilter/SortFilterDialogScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/VeteranSignIn.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;
using DevServer::Fault;

/// Keeps what the buddy screen completes with, as the farm's screen below it does.
class AssignListener final : public UIScene<> {
public:
    // Counts the completions, so that a refused submit (0) can be told from an accepted one (1).
    int assigned = 0;
    // The last completion's value, kept untyped so that a test can check which type the screen
    // sent.
    Value dataSet;

private:
    VELK_REFLECT(AssignListener);
    bool OnAssign(const Value& value) {
        ++assigned;
        dataSet = value;
        return true;
    }
};

VELK_REGISTER(AssignListener) {
    // Ties the screen's event to OnAssign, the one place that raises the count.
    VELK_SCENE_EVENT(FarmBuddyAssignScene::SceneEvent::Assign, OnAssign);
}

/// A veteran's first farm: slot 1 holds the first monster, slot 2 the second, slot 3 is empty.
struct FarmBuddyAssignSceneTest : testing::Test {
    FarmBuddyAssignSceneTest() {
        // The sign-in gives the user id from which the tests build the sample ids, such as userId
        // + "-mount5" for a monster and userId + "-farm1" for the farm.
        userId = SignInVeteranWithMountMonsters(server, assets);
        // The detail shows the monster first in the list's order, with its generation's effect.
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        // The farm's slots come with its top, as when the home opens.
        const auto top = NetworkManager::I()->Request(Make<FarmTopApi>());
        // A constructor cannot use a fatal ASSERT, so a request that never completes is reported
        // here and the set-up goes on.
        EXPECT_TRUE(RunUntilInRealTime([&] { return top->Completed(); }));
        // Pushed before a test opens the buddy screen, so that it lies beneath that screen when
        // the event comes.
        listener = PushScreen<AssignListener>();
        SettleScreens();
    }

    // Searches the registry anew on each call, so a test that asks after a submit sees the slot as
    // it is then. The number alone decides, whichever farm the slot is of.
    Ptr<UserFarmMountMonsterModel> Slot(int no) const {
        return Database::I().UserFarmMountMonsters().Find([no](const auto& slot) { return slot->No == no; });
    }

    // Built from the registry as it stands at the call. No building is passed, and every stored
    // slot goes in.
    FarmDetail Farm() const {
        const auto farm = Database::I().UserFarms().FindByKey(userId + "-farm1");
        return FarmDetail(farm, {}, Database::I().UserFarmMountMonsters().FindAll([](const auto&) { return true; }));
    }

    // Settles before it returns, so that the caller can read the view model and find objects at
    // once. The handle turns false when the screen is gone, which is how the submit tests tell a
    // closed screen from one that stayed.
    Handle<FarmBuddyAssignScene> Open(const Ptr<FarmBuddyAssign>& model) {
        const auto buddy = PushScreen<FarmBuddyAssignScene>(Value(model));
        SettleScreens();
        return buddy;
    }

    // Calls the view model's tap event directly, so it does not matter where the thumbnail lies on
    // the screen. An empty id picks the placeholder. Objects on the screen may lag behind the
    // choice, so callers let frames run before they look at them.
    void Choose(const FarmBuddyAssignScene& buddy, const std::string& id) {
        for (const Ptr<ThumbnailViewModel>& thumbnail : buddy.ViewModel()->Thumbnails()) {
            const auto entry = thumbnail->Model.As<FarmSelectableMountMonsterInfo>();
            // The placeholder is an entry without Info and reads as the empty id; a thumbnail with
            // another kind of model would read the same.
            const std::string shown =
                entry && entry->Info ? std::string(entry->Info->UserMountMonster->UserMountMonsterId) : std::string();
            if (shown == id) {
                buddy.ViewModel()->TapItemEvent(thumbnail);
                return;
            }
        }
        // This failure is not fatal: the test goes on with whatever was chosen before.
        ADD_FAILURE() << "no thumbnail of " << id;
    }

    // Returns true once the server has logged more assign requests than sent. The answer may still
    // be under way by then, so callers settle the network before they read the registry. False
    // means that no new request came in time.
    bool Submit() {
        Tap(FindUI("Buttons/Submit"));
        return RunUntilInRealTime([&] { return server.Requests("/api/farm/assign").size() > sent; });
    }

    // Declared first, so it exists before the constructor's body signs in and is destroyed after
    // the other members.
    TestServer server;
    Handle<ResourceManager> assets;
    OffScreen screen;
    std::string userId;
    Handle<AssignListener> listener;
    // How many assign requests were logged before the submit under test. Zero suits a test's first
    // submit; before a later one it has to be set again.
    size_t sent = 0;
};

TEST_F(FarmBuddyAssignSceneTest, SubmitPutsTheChosenMonsterIntoTheEmptySlotAndCompletesWithTheNewSlots) {
    // The slot is named by its number here, while the tests of an occupied slot pass its record,
    // Slot(1).
    const auto buddy = Open(Make<FarmBuddyAssign>(Farm(), 3));
    ASSERT_TRUE(buddy);
    ASSERT_TRUE(buddy->ViewModel()->ShownMonster()) << "the first sort chose the first entry";
    screen.Screenshot("farm-buddy");
    Choose(*buddy, userId + "-mount5");
    EXPECT_TRUE(buddy->ViewModel()->CanSubmit());
    ASSERT_TRUE(Submit());
    // Submit only waits for the request. This lets the answer reach the registry, and settling the
    // screens then lets the buddy screen close.
    SettleNetwork();
    SettleScreens();
    EXPECT_FALSE(buddy) << "it closes once the server has assigned";
    EXPECT_EQ(listener->assigned, 1);
    ASSERT_TRUE(listener->dataSet.Is<Ptr<UserFarmAssignDataSetModel>>());
    EXPECT_EQ(std::string(Slot(3)->UserMountMonsterId), userId + "-mount5") << "the registry holds the answer";
}

// The chosen monster's label shows its weapon, its element, its status-bonus rating and its breed count beside its
// sex and generation.
TEST_F(FarmBuddyAssignSceneTest, TheChosenMonstersWeaponElementRatingAndBreedCountShow) {
    const auto monster = Database::I().UserMountMonsters().FindByKey(userId + "-mount5");
    // The count and the rating lie on the owned monster but the element on its MountMonster
    // record, so both must exist before they are written below.
    ASSERT_TRUE(monster && monster->MountMonster());
    monster->PlusPoint = 3;
    monster->StatusBonusRatioEvaluation = StatusBonusRatioEvaluation::Great;
    monster->MountMonster()->ElementalType = ElementalType::Water;
    const auto buddy = Open(Make<FarmBuddyAssign>(Farm(), 3));
    ASSERT_TRUE(buddy);
    Choose(*buddy, userId + "-mount5");
    SettleScreens();
    const Handle<SceneObject> marks = FindUI("Status/Marks");
    ASSERT_TRUE(marks);
    // A mark counts as shown only if its parents are active too.
    const auto shown = [&](const char* path) { return marks->Find(path)->IsActiveInHierarchy(); };
    EXPECT_TRUE(shown("Role"));
    EXPECT_TRUE(marks->Find("Role")->GetComponent<Image>()->GetSprite());
    EXPECT_TRUE(shown("Element"));
    // The third pip on and the fourth off pin the rating to exactly three steps.
    EXPECT_TRUE(shown("StatusBonus/Pip3"));
    EXPECT_FALSE(shown("StatusBonus/Pip4")) << "great is three steps";
    ASSERT_TRUE(shown("BreedCount"));
    EXPECT_EQ(marks->Find("BreedCount")->GetComponent<Text>()->GetText(), "+3");
    screen.Screenshot("farm-buddy-marks");

    // The record changes while the screen is open. Going over to mount4 and back makes mount5 a
    // new choice, so that its label is filled from the altered record.
    monster->PlusPoint = 0;
    Choose(*buddy, userId + "-mount4");
    Choose(*buddy, userId + "-mount5");
    SettleScreens();
    EXPECT_FALSE(shown("BreedCount")) << "a monster that has not bred shows no count";
}

// The switch turns the detail from the model to the chosen monster's parameter rows, its abilities, its flick skills
// and its long-tap skill, and round to the model again; the rows show the monster's own levels and values.
TEST_F(FarmBuddyAssignSceneTest, TheSwitchTurnsTheDetailThroughItsPagesAndTheRowsShowTheMonstersParameters) {
    const auto buddy = Open(Make<FarmBuddyAssign>(Farm(), 3));
    ASSERT_TRUE(buddy);
    Choose(*buddy, userId + "-mount5");
    SettleScreens();
    // Read after the choice, so that the rows are compared with mount5's values and not with those
    // of the entry the first sort chose.
    const Ptr<MountMonsterParameterViewModel> parameter = buddy->ViewModel()->Parameter();
    ASSERT_TRUE(parameter);
    struct Page {
        int32_t number;
        const char* shown;
    };
    // Each turn taps the switch once, so this list must keep the switch's own order: from page 0
    // to 1, 2, 3, 4 and back to 0.
    for (const Page& page :
         {Page{1, "Pages/Parameters/Hp"}, Page{2, "Pages/Abilities/Heading"}, Page{3, "Pages/Skills/Heading"},
          Page{4, "Pages/LongTap/Heading"}, Page{0, "Pages/Model/Renderer"}}) {
        Tap(FindUI("Detail/Buttons/Switch"));
        SettleScreens();
        EXPECT_EQ(buddy->ViewModel()->CurrentDetailPage(), page.number);
        EXPECT_TRUE(FindUI(page.shown)) << page.shown;
        // The HP row may be found on page 1 only, so a page left standing behind the next one
        // fails here.
        EXPECT_EQ(static_cast<bool>(FindUI("Pages/Parameters/Hp")), page.number == 1) << page.shown;
        if (page.number == 1) {
            // Pairs each row's object name with the level that fills it. Some names are shorter
            // than the getters: "Attack" is the physical attack and "Defense" the physical
            // defense.
            const std::pair<const char*, Ptr<MountMonsterParameterLevelAndValueViewModel>> rows[] = {
                {"Hp", parameter->HpLevel()},
                {"Sp", parameter->SpLevel()},
                {"Attack", parameter->PhysicalAttackLevel()},
                {"Defense", parameter->PhysicalDefenseLevel()},
                {"MagicDefense", parameter->MagicalDefenseLevel()},
                {"Element", parameter->ElementValueLevel()}};
            for (const auto& [row, value] : rows) {
                // A parameter that the monster has none of shows a dash for its level and its value.
                if (value->Level()->IsNone()) {
                    EXPECT_EQ(TextOfUI(std::string("Pages/Parameters/") + row + "/NoValue"), "-") << row;
                    EXPECT_FALSE(FindUI(std::string("Pages/Parameters/") + row + "/Level/Current")) << row;
                    continue;
                }
                EXPECT_EQ(TextOfUI(std::string("Pages/Parameters/") + row + "/Value"),
                          FormatNumber(static_cast<std::int64_t>(value->GetValue()), "N0"))
                    << row;
                EXPECT_EQ(TextOfUI(std::string("Pages/Parameters/") + row + "/Level/Current"),
                          std::to_string(value->Level()->CurrentLevel()))
                    << row;
            }
            // The loop would also pass if each row showed a dash or a zero; this makes sure that a
            // real value was compared.
            EXPECT_GT(parameter->HpLevel()->GetValue(), 0) << "a sample monster has hit points";
            screen.Screenshot("farm-buddy-parameters");
        }
    }
}

TEST_F(FarmBuddyAssignSceneTest, TheCountStandsAgainstTheCapacityAndThePlaceholderShowsThatNoneIsSet) {
    // A maximum of 2 is below the five monsters that these tests name, -mount1 to -mount5, so the
    // list must be over it. It is set before the screen opens, so that the count is drawn against
    // it from the start.
    Database::I().UpdateItemCapacities(
        Record<BootMasterDataSetModel>(R"({"ItemCapacities": [{"Type": 6, "Max": 2}]})"));
    // An occupied slot starts with a monster chosen, so "Not set" must be absent first and appear
    // only with the placeholder.
    const auto capped = Open(Make<FarmBuddyAssign>(Farm(), Slot(1)));
    ASSERT_TRUE(capped);
    EXPECT_TRUE(capped->ViewModel()->IsCapacityOver());
    EXPECT_TRUE(FindUIText("/ 2")) << "the count stands against the capacity";
    EXPECT_FALSE(FindUIText("Not set"));
    Choose(*capped, "");
    RunFrames(2);
    EXPECT_TRUE(capped->ViewModel()->IsSelectUnset());
    EXPECT_TRUE(FindUIText("Not set")) << "the placeholder chosen";
    screen.Screenshot("farm-buddy-unset");
}

TEST_F(FarmBuddyAssignSceneTest, ThePlaceholderClearsAnOccupiedSlotAndARefusalKeepsTheScreen) {
    const auto buddy = Open(Make<FarmBuddyAssign>(Farm(), Slot(1)));
    ASSERT_TRUE(buddy);
    EXPECT_FALSE(buddy->ViewModel()->CanSubmit()) << "its own buddy";
    Choose(*buddy, "");
    EXPECT_TRUE(buddy->ViewModel()->CanSubmit());

    // The fault meets the first submit only; the second one below gets the normal answer.
    server->Misbehave("/api/farm/assign", Fault::Error(DevServer::ErrorType::Notification, "The farm is busy."));
    // Tapped without Submit(), because the thing to wait for is the error's text and not the
    // request.
    Tap(FindUI("Buttons/Submit"));
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUIText("The farm is busy.")); }));
    // Both the dialog and the screen have a "Buttons/Submit", so the longer path is needed to
    // press the dialog's.
    Tap(FindUI("Dialog/Frame/Buttons/Submit"));
    SettleNetwork();
    SettleScreens();
    EXPECT_TRUE(buddy) << "a refusal leaves the choice for another try";
    EXPECT_EQ(listener->assigned, 0);
    EXPECT_EQ(std::string(Slot(1)->UserMountMonsterId), userId + "-mount1");

    // The refused try is in the log by now. With sent left at 0, one logged request would satisfy
    // 1 > 0 and Submit would return before the second request arrived.
    sent = server.Requests("/api/farm/assign").size();
    ASSERT_TRUE(Submit());
    SettleNetwork();
    SettleScreens();
    EXPECT_FALSE(buddy);
    EXPECT_EQ(listener->assigned, 1);
    EXPECT_EQ(std::string(Slot(1)->UserMountMonsterId), "") << "the slot is free";
}

TEST_F(FarmBuddyAssignSceneTest, TheDetailPagesThroughTheListedMonstersAndTheLastOneShownIsChosenOnReturn) {
    const auto buddy = Open(Make<FarmBuddyAssign>(Farm(), 3));
    ASSERT_TRUE(buddy);
    std::vector<std::string> listed;
    // Entries without a monster are skipped, so that an index into listed can be compared with the
    // popup's index.
    for (const Ptr<ThumbnailViewModel>& thumbnail : buddy->ViewModel()->Thumbnails())
        if (const auto entry = thumbnail->Model.As<FarmSelectableMountMonsterInfo>(); entry && entry->Info)
            listed.push_back(std::string(entry->Info->UserMountMonster->UserMountMonsterId));
    // The second entry is used below because its index, 1, cannot be mistaken for an initial 0.
    ASSERT_GE(listed.size(), 2u);
    // Wraps the registry's record in a new info each time, so the screen has to recognise the
    // monster and not the info object.
    const auto monster = [](const std::string& id) {
        return Make<MountMonsterInfo>(Database::I().UserMountMonsters().FindByKey(id));
    };

    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(monster(listed[1]));
    // The parameter goes out with only the monster set, and the handler fills in the list and the
    // index. They are read right after the dispatch, so this must happen within it.
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::DetailPopMountMonster, Value(detail));
    ASSERT_TRUE(detail->infoList);
    EXPECT_EQ(detail->infoList->size(), listed.size()) << "the popup pages through the whole list";
    EXPECT_EQ(detail->initialIndex, 1);
    SettleScreens();

    // The screen opened with the first entry chosen, so showing listed[1] proves that this event
    // moved the choice.
    AppGameSceneManager::I()->Dispatch(PartyDetailPopupSceneMountMonster::Event::LastSelectedMonster,
                                       Value(monster(listed[1])));
    ASSERT_TRUE(buddy->ViewModel()->ShownMonster());
    EXPECT_EQ(std::string(buddy->ViewModel()->ShownMonster()->UserMountMonsterId), listed[1]);
}

TEST_F(FarmBuddyAssignSceneTest, SortedByTheNewestTheMonsterObtainedLastComesFirstAndTheToggleTurnsItAround) {
    // These two dates have to be later than those of the other samples: mount3 is then the newest
    // and mount2 the next.
    Database::I().UserMountMonsters().FindByKey(userId + "-mount2")->ObtainedAt = DateTime(2026, 4, 1);
    Database::I().UserMountMonsters().FindByKey(userId + "-mount3")->ObtainedAt = DateTime(2026, 5, 1);
    const auto buddy = Open(Make<FarmBuddyAssign>(Farm(), 3));
    ASSERT_TRUE(buddy);
    ASSERT_TRUE(buddy->Director()->CurrentSortOrderByDescending()) << "the list opens in descending order";
    // Reads the model's sorted entries anew on each call, leaving out those without a monster.
    const auto listed = [&] {
        std::vector<std::string> ids;
        for (const Ptr<FarmSelectableMountMonsterInfo>& entry : buddy->Param()->SortedSelectableInfos())
            if (entry->Info)
                ids.push_back(std::string(entry->Info->UserMountMonster->UserMountMonsterId));
        return ids;
    };

    EXPECT_TRUE(FindUI("Condition/Sort/PassiveSkillCount")) << "the list opens sorted by the count of abilities";
    Tap(FindUI("Condition/Sort"));
    SettleScreens();
    // The text is a child of the option, so the tap goes to its parent.
    Tap(FindUIText("Newest")->GetSceneObject()->Parent());
    Tap(FindUI("Buttons/Ok"));
    SettleScreens();
    EXPECT_FALSE(FindUI("Condition/Sort/PassiveSkillCount")) << "the abilities' mark goes with their sort";
    std::vector<std::string> ids = listed();
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids[0], userId + "-mount3");
    EXPECT_EQ(ids[1], userId + "-mount2");

    // Nothing settles between this and the next read, so the list has to be turned round within
    // the dispatch.
    AppGameSceneManager::I()->Dispatch(SortFilterDialogScene::TOGGLE_SORT_ORDER_BY_DESCENDING);
    ids = listed();
    ASSERT_GE(ids.size(), 3u);
    // Counted from the end, so the number of samples in between does not matter.
    EXPECT_EQ(ids[ids.size() - 1], userId + "-mount3") << "oldest first, the newest last";
    EXPECT_EQ(ids[ids.size() - 2], userId + "-mount2");
}

} // namespace
} // namespace Velk
