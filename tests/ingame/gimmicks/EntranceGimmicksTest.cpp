/*
 * Tests ruins, shrines and shrine blocks in a running field: when they stay in the map, which
 * buttons they show and what a click on one does. EnterQuest sets up the quest, and Place then
 * instantiates a gimmick from a template made on the spot and gives it its record. GimmickEventLog
 * is the top screen and keeps the parameters of the scene events that the gimmicks send. Tests
 * reach a button's callbacks through the pop info stored there.
 */
#include "ingame/gimmicks/entrances/EntranceGimmicks.h"

#include "actors/character/Character.h"
#include "app/dialogs/CommonDialogScene.h"
#include "combat/attack/AttackCollision.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/core/format/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/SampleMap.h"
#include "support/game/ScreenTest.h"
#include "support/game/SeenFirstTimeDialogs.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// Notes the gimmick events that reach the in-game scene.
struct GimmickEventLog : AppGameScene {
    bool OnShowPop(const Value& param) {
        pops.push_back(param.As<Ptr<GimmickButtonPopInfo>>());
        return true;
    }
    bool OnHidePop(const Value& param) {
        hidden.push_back(param.As<uint64_t>());
        return true;
    }
    bool OnReleaseRuin(const Value& param) {
        released.push_back(param.As<Ptr<InGameScene::ReleaseRuinParameter>>()->ruinName);
        return true;
    }

    std::vector<Ptr<GimmickButtonPopInfo>> pops;
    std::vector<uint64_t> hidden;
    std::vector<std::string> released;
};

// Binds the events to their handlers. Each handler reads its parameter as one fixed type, so an
// event must be sent with that type: the pop info to show a button, the gimmick's id to hide it,
// and the release parameter for a ruin.
VELK_REGISTER(GimmickEventLog) {
    VELK_SCENE_EVENT(InGameScene::PickupEvent::ShowPickupButtonPop, OnShowPop);
    VELK_SCENE_EVENT(InGameScene::PickupEvent::HidePickupButtonPop, OnHidePop);
    VELK_SCENE_EVENT(InGameScene::Event::ShowReleaseRuinUI, OnReleaseRuin);
}

/// A field in play under a main camera looking along +z, in a quest of the given kind.
struct EntranceTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        MarkFirstTimeDialogsSeen();
        map = StartSampleMap();
        ASSERT_TRUE(map->Initialized());
        SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
        inGame->SetIsPlayState(true);
        const Handle<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
        camera->isMain = true;
        // The log is pushed last, so it is the screen on top when a gimmick sends an event, and a
        // dialog opens above it.
        log = PushScreen<GimmickEventLog>();
    }

    // Starts a quest on floor 1, and may be called again in the same test to replace it with
    // another. Type 3 is a free-walk quest and type 1 a rank quest. Doubled braces in the format
    // text come out as single ones, so only {0} is filled in.
    void EnterQuest(int questType, bool shrineExists = false) {
        quest->InitalizeQuest(
            Record<QuestStageModel>(Format(R"({{"QuestId": 3, "StageType": 1, "QuestType": {0}}})", questType)),
            Record<QuestCurrentFloorModel>(
                Format(R"({{"Floor": 1, "ShrineExists": {0}}})", shrineExists ? "true" : "false")),
            nullptr, nullptr);
    }

    // Writes a template from the names of the two types, with the setting's object reference
    // pointing at its own scene object, and returns the gimmick object. For a ruin it holds a
    // RuinGimmickSetting whose m_GimmickObject is "#" and an empty RuinGimmickObject. The template
    // is loaded right after it is added, because each call uses the same resource name again.
    template <class TObject, class TSetting>
    Handle<TObject> Place(const std::string& param, Vector3 position = {0, 0, 5}) {
        Resources::Add("Entrance.json", Format(R"({{"{0}": {{"m_GimmickObject": "#"}}, "{1}": {{}}}})",
                                               TypeOf<TSetting>().Name(), TypeOf<TObject>().Name()));
        const Handle<SceneObject> instance = Instantiate(Resources::Load<SceneObject>("Entrance"));
        instance->GetTransform()->SetPosition(position);
        const auto model = Make<GimmickModel>();
        model->GimmickId = 41;
        model->Param = param;
        instance->GetComponent<TSetting>()->SetGimmickModel(model);
        const Handle<TObject> object = instance->GetComponent<TObject>();
        // The object takes its id from the record by hand here; the button's pop info carries it
        // later as 41.
        object->SetId(model->GimmickId);
        return object;
    }

    Handle<MapManager> map;
    Handle<QuestManager> quest;
    Handle<InGameManager> inGame;
    Handle<GimmickEventLog> log;
};

TEST_F(EntranceTest, ARuinThatIsOpenOrOutsideAFreeWalkQuestGoesWhenTheMapStarts) {
    struct Case {
        const char* name;
        int questType;
        const char* param;
        bool stays;
    };
    // A ruin stays only if three things hold together: a free-walk quest, a QuestId other than 0
    // and no IsOpened. Each of the last three rows breaks exactly one of them.
    const std::vector<Case> cases = {
        {"closed, of a free-walk quest", 3, R"({"QuestId": 5, "Name": "Ruin"})", true},
        {"opened", 3, R"({"QuestId": 5, "IsOpened": true})", false},
        {"of no quest", 3, R"({"QuestId": 0})", false},
        {"in a rank quest", 1, R"({"QuestId": 5})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterQuest(c.questType);
        const Handle<RuinGimmickObject> ruin = Place<RuinGimmickObject, RuinGimmickSetting>(c.param);
        RunFrames(2);
        // The handle turns false once its object is destroyed, so it tells whether the ruin is
        // still in the map after the two frames.
        EXPECT_EQ(static_cast<bool>(ruin), c.stays);
    }
}

TEST_F(EntranceTest, ARuinOpensOnceAndShowsItsNoticeOnceAfterItsButtonsTouch) {
    EnterQuest(3);
    const Handle<RuinGimmickObject> ruin =
        Place<RuinGimmickObject, RuinGimmickSetting>(R"({"QuestId": 5, "Name": "Old Well", "MapId": 30100000001})");
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    EXPECT_TRUE(ruin->CanInteractByParam(player));
    ruin->BeginInteraction(player, false);
    ASSERT_EQ(log->pops.size(), 1u);
    const Ptr<GimmickButtonPopInfo> pop = log->pops[0];
    EXPECT_EQ(pop->type, GimmickPopType::Ruin);
    EXPECT_EQ(pop->Id, 41u);

    // The click opens the ruin at once, but the notice is sent only after the button's touch
    // animation has ended, which the test reports further down.
    pop->InvokeOnClick();
    EXPECT_TRUE(ruin->IsOpened());
    EXPECT_FALSE(ruin->CanInteractByParam(player));
    ruin->BeginInteraction(player, false);
    EXPECT_EQ(log->pops.size(), 1u) << "an opened ruin shows no button";

    // The notice waits for the quest's HUD to be at rest; with the quest gone nothing is waited for.
    Destroy(quest->GetSceneObject());
    RunFrames();
    pop->InvokeOnTouchAnimationEnd();
    // The animation's end is reported twice on purpose: a ruin that did not remember its notice
    // would put two names in the log.
    pop->InvokeOnTouchAnimationEnd();
    RunFrames(3);
    EXPECT_EQ(log->released, std::vector<std::string>{"Old Well"}) << "the notice shows once, with the ruin's name";
}

TEST_F(EntranceTest, AShrineAsksBeforeItEndsTheQuestAndACancelShowsItsButtonAgain) {
    EnterQuest(3);
    const Handle<ShrineGimmickObject> shrine = Place<ShrineGimmickObject, ShrineGimmickSetting>(
        R"({"QuestId": 5, "EntranceWarpId": 2, "FindRadius": 6, "FindPosition": {"x": 0, "y": 0, "z": 30}})");
    const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    shrine->BeginInteraction(player, false);
    ASSERT_EQ(log->pops.size(), 1u);
    EXPECT_EQ(log->pops[0]->type, GimmickPopType::Shrine);
    log->pops[0]->InvokeOnClick();
    // The second click comes before any frame has run, so the shrine has to refuse it by its own
    // state and not by a dialog that is already visible.
    log->pops[0]->InvokeOnClick();
    SettleScreens();
    EXPECT_TRUE(shrine->IsOpenDialog());
    EXPECT_TRUE(TopScreen().As<CommonDialogScene>()) << "one dialog";
    Tap(FindUI("Cancel"));
    // Screens open and close over several frames, so the state is read only after they have
    // settled.
    SettleScreens();
    EXPECT_FALSE(shrine->IsOpenDialog());
    EXPECT_FALSE(TopScreen().As<CommonDialogScene>()) << "a second click while it was open opened nothing";
    EXPECT_EQ(log->pops.size(), 2u) << "the button shows again";

    // The cancel produced a new pop info, so the second round goes through pops[1] and not through
    // the first one.
    log->pops[1]->InvokeOnClick();
    SettleScreens();
    Tap(FindUI("Submit"));
    SettleScreens();
    EXPECT_TRUE(quest->IsCompleteQuest());
}

TEST_F(EntranceTest, AShrineIsFoundByItsSphereUnlessTheMapWasEnteredAtItsEntrance) {
    EnterQuest(3);
    // The shrine takes its find sphere from this cache, so the cache must exist before the shrine
    // is placed.
    SceneObject::Create("Attacks")->AddComponent<AttackColliderCache>();
    const auto shrine = Place<ShrineGimmickObject, ShrineGimmickSetting>(R"({"EntranceWarpId": 2, "FindRadius": 6})");
    const Handle<ShrineGimmickSetting> setting = shrine->GetComponent<ShrineGimmickSetting>();
    EXPECT_TRUE(setting->HasFindCollider());
    // No sphere lies idle while the shrine holds one. After the find the count is 1, which shows
    // that the sphere was returned and not destroyed.
    EXPECT_EQ(AttackColliderCache::I()->IdleCount(), 0);
    setting->OnFindEnter(nullptr);
    EXPECT_FALSE(setting->HasFindCollider()) << "found once, the sphere goes back";
    EXPECT_EQ(AttackColliderCache::I()->IdleCount(), 1);

    // The map's own record now has WarpId 2, the same as the shrine's EntranceWarpId, so the
    // second shrine gets no sphere. Param is JSON text inside JSON, hence the escaped quotes. The
    // record must be in the map before the shrine is placed, since the shrine decides then.
    map->SetGimmickModel({Record<GimmickModel>(R"({"GimmickType": 7, "Param": "{\"WarpId\": 2}"})")});
    const auto atEntrance =
        Place<ShrineGimmickObject, ShrineGimmickSetting>(R"({"EntranceWarpId": 2, "FindRadius": 6})");
    EXPECT_FALSE(atEntrance->GetComponent<ShrineGimmickSetting>()->HasFindCollider());
}

TEST_F(EntranceTest, AShrineBlockGoesOnlyOnAFloorWithAShrine) {
    for (const bool shrineExists : {false, true}) {
        EnterQuest(3, shrineExists);
        const Handle<SceneObject> block = SceneObject::Create("Block");
        // The block is a bare object with just this component, so its removal after one frame
        // depends on the floor's ShrineExists flag alone.
        block->AddComponent<DestroyShrineBlockGimmick>();
        RunFrames();
        EXPECT_EQ(static_cast<bool>(block), !shrineExists);
    }
}

} // namespace
} // namespace Velk
