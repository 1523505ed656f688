#include "outgame/breeding/hatching/UIUnidentifiedRarityStarAnimation.h"

#include "app/animation/SimpleAnimationController.h"

namespace Velk {

VELK_REGISTER(UnidentifiedEnemyEncountParam) {
    VELK_FIELDS(DelayStarAnimation, DelayCommentAnimation);
}

VELK_REGISTER(UIUnidentifiedRarityStarAnimation) {
    VELK_FIELDS(m_Param, m_GradeAnimations);
}

void UIUnidentifiedRarityStarAnimation::Set(int value) {
    if (value == 0)
        return;
    m_Reveal.Stop();
    m_Reveal = StartRoutine(RevealRoutine(value));
}

Routine UIUnidentifiedRarityStarAnimation::RevealRoutine(int stars) {
    const float interval = m_Param ? m_Param->DelayStarAnimation : UnidentifiedEnemyEncountParam().DelayStarAnimation;
    for (int index = 0; index < stars; ++index) {
        // A star beyond the layout's is announced all the same, so that what waits for the last one goes on.
        if (index < static_cast<int>(m_GradeAnimations.size()) && m_GradeAnimations[index])
            m_GradeAnimations[index]->Play(GRADE_ANIMATION, 0, 1);
        OnStartAnimation(index + 1);
        co_await WaitSeconds(interval);
    }
}

} // namespace Velk
