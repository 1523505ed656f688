/*
 * Steps the hatching dialog through show, tap and hide, with the animation name it last set
 * serving as its state.
 */
#include "outgame/home/HomeHatchingDialogViewModel.h"

#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(HomeHatchingDialogViewModel) {}

HomeHatchingDialogViewModel::HomeHatchingDialogViewModel() {
    m_Text.Set(TextHolder::Get(TextIdPage::HomeHatching));
    m_TapButtonAnimation.Set("loop");
}

void HomeHatchingDialogViewModel::Setup(bool isSomeEggs) {
    if (isSomeEggs)
        m_Text.Set(TextHolder::Get(TextIdPage::HomeHatchingSomeEggs));
    m_DialogAnimation.Set(SHOW_ANIMATION);
}

void HomeHatchingDialogViewModel::AnimationCompleted() {
    // An ending means whichever animation was set last: "show" opens the tap, "hide" tells the
    // listeners.
    if (m_DialogAnimation.Get() == SHOW_ANIMATION)
        m_TapButtonActivated.Set(true);
    else if (m_DialogAnimation.Get() == HIDE_ANIMATION)
        OnHideCompleted.Invoke();
}

void HomeHatchingDialogViewModel::TapScreen() {
    m_TapButtonActivated.Set(false);
    m_DialogAnimation.Set(HIDE_ANIMATION);
}

} // namespace Velk
