/*
 * Checks the gimmicks a player can talk to: an NPC with a quest, an object that plays an episode,
 * and a check point that shines until its episode has loaded. For the NPC, a logging screen
 * catches the scene events, and the test then presses the button or cancels the popup through the
 * parameters it caught. The other two are driven by direct calls, with callbacks that count or
 * answer. A talk in progress blocks the next one, and much of what follows is about when that
 * block begins and ends.
 */
#include "ingame/gimmicks/talk/TalkGimmicks.h"

#include "actors/character/Character.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Instantiate.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "outgame/quests/menu/QuestMenuPopupScene.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// Notes the talk buttons and quest popups that reach the in-game scene.
struct TalkEventLog : AppGameScene {
    // Returns true to report the event as handled. The stored pointer lets the test press the
    // button later.
    bool OnShowPop(const Value& param) {
        pops.push_back(param.As<Ptr<GimmickButtonPopInfo>>());
        return true;
    }
    bool OnQuestMenu(const Value& param) {
        menus.push_back(param.As<Ptr<QuestMenuPopupScene::Parameter>>());
        return true;
    }

    std::vector<Ptr<GimmickButtonPopInfo>> pops;
    std::vector<Ptr<QuestMenuPopupScene::Parameter>> menus;
};

// Ties each scene event to its handler. Without these entries the log would stay empty however
// many events were sent.
VELK_REGISTER(TalkEventLog) {
    VELK_SCENE_EVENT(InGameScene::PickupEvent::ShowPickupButtonPop, OnShowPop);
    VELK_SCENE_EVENT(InGameScene::Event::ShowQuestMenuPopupDialog, OnQuestMenu);
}

struct TalkTest : ScreenTest {
    void SetUp() override {
        // The base class prepares the screens first, because the log is pushed on top of them to
        // receive the events.
        ScreenTest::SetUp();
        log = PushScreen<TalkEventLog>();
    }

    // The template's sphere has radius 3, a value that none of the tests asks for, so a radius of
    // 0 or 4 afterwards must have come from the parameters. The object gets its id before the
    // setting receives the model.
    Handle<NpcGimmickSetting> PlaceNpc(const std::string& param) {
        Resources::Add("Npc.json", R"({"NpcGimmickSetting": {"m_NpcGimmickObject": "#", "m_SphereCollider": "#"},
            "NpcGimmickObject": {}, "SphereCollider": {"radius": 3}})");
        const Handle<SceneObject> instance = Instantiate(Resources::Load<SceneObject>("Npc"));
        const auto model = Make<GimmickModel>();
        model->GimmickId = 12;
        model->Param = param;
        const Handle<NpcGimmickSetting> setting = instance->GetComponent<NpcGimmickSetting>();
        instance->GetComponent<NpcGimmickObject>()->SetId(model->GimmickId);
        setting->SetGimmickModel(model);
        return setting;
    }

    Handle<TalkEventLog> log;
    Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
};

TEST_F(TalkTest, AnNpcWithoutAQuestCannotBeTalkedToAndOneWithoutItsRecordOnlySaysSo) {
    const Handle<NpcGimmickSetting> idle = PlaceNpc(R"({"QuestId": 0, "Radius": 4})");
    // Quest id 0 means no quest: the radius becomes 0 despite the 4 in the parameters, so the
    // player cannot come within reach.
    EXPECT_EQ(idle->SphereCollider()->Radius(), 0);
    EXPECT_FALSE(idle->GetComponent<NpcGimmickObject>()->CanInteractByParam(player));

    // Announced before the NPC is placed, so the message is already expected if placing logs it.
    // The NPC stays usable all the same, with its radius of 4.
    ExpectError("[NpcGimmickObject] クエストが設定されていません。GimmickId = 12");
    const Handle<NpcGimmickSetting> unrecorded = PlaceNpc(R"({"QuestId": 100200001, "Radius": 4})");
    EXPECT_EQ(unrecorded->SphereCollider()->Radius(), 4);
    EXPECT_TRUE(unrecorded->GetComponent<NpcGimmickObject>()->CanInteractByParam(player));
}

TEST_F(TalkTest, CancellingTheQuestPopupShowsTheTalkButtonAgainAtOnce) {
    const Handle<NpcGimmickSetting> setting =
        PlaceNpc(R"({"QuestId": 100200002, "Radius": 4, "Quest": {"QuestId": 100200002}})");
    EXPECT_TRUE(setting->Param()->Quest->IsBeforeOrder) << "not yet accepted";
    const Handle<NpcGimmickObject> npc = setting->GetComponent<NpcGimmickObject>();
    // No frame runs from here to the end of the test: the button, the popup and the second button
    // are each there as soon as the call that causes them returns.
    npc->BeginInteraction(player, false);
    ASSERT_EQ(log->pops.size(), 1u);
    EXPECT_EQ(log->pops[0]->buttonText, std::optional<std::string>(TextHolder::ButtonTxt(TextIdButton::TalkNPC)));

    log->pops[0]->InvokeOnClick();
    ASSERT_EQ(log->menus.size(), 1u);
    const Ptr<QuestMenuPopupScene::Parameter> menu = log->menus[0];
    EXPECT_EQ(menu->npcGimmickId, 12u);
    EXPECT_TRUE(menu->isPauseResume);
    EXPECT_EQ(menu->questModel, setting->Param()->Quest);
    EXPECT_TRUE(npc->IsTalking());
    EXPECT_FALSE(npc->CanInteractByParam(player)) << "no second talk while one runs";

    // Cancelling ends the talk and offers the button again, which raises the count from 1 to 2
    // without a new interaction.
    menu->onCancel.Invoke();
    EXPECT_FALSE(npc->IsTalking());
    EXPECT_EQ(log->pops.size(), 2u);
}

TEST_F(TalkTest, ATalkableObjectPlaysOnceHoweverOftenItIsTapped) {
    const Handle<InGameManager> inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    const Handle<TalkableGimmickObject> talkable = SceneObject::Create("Talker")->AddComponent<TalkableGimmickObject>();
    // The routine belongs to an object held by a shared pointer. The callback captures that
    // pointer, so the counter outlives any wait before the routine runs.
    struct Count final : Object {
        int after = 0;
        Routine After() {
            ++after;
            co_return;
        }
    };
    const auto count = Make<Count>();
    talkable->Setup("", nullptr, {count, [count] { return count->After(); }}, nullptr, EpisodeTransitionType::Fade,
                    EpisodeTransitionType::Fade);
    EXPECT_TRUE(talkable->CanAction());
    EXPECT_EQ(talkable->GetGimmickIconType(), GimmickIconType::NextFloor);
    // The first tap claims the object even though play has not begun, so the second finds it
    // taken. The episode name is empty, which leaves the callback as the visible result.
    talkable->Action(player);
    talkable->Action(player);
    RunFrames(3);
    EXPECT_EQ(count->after, 0) << "it waits for play";
    EXPECT_FALSE(talkable->IsValid(player));
    EXPECT_FALSE(talkable->CanAction());
    // Play starts and the waiting tap goes through. The third tap comes after that and must not
    // raise the count to 2.
    inGame->SetIsPlayState(true);
    RunFrames(2);
    talkable->Action(player);
    RunFrames(2);
    EXPECT_EQ(count->after, 1);
}

/// A check point over the two shines, as the quest events make it.
struct CheckPointTest : testing::Test {
    CheckPointTest() {
        for (const char* name : {CheckPoint::CHECK_POINT_CYLINDER, CheckPoint::CHECK_POINT_WALL})
            Resources::Add(std::string(name) + ".json", R"({"ParticleSystem": {"settings": {"loop": true}}})");
        effects->TemplateSource = [](const AssetPath::AssetPathData& path) -> EffectManager::TemplateLoad {
            const auto load = Make<Future<Ptr<SceneObject>>>();
            if (const auto asset = Resources::Load<SceneObject>(path.AssetName))
                load->Success(asset);
            return load;
        };
        // Both shines are loaded ahead of time and given two frames to arrive, since the test
        // expects an effect directly after Setup, with no frame between.
        effects->LoadEffect(std::vector<std::string>{CheckPoint::CHECK_POINT_CYLINDER, CheckPoint::CHECK_POINT_WALL});
        RunFrames(2);
    }

    Handle<CheckPoint> Place(bool isSphere) {
        // Doubled braces come out of Format as single ones, and {0} becomes the collider type, so
        // one template serves both shapes.
        Resources::Add("CheckPoint.json", Format(R"({{"CheckPoint": {{"m_TalkableGimmickObject": "#"}},
            "TalkableGimmickObject": {{}}, "{0}": {{"isTrigger": true}}}})",
                                                 isSphere ? "SphereCollider" : "BoxCollider"));
        const Handle<SceneObject> instance = Instantiate(Resources::Load<SceneObject>("CheckPoint"));
        const Handle<CheckPoint> point = instance->GetComponent<CheckPoint>();
        // The template does not tie the collider to the check point, so it is handed over here,
        // before Setup shapes it.
        point->SetCollider(instance->GetComponent<Collider>());
        return point;
    }

    Handle<EffectManager> effects = SceneObject::Create("Effects")->AddComponent<EffectManager>();
};

TEST_F(CheckPointTest, AShineKeepsItsOwnSizeAndGoesOnceItsEpisodeHasLoadedUnlessTheCallbackSaysNo) {
    const Handle<CheckPoint> cylinder = Place(true);
    cylinder->Setup(
        {1, 0, 2}, {0, 90, 0}, GimmickCollisionType::ShineCylinder, {0, 1, 0}, {4, 4, 4}, "talk_01", nullptr,
        [] { return true; }, EpisodeTransitionType::Tips, EpisodeTransitionType::Tips);
    // The size of 4 goes into the x and z scale of the point, while y stays 1. The effect carries
    // 0.25 on the same axes, and 4 × 0.25 = 1 gives back its own size.
    EXPECT_TRUE(IsNear(cylinder->GetTransform()->LocalScale(), Vector3{4, 1, 4}));
    ASSERT_TRUE(cylinder->Effect());
    EXPECT_TRUE(IsNear(cylinder->Effect()->GetTransform()->LocalScale(), Vector3{0.25f, 1, 0.25f}));
    EXPECT_TRUE(IsNear(cylinder->Collider().As<SphereCollider>()->Center(), Vector3{0, 1, 0}));
    EXPECT_EQ(cylinder->TalkableGimmickObject()->EpisodeName(), "talk_01");

    const Handle<CheckPoint> wall = Place(false);
    wall->Setup(
        {}, {}, GimmickCollisionType::ShineWall, {0, 1, 0}, {10, 2, 1}, "talk_02", nullptr, [] { return false; },
        EpisodeTransitionType::Tips, EpisodeTransitionType::Tips);
    // A wall puts its size into the box and widens the effect instead: a width of 10 gives an x
    // scale of 2, and the other axes stay at 1.
    EXPECT_TRUE(IsNear(wall->Collider().As<BoxCollider>()->Size(), Vector3{10, 2, 1}));
    ASSERT_TRUE(wall->Effect());
    EXPECT_TRUE(IsNear(wall->Effect()->GetTransform()->LocalScale(), Vector3{2, 1, 1}));

    // The episode player tells the talkable object once the episode has loaded.
    EXPECT_TRUE(cylinder->Effect()->IsEmitting());
    // The first pair of brackets fetches the stored callback and the second calls it. The answer
    // given to Setup then decides: true stops the shine, false lets it go on emitting.
    cylinder->TalkableGimmickObject()->OnLoadComplete()();
    EXPECT_FALSE(cylinder->Effect()->IsEmitting());
    wall->TalkableGimmickObject()->OnLoadComplete()();
    EXPECT_TRUE(wall->Effect()->IsEmitting()) << "its callback said no";
}

} // namespace
} // namespace Velk
