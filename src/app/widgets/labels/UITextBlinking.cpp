/*
 * Starts an endless fade to zero and back; each direction takes one blink interval, so a whole
 * blink takes two.
 */
#include "app/widgets/labels/UITextBlinking.h"

#include "engine/ui/UiTweens.h"

namespace Velk {

VELK_REGISTER(UITextBlinking) {
    VELK_FIELDS(m_CanvasGroup, m_BlinkInterval);
    VELK_METHODS(DoBlink);
}

void UITextBlinking::DoBlink() {
    Tweens::Fade(m_CanvasGroup, 0, m_BlinkInterval)
        ->SetEase(TweenEase::InCubic)
        ->SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

} // namespace Velk
