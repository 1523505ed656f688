/*
 * Drives two limit-break displays from bound values: a mark whose condition picks its frame, icon
 * and animation, and a row of five step images lit by a count. Each binder looks up its component
 * in OnAwake and drops the values it receives while that lookup has yielded nothing. The
 * components keep no record of the last value; what is shown lives in the scene objects they
 * switch.
 */
#include "outgame/limitbreak/LimitBreakIcons.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

VELK_REGISTER(UILimitBreakIconController) {
    VELK_FIELDS(m_AnimationController, m_LimitBreakIcon);
    VELK_METHODS(SetActiveFrame, SetEnableIcon, PlayAnimation, StopAnimation);
}
VELK_REGISTER(LimitBreakControllerBinder) {}
VELK_REGISTER(LimitBreakIcons) {
    VELK_FIELDS(m_Icon1, m_Icon2, m_Icon3, m_Icon4, m_Icon5);
    VELK_METHODS(Set);
}
VELK_REGISTER(LimitBreakIconsBinder) {}

void UILimitBreakIconController::SetActiveFrame(bool active) {
    GetSceneObject()->SetActive(active);
}

void UILimitBreakIconController::SetEnableIcon(bool enabled) {
    if (m_LimitBreakIcon)
        m_LimitBreakIcon->SetEnabled(enabled);
}

void UILimitBreakIconController::PlayAnimation() {
    if (m_AnimationController)
        m_AnimationController->Play(LIMIT_BREAK_ANIMATION, 0, 1);
}

void UILimitBreakIconController::StopAnimation() {
    if (m_AnimationController && m_AnimationController->IsPlaying(LIMIT_BREAK_ANIMATION))
        m_AnimationController->ImmediateEnd(LIMIT_BREAK_ANIMATION);
}

void LimitBreakControllerBinder::OnAwake() {
    m_Controller = GetComponent<UILimitBreakIconController>();
}

void LimitBreakControllerBinder::OnValueChanged(const LimitBreakIconCondition& condition) {
    if (!m_Controller)
        return;
    switch (condition) {
    case LimitBreakIconCondition::None:
        // None hides the whole object and leaves icon and animation as they were; the other three
        // conditions show the frame again and then set both.
        m_Controller->SetActiveFrame(false);
        break;
    case LimitBreakIconCondition::LimitBreaking:
        m_Controller->SetActiveFrame(true);
        m_Controller->PlayAnimation();
        m_Controller->SetEnableIcon(true);
        break;
    case LimitBreakIconCondition::LimitBreaked:
        m_Controller->SetActiveFrame(true);
        m_Controller->StopAnimation();
        m_Controller->SetEnableIcon(true);
        break;
    case LimitBreakIconCondition::OnlyFrame:
        m_Controller->SetActiveFrame(true);
        m_Controller->StopAnimation();
        m_Controller->SetEnableIcon(false);
        break;
    default:
        break;
    }
}

void LimitBreakIcons::Set(int32_t count) {
    // Place 0 is m_Icon5. With a count of 2, places 0 and 1 pass the test, so m_Icon5 and m_Icon4
    // light up and the other three go dark; zero or a negative count darkens all five. An unset
    // handle is skipped without shifting the others.
    const std::array<const Handle<Image>*, 5> fromTheFifth{&m_Icon5, &m_Icon4, &m_Icon3, &m_Icon2, &m_Icon1};
    for (size_t place = 0; place < fromTheFifth.size(); ++place)
        if (const Handle<Image>& icon = *fromTheFifth[place])
            icon->SetEnabled(static_cast<int32_t>(place) < count);
}

void LimitBreakIconsBinder::OnAwake() {
    m_Icon = GetComponent<LimitBreakIcons>();
}

void LimitBreakIconsBinder::OnValueChanged(const int& count) {
    if (m_Icon)
        m_Icon->Set(count);
}

} // namespace Velk
