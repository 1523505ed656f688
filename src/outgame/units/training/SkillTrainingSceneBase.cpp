/*
 * Gives the training's step screens their common frame: blurred background, header with title and
 * money, and a help dialog. A derived screen names its step through State(), and the base writes
 * it to the shared progress on creation and on every resume.
 */
#include "outgame/units/training/SkillTrainingSceneBase.h"

#include "app/dialogs/CommonDialogParam.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int BACKGROUND_PRIORITY = -1;
constexpr int HEADER_PRIORITY = 100;

} // namespace

VELK_REGISTER(SkillTrainingSceneBaseParameter) {}
VELK_REGISTER(SkillTrainingSceneBase) {}

bool SkillTrainingSceneBase::IsRequire(SharedUIType type) const {
    return SharedUIExtensions::IsMatchAny(type, SharedUIType::UICommonBlurBg, SharedUIType::UIOutGameHeader);
}

bool SkillTrainingSceneBase::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    return type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Money;
}

// Null when the scene has no parameter; Progress() follows the same rule, so callers check before
// use.
Ptr<SkillTraining> SkillTrainingSceneBase::Training() const {
    const Ptr<Parameter> param = Param();
    return param ? param->SkillTraining : nullptr;
}

Ptr<SkillTrainingProgress> SkillTrainingSceneBase::Progress() const {
    const Ptr<Parameter> param = Param();
    return param ? param->Progress : nullptr;
}

Routine SkillTrainingSceneBase::OnCreateScene() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BACKGROUND_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    if (const Ptr<SkillTrainingProgress> progress = Progress())
        progress->SetValue(State());
    co_await UIScene::OnCreateScene();
}

Routine SkillTrainingSceneBase::OnResumeScene() {
    // Written again because a screen above has left its own step: after Confirmation (3), a
    // resumed screen whose State() is CharacterSelection (2) puts 2 back.
    if (const Ptr<SkillTrainingProgress> progress = Progress())
        progress->SetValue(State());
    co_await UIScene::OnResumeScene();
}

void SkillTrainingSceneBase::OnClickHelp() {
    CommonDialogParam::Ok(TextHolder::HeadingTxt(TextIdHeading::Help),
                          TextHolder::SystemTxt(TextIdSystem::TeachingHelp))
        ->Show();
}

} // namespace Velk
