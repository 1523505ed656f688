/*
 * Animates a gauge that can fill several times over. A routine moves the value along a curve from
 * before to after, shows its fraction on the slider and raises onExceed as the whole part grows.
 * Play and Skip both first stop the running routine and its sound, and both paths end in
 * SetGuageAfter and onComplete.
 */
#include "app/widgets/gauges/GuageAnimationController.h"

#include "engine/core/Clock.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(GuageAnimationController) {
    VELK_FIELDS(m_Guage, m_Curve, m_DurationOneGuage, m_GuageProgressSeId);
    VELK_METHODS(Play, Skip);
}

namespace {

constexpr int DEFAULT_PROGRESS_SOUND = 3000029;

} // namespace

void GuageAnimationController::SetBeforeValue(float value) {
    m_BeforeValue = value;
    m_Guage->SetValue(std::fmod(value, 1.0f));
}

void GuageAnimationController::SetGuageAfter() {
    // With a maximum of 3, a value of 3.0 shows a full gauge; with 5 it shows an empty one, ready
    // for the fourth fill.
    m_Guage->SetValue(m_AfterValue >= static_cast<float>(m_GuageNumMax) ? 1 : std::fmod(m_AfterValue, 1.0f));
}

void GuageAnimationController::Play() {
    m_Play.Stop();
    StopSound();
    m_Play = StartRoutine(PlayRoutine());
}

void GuageAnimationController::Skip() {
    m_Play.Stop();
    StopSound();
    SetGuageAfter();
    // Raised once with the final count, even if several fills were skipped.
    if (const int count = Math::FloorToInt(m_AfterValue); count > m_LastGuageNum)
        onExceed(count);
    onComplete();
}

Routine GuageAnimationController::PlayRoutine() {
    // Negative means unset. The values stay after a run, so a second Play starts at once with
    // them.
    while (m_BeforeValue < 0 || m_AfterValue < 0 || m_GuageNumMax < 0)
        co_await NextFrame();

    m_LastGuageNum = Math::FloorToInt(m_BeforeValue);
    const float whole = m_AfterValue - m_BeforeValue;
    // From 0.5 to 2.0 at one second a gauge takes 1.5 seconds.
    const double wholeTime = whole * m_DurationOneGuage;
    const double start = Clock::Time();
    if (whole > 0)
        PlaySound(m_GuageProgressSeId != 0 ? m_GuageProgressSeId : DEFAULT_PROGRESS_SOUND);
    // A rise or duration of zero never enters the loop, which also keeps the division below from a
    // zero `wholeTime`.
    while (whole > 0 && Clock::Time() < start + wholeTime) {
        co_await NextFrame();
        ShowProgress(m_Curve.Evaluate(static_cast<float>((Clock::Time() - start) / wholeTime)) * whole + m_BeforeValue);
        if (m_LastGuageNum >= m_GuageNumMax)
            break;
    }
    StopSound();
    SetGuageAfter();
    onComplete();
}

void GuageAnimationController::ShowProgress(float value) {
    m_Guage->SetValue(std::fmod(value, 1.0f));
    const int count = Math::FloorToInt(value);
    // Two fills within one frame raise the event once, with the higher count.
    if (count > std::exchange(m_LastGuageNum, count)) {
        PlaySound(DEFAULT_PROGRESS_SOUND);
        onExceed(count);
    }
}

void GuageAnimationController::PlaySound(int soundId) {
    StopSound();
    m_Sound = SoundManager::PlaySEforUX(soundId, 1, 1, false, nullptr, true);
}

void GuageAnimationController::StopSound() {
    if (const auto sound = std::exchange(m_Sound, nullptr))
        sound->Stop();
}

} // namespace Velk
