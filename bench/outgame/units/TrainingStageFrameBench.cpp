/*
 * Checks that frames of two stage screens, the skill training and the ability change, allocate
 * nothing, both at rest and while the lens or camera moves. Each benchmark signs in a veteran,
 * opens its screen, waits for it to settle and then sets off one motion after another. A motion is
 * confirmed before its frames are measured, and lens shifts and camera moves are confirmed again
 * afterwards, since a motion that had ended would leave the figure describing a resting stage.
 * Between motions the screen is given time to come to rest, so that one does not run into the
 * next.
 */
#include "app/root/GameCommonScene.h"
#include "app/shell/GameManager.h"
#include "data/boot/DataSets.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/scene/SceneObject.h"
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"
#include "outgame/units/abilitychange/ChangeAbilityTopViewModels.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingProgress.h"
#include "outgame/units/training/SkillTrainingTopScene.h"
#include "outgame/units/training/SkillTrainingTopViewModels.h"
#include "outgame/units/trainingstage/SkillTrainingSceneController.h"
#include "presentation/effects/EffectManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

/// A veteran signed in, with the records and the stage assets of the training and the ability change.
struct Veteran {
    // The start state is chosen before the sign-in that creates the player. The common scene is
    // pushed last, once the managers, master data and assets are in place.
    Veteran() {
        server.SetStartState("veteran");
        Testing::StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        userId = Testing::SignInNewPlayer();
        using enum FixedDataType;
        Testing::LoadMasterData({MountMonster, PlayableCharacter, Character, Monster, PassiveSkill});
        assets = Testing::StartAssets();
        Testing::PushScreen<GameCommonScene>();
    }

    // Members are built in this order before the constructor's body runs, so the server and the
    // off-screen target already exist when the screens start. They are destroyed in reverse, the
    // server last.
    Testing::TestServer server;
    Testing::OffScreen screen;
    std::string userId;
    Handle<ResourceManager> assets;
};

/// Fails the run when the frames to be measured would not fall inside the motion that they are meant to show.
void Require(bool condition, std::string_view what) {
    // A failure ends the whole process through exit, which does not unwind the stack, so the
    // caller's Veteran is not destroyed. The message is printed with an explicit length because a
    // string_view need not end in a null character.
    if (!condition) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
        std::exit(1);
    }
}

VELK_BENCHMARK(TrainingTopFrames) {
    Veteran veteran;
    const auto param = Make<SkillTrainingTopSceneParameter>();
    // The monster's id is built from the id given at sign-in, so it can be known only once the
    // veteran exists.
    param->InitialSelectUserMonsterId = veteran.userId + "-mount6";
    const auto top = Testing::PushScreen<SkillTrainingTopScene>(Value(param));
    Testing::SettleScreens();
    Require(top->SceneController() && top->SceneController()->Monster(), "the training's stage holds no monster");
    Bench::ReportNoAllocation("a steady frame of the training top", [] { Testing::RunFrames(1); });

    // The recommendation slides the lens aside.
    top->Progress()->SetValue(SkillTrainingProgress::State::Recommendation);
    // One frame lets the screen act on the new state before the shift is looked for.
    Testing::RunFrames(1);
    Require(top->SceneController()->IsLensShifting(), "the recommendation shifts no lens");
    Bench::ReportNoAllocation("a frame of the training top in a lens shift", [] { Testing::RunFrames(1); });
    Require(top->SceneController()->IsLensShifting(), "the lens shift ended before its frame was counted");
    // Lets the lens shift run out, so that the camera move below is measured without it.
    Testing::RunSeconds(1);

    // A monster of another mount type stands elsewhere on the stage: the camera moves there.
    const Ptr<SkillTraining> training = top->Training();
    // The type is copied before the selection changes, since selecting another monster may change
    // which one is being trained.
    const MountType mountType = training->TrainUserMountMonster()->MountMonster()->MountType;
    const auto& monsters = *training->MountMonsters();
    const auto other = std::find_if(monsters.begin(), monsters.end(), [&](const auto& item) {
        return item->Model->MountMonster()->MountType != mountType;
    });
    // The iterator is dereferenced just below, which would be undefined if the search had reached
    // the end of the list.
    Require(other != monsters.end(), "the veteran holds monsters of a single mount type");
    training->MountMonsters()->Select(*other);
    // The camera sets off once the monster stands on the stage.
    Require(Testing::RunUntil([&] { return top->SceneController()->IsCameraMoving(); }),
            "a monster of another mount type moves no camera");
    Bench::ReportNoAllocation("a frame of the training top in a camera move", [] { Testing::RunFrames(1); });
    Require(top->SceneController()->IsCameraMoving(), "the camera move ended before its frame was counted");
    // Gives the camera time to arrive before the view is switched.
    Testing::RunSeconds(2);

    // The switch shows the monster's slots as a list.
    top->ViewModel()->Monster()->ClickSwitchView();
    // The list is checked and measured after a second, so the figure is for the list at rest and
    // not for the switch to it.
    Testing::RunSeconds(1);
    Require(top->ViewModel()->Monster()->IsShowAbilityList(), "the switch shows no ability list");
    Bench::ReportNoAllocation("a steady frame of the training top's ability list", [] { Testing::RunFrames(1); });
}

// Takes the same course as the training top, with the camera move first and the lens shift after
// it. The selection goes through the screen's model and the lens shift is started by a click on
// its view model.
VELK_BENCHMARK(ChangeAbilityTopFrames) {
    Veteran veteran;
    const auto param = Make<ChangeAbilityTopScene::Parameter>();
    param->InitialSelectUserMonsterId = veteran.userId + "-mount19";
    const auto top = Testing::PushScreen<ChangeAbilityTopScene>(Value(param));
    Testing::SettleScreens();
    Require(top->SceneController() && top->SceneController()->Monster(), "the ability change's stage holds no monster");
    Bench::ReportNoAllocation("a steady frame of the ability change top", [] { Testing::RunFrames(1); });

    // The list's monster of another mount type stands elsewhere on the stage: the camera moves there.
    const MountType mountType = top->Model()->TargetMountMonster()->MountMonster()->MountType;
    const auto& monsters = *top->Model()->MountMonsters();
    const auto other = std::find_if(monsters.begin(), monsters.end(), [&](const auto& item) {
        return item->Model->MountMonster()->MountType != mountType;
    });
    Require(other != monsters.end(), "the ability change lists monsters of a single mount type");
    top->Model()->MountMonsters()->Select(*other);
    Require(Testing::RunUntil([&] { return top->SceneController()->IsCameraMoving(); }),
            "a monster of another mount type moves no camera");
    Bench::ReportNoAllocation("a frame of the ability change top in a camera move", [] { Testing::RunFrames(1); });
    Require(top->SceneController()->IsCameraMoving(), "the camera move ended before its frame was counted");
    // Both conditions must hold in the same frame: the camera at rest and a monster on the stage.
    // Clicking earlier would mix the end of the camera move into the lens shift measured next.
    Require(Testing::RunUntil(
                [&] { return !top->SceneController()->IsCameraMoving() && top->SceneController()->Monster(); }),
            "the other monster never stood on the stage");

    // The draw button shifts the lens and brings the camera nearer to the monster.
    top->ViewModel()->ClickGacha();
    Testing::RunFrames(1);
    Require(top->SceneController()->IsLensShifting(), "the draw button shifts no lens");
    Bench::ReportNoAllocation("a frame of the ability change top in a lens shift", [] { Testing::RunFrames(1); });
    Require(top->SceneController()->IsLensShifting(), "the lens shift ended before its frame was counted");
}

} // namespace
} // namespace Velk
