/*
 * Checks how a status holder turns its hit points into a damage stage and shows the object that
 * belongs to it. The threshold rule is tested on bare models, the switching of objects on a small
 * template, and the setting on its own without a quest. The stage number links the parts: the rule
 * yields it and the object displays it.
 */
#include "data/battle/BattleRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickObject.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(StatusHolderStages, FollowTheLastThresholdAtOrAboveTheHitPoints) {
    StatusHolderObjectModel model;
    model.StateHpPercentages = WireArray<int32_t>(std::vector<int32_t>{70, 30});
    model.States = WireArray<int32_t>(std::vector<int32_t>{2, 3});
    // With a maximum of 1000 the thresholds lie at 700 and 300. At 701 none is reached and the
    // stage is 0, at 700 the first gives 2, and at 300 both are reached and the later one wins
    // with 3.
    const std::pair<int64_t, int32_t> cases[] = {{1000, 0}, {800, 0}, {701, 0}, {700, 2}, {500, 2}, {300, 3}, {0, 3}};
    for (const auto& [hp, stage] : cases)
        EXPECT_EQ(StatusHolderGimmickSetting::StateOfHp(model, hp, 1000), stage) << hp;
    // A ratio that rounded to slightly more than 30 % would miss the threshold and give 2.
    EXPECT_EQ(StatusHolderGimmickSetting::StateOfHp(model, 3, 10), 3) << "three tenths is at 30 %, not above it";

    StatusHolderObjectModel uneven;
    uneven.StateHpPercentages = WireArray<int32_t>(std::vector<int32_t>{70, 30});
    uneven.States = WireArray<int32_t>(std::vector<int32_t>{2});
    // 10 % is below both thresholds, but the second has no stage to go with it, so the stage of
    // the first stands.
    EXPECT_EQ(StatusHolderGimmickSetting::StateOfHp(uneven, 1, 10), 2) << "a threshold without a stage is skipped";
}

/// A crystal of three damage stages, the first shown.
struct StatusHolderObjectTest : testing::Test {
    StatusHolderObjectTest() {
        Resources::Add("Crystal.json", R"({
            "StatusHolderGimmickObject": {"m_StateObjects": [
                {"no": 1, "obj": "#Stage1"}, {"no": 2, "obj": "#Stage2"}, {"no": 3, "obj": "#Stage3"}]},
            "/Stage1": {}, "/Stage2": {"active": false}, "/Stage3": {"active": false}})");
        const Handle<SceneObject> crystal = Instantiate(Resources::Load<SceneObject>("Crystal"));
        object = crystal->GetComponent<StatusHolderGimmickObject>();
        // The children come in the order of the template, so index 0 holds stage 1 and the lists
        // from Shown read as stages 1, 2 and 3.
        for (int index = 0; index < 3; ++index)
            stages.push_back(crystal->GetTransform()->GetChild(index)->GetSceneObject());
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const Handle<SceneObject>& stage : stages)
            shown.push_back(stage->IsActiveSelf());
        return shown;
    }

    Handle<StatusHolderGimmickObject> object;
    std::vector<Handle<SceneObject>> stages;
};

TEST_F(StatusHolderObjectTest, ShowsOneStageAtATimeAndNothingForAStageNoObjectCarries) {
    object->InitializeState();
    EXPECT_EQ(Shown(), (std::vector{true, false, false})) << "the first stage is the template's own look";
    object->ChangeState(3);
    EXPECT_EQ(Shown(), (std::vector{false, false, true}));
    EXPECT_EQ(object->CurrentStateNo(), 3);
    // Switched on by hand as a marker: if asking for the current stage applied it again, this
    // object would be hidden.
    stages[0]->SetActive(true);
    object->ChangeState(3);
    EXPECT_EQ(Shown(), (std::vector{true, false, true})) << "the current stage again changes nothing";
    // No object carries stage 7. The number is still taken over, and the objects are hidden, the
    // marked one included.
    object->ChangeState(7);
    EXPECT_EQ(Shown(), (std::vector{false, false, false}));
    EXPECT_EQ(object->CurrentStateNo(), 7);
}

TEST_F(StatusHolderObjectTest, LoadsNoEffectsWhenNoStageNamesOne) {
    const auto loading = object->LoadEffects();
    // Loading must complete even with nothing to load, or whoever waits for it would never go on.
    ASSERT_TRUE(RunUntil([&] { return loading->Completed(); }));
    EXPECT_TRUE(loading->GetValue().empty());
}

TEST(StatusHolderSettings, BuildNothingOutsideAQuestAndAnchorTheirWindowOnThemselves) {
    const Handle<StatusHolderGimmickSetting> setting =
        SceneObject::Create("Holder")->AddComponent<StatusHolderGimmickSetting>();
    const auto model = Make<GimmickModel>();
    model->GimmickType = GimmickType::StatusHolderObject;
    model->Param = R"({"StatusHolderObjectId": 4})";
    setting->SetGimmickModel(model);
    EXPECT_EQ(setting->Param()->StatusHolderObjectId, 4);
    EXPECT_TRUE(setting->HasCreateGimmick());
    // The routine is started although there is no quest to supply a record. It has to end by
    // itself within the three frames and leave both the character and the object model empty.
    const RoutineHandle creating = setting->StartRoutine(setting->CreateGimmick());
    RunFrames(3);
    EXPECT_FALSE(creating.IsRunning());
    EXPECT_FALSE(setting->Chara());
    EXPECT_FALSE(setting->ObjectModel());
    EXPECT_EQ(setting->GetStatusUIBase(), setting->GetTransform());
}

} // namespace
} // namespace Velk
