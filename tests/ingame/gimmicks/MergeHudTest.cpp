/*
 * Exercises the merge HUD through the events of its gimmick infos and through the scene requests
 * it sends. AddPop listens to an info and makes a button for it; a press, a merge effect or a
 * failed merge then travels between the two as events, and RemovePop lets go of them. The success
 * screen is requested from the in-game scene, where MergeResultLog catches the request, so a test
 * can end that screen by hand. The last test runs the real success screen instead.
 */
#include "app/animation/SimpleAnimationController.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"
#include "ingame/gimmicks/hud/GimmickButtons.h"
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickInfo.h"
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickResultScene.h"
#include "ingame/gimmicks/hud/UIMergeMountMonsterGimmick.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// Notes the success screens the merge HUD asks the in-game scene for.
struct MergeResultLog : AppGameScene {
    bool OnShowMergeResultUI(const Value& param) {
        // Keeps the parameter and opens nothing, so a test decides when the screen finishes by
        // invoking onFinish itself.
        results.push_back(param.As<Ptr<MergeMountMonsterGimmickResultScene::Parameter>>());
        return true;
    }

    std::vector<Ptr<MergeMountMonsterGimmickResultScene::Parameter>> results;
};

VELK_REGISTER(MergeResultLog) {
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ShowMergeResultUI, OnShowMergeResultUI);
}

struct MergeHudTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        log = PushScreen<MergeResultLog>();
        hud = Instantiate(Resources::Load<SceneObject>("UI/New/InGameMain/UIMergeMountMonster"))
                  ->GetComponent<UIMergeMountMonsterGimmick>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty hud.
        ASSERT_TRUE(hud);
    }

    Ptr<MergeMountMonsterGimmickInfo> Info(int32_t id) {
        const Handle<SceneObject> monster = SceneObject::Create("Monster");
        // Builds Monster/Body with the UI node below it. The lookup by Body/c_move finds that node
        // only while UI_NODE_NAME is c_move.
        SceneObject::Create(MergeMountMonsterGimmickInfo::UI_NODE_NAME,
                            SceneObject::Create("Body", monster->GetTransform())->GetTransform());
        const auto info = Make<MergeMountMonsterGimmickInfo>(id, nullptr);
        info->CharacterUINode = monster->GetTransform()->Find("Body/c_move");
        return info;
    }

    // True only while all three events have a listener; it turns false as soon as one of them has
    // none.
    static bool Listened(const MergeMountMonsterGimmickInfo& info) {
        return static_cast<bool>(info.onMergeFail) && static_cast<bool>(info.onStartMergeUIEffect) &&
               static_cast<bool>(info.onFinishMergeUIEffect);
    }

    Handle<MergeResultLog> log;
    Handle<UIMergeMountMonsterGimmick> hud;
};

TEST_F(MergeHudTest, AButtonPressedStartsItsMergeAndOneRemovedDuringTheEffectIsLetGoWhenTheEffectEnds) {
    const Ptr<MergeMountMonsterGimmickInfo> kept = Info(5);
    const Ptr<MergeMountMonsterGimmickInfo> removed = Info(6);
    int started = 0;
    removed->onStartMerge.Add([&] { ++started; });
    hud->AddPop(kept);
    hud->AddPop(removed);
    ASSERT_EQ(hud->GimmickInfoSetList().size(), 2u);
    // Entries keep the order of AddPop, so index 1 is the info with id 6. The pointer is held here
    // and does not depend on the list.
    const Ptr<GimmickButtonPopInfo> pop = hud->GimmickInfoSetList()[1].popInfo;
    EXPECT_EQ(pop->Id, 6u);
    EXPECT_EQ(pop->TargetNode, removed->CharacterUINode);
    EXPECT_EQ(pop->buttonText, std::optional<std::string>(TextHolder::ButtonTxt(TextIdButton::Merge)));
    pop->InvokeOnClick();
    EXPECT_EQ(started, 1);

    removed->InvokeStartMergeUIEffect();
    EXPECT_TRUE(hud->IsShowingMergeEffectUI());
    // The button goes at once, but the info moves to a waiting list with its listeners kept.
    // Letting go here would mean the finish event never reached the HUD, which would go on
    // reporting an effect as showing.
    hud->RemovePop(6);
    EXPECT_EQ(hud->GimmickInfoSetList().size(), 1u);
    EXPECT_TRUE(Listened(*removed)) << "its effect is still playing";
    EXPECT_EQ(hud->WaitReleaseCount(), 1u);

    removed->InvokeFinishMergeUIEffect();
    EXPECT_FALSE(hud->IsShowingMergeEffectUI());
    EXPECT_FALSE(Listened(*removed));
    EXPECT_TRUE(Listened(*kept));

    hud->RemovePop(5);
    EXPECT_FALSE(Listened(*kept)) << "let go at once with no effect playing";
}

TEST_F(MergeHudTest, TwoSuccessesWhileTheScreenIsOpenOpenItOnceAndTellBothWhenItFinishes) {
    std::vector<int> told;
    hud->ShowMergeSuccess([&](const Handle<SceneManagement::GameScene>&) { told.push_back(1); });
    // The screen is already requested, so this call only adds its callback; the log still holds
    // one request.
    hud->ShowMergeSuccess([&](const Handle<SceneManagement::GameScene>&) { told.push_back(2); });
    ASSERT_EQ(log->results.size(), 1u);
    EXPECT_TRUE(hud->IsShowingMergeSuccessUI());
    EXPECT_EQ(log->results[0]->type, MergeMountMonsterGimmickResultScene::Type::Success);

    // Invoked by hand with a null scene, because the log opened no screen that could be passed.
    log->results[0]->onFinish.Invoke(nullptr);
    EXPECT_FALSE(hud->IsShowingMergeSuccessUI());
    EXPECT_EQ(told, (std::vector<int>{1, 2}));

    hud->ShowMergeSuccess([&](const Handle<SceneManagement::GameScene>&) { told.push_back(3); });
    ASSERT_EQ(log->results.size(), 2u);
    log->results[1]->onFinish.Invoke(nullptr);
    EXPECT_EQ(told, (std::vector<int>{1, 2, 1, 2, 3})) << "the earlier callbacks are told again";
}

TEST_F(MergeHudTest, AChanceNoticeWaitsForTheInGameScreenAndHidingTheHudCutsItShort) {
    hud->ShowMergeChanceUI();
    // The log screen is on top and not the in-game screen, so the notice keeps waiting however
    // many frames pass.
    RunFrames(3);
    EXPECT_TRUE(hud->IsWaitingMergeChance()) << "another screen is on top";

    // Hiding ends the wait but remembers that a notice is due, so showing the HUD starts it again.
    // ResetUI below clears that memory too, and showing the HUD then starts nothing.
    hud->SetMergeUIVisible(false);
    EXPECT_FALSE(hud->IsWaitingMergeChance());
    hud->SetMergeUIVisible(true);
    EXPECT_TRUE(hud->IsWaitingMergeChance()) << "it was pending, so it starts over";

    hud->ResetUI();
    EXPECT_FALSE(hud->IsWaitingMergeChance());
    hud->SetMergeUIVisible(true);
    EXPECT_FALSE(hud->IsWaitingMergeChance()) << "a reset forgets the pending notice";
}

TEST_F(MergeHudTest, AFailedMergeWhileTheNoticePlaysIsIgnoredAndTheFirstIsToldAtItsEnd) {
    const Ptr<MergeMountMonsterGimmickInfo> info = Info(9);
    hud->AddPop(info);
    int first = 0;
    int second = 0;
    // The first failure starts the notice and its callback is held until the notice ends. The
    // second arrives while it plays and is dropped along with its callback, which is why second
    // stays 0.
    info->InvokeMergeFail([&] { ++first; });
    info->InvokeMergeFail([&] { ++second; });
    // Five seconds is only the upper limit; the run stops as soon as the first callback has been
    // told.
    ASSERT_TRUE(RunUntil([&] { return first == 1; }, 5));
    EXPECT_EQ(second, 0);

    // Info 9 was never removed by hand, so the empty list shows that a reset drops the remaining
    // buttons as well.
    hud->ResetUI();
    EXPECT_TRUE(hud->GimmickInfoSetList().empty());
}

TEST_F(MergeHudTest, TheSuccessScreenPlaysItsBannerAndHandsItselfOn) {
    const auto parameter = Make<MergeMountMonsterGimmickResultScene::Parameter>();
    Handle<SceneManagement::GameScene> finished;
    // The callback stores the scene it is given. The handle is empty until then, so it also serves
    // as the sign that the banner has played out.
    parameter->onFinish = [&](const Handle<SceneManagement::GameScene>& scene) { finished = scene; };
    const Handle<MergeMountMonsterGimmickResultScene> screen =
        AppGameSceneManager::I()->Push<MergeMountMonsterGimmickResultScene>(parameter);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(finished); }, 5));
    EXPECT_EQ(finished.Get(), screen.Get());
    EXPECT_EQ(TextOfUI("Body/Label"), "Merge complete!");
    EXPECT_FALSE(screen->IsEnableEscape());
}

} // namespace
} // namespace Velk
