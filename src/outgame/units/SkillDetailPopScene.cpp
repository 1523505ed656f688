/*
 * Opens the skill detail popup: it fills a managed view model from the scene's parameter, adds the
 * preview unit if there is one, and then binds the view model to the layout.
 */
#include "outgame/units/SkillDetailPopScene.h"

#include "app/sceneui/UIInstance.h"
#include "app/text/TextReplacers.h"
#include "outgame/units/SkillDetailPopViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Party/New/DialogBase_SkillDetails";

} // namespace

VELK_REGISTER(SkillDetailPopScene) {}
VELK_REGISTER(SkillDetailPopSceneParam) {}

std::string SkillDetailPopScene::TitleText(TitleType title) {
    switch (title) {
    case TitleType::TeachSkill:
        return TextHolder::HeadingTxt(TextIdHeading::TeachSkill);
    case TitleType::LongTapSkill:
        return TextHolder::HeadingTxt(TextIdHeading::LongTapSkill);
    case TitleType::FlickSkill:
        // The Windows standalone build shows the general skill label in place of the flick
        // heading.
        return PlatformUtility::IsStandaloneWin ? TextHolder::StatusTxt(TextIdStatus::Skill)
                                                : TextHolder::HeadingTxt(TextIdHeading::FlickSkill);
    }
    return {};
}

void SkillDetailPopScene::StartImpl() {
    const Ptr<SceneParam> param = Param();
    m_ViewModel = Manage(Make<SkillDetailPopViewModel>());
    // Without a parameter or skill info the layout still opens, on a view model left as
    // constructed.
    if (param && param->Info) {
        m_ViewModel->Setup(TitleText(param->Title), param->Info);
        // Passes the same info as Setup, so the preview unit is given the very skill being shown.
        if (param->CanPreview())
            m_ViewModel->SetupPreviewModel(param->PreviewCharacter, param->PreviewMonster, {param->Info});
    }
    OpenUI(LAYOUT, /*isABLoad=*/false)->SetViewModel(m_ViewModel);
}

} // namespace Velk
