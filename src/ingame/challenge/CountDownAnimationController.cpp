/*
 * Turns repeated reports of the time left into single shows of 3, 2 and 1 with their sound.
 */
#include "ingame/challenge/CountDownAnimationController.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(CountDownAnimationController) {
    VELK_FIELDS(m_CountText, m_AnimationController);
}

void CountDownAnimationController::NotifyCurrentTime(float time) {
    const auto number = static_cast<int32_t>(std::ceil(time));
    // Times 2.4, 2.1 and 1.9 give 3, 3 and 2; the second 3 isn't below the last number, so it
    // doesn't replay.
    if (number >= 1 && number <= 3 && number < m_LastNum) {
        if (m_CountText)
            m_CountText->SetText(std::to_string(number));
        if (m_AnimationController)
            m_AnimationController->Play(ANIM_NAME_SHOW);
        SoundManager::PlaySEforUX(SE_COUNT_DOWN);
    }
    // Stored for numbers outside 1 to 3 too, so a time that climbs back to 5 arms the count again.
    m_LastNum = number;
}

} // namespace Velk
