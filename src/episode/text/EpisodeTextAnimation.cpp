/*
 * Turns a progress value that runs from 0 to 1 into a rate for each character and changes that
 * character's quad by it. The player's coroutine draws nothing: it moves Progress and marks the
 * text dirty, and the rebuild raises OnRepaintEvent, where Evaluate rewrites the current quad in
 * place. Play, Pause, Resume and ImmediateEnd share m_IsPlaying, the coroutine handle and the kept
 * callback, so each has to leave them as the others expect.
 */
#include "episode/text/EpisodeTextAnimation.h"

#include "engine/core/Clock.h"
#include "engine/math/Quaternion.h"
#include "episode/text/EpisodeText.h"

namespace Velk {

VELK_REGISTER(EpisodeTextAnimationPlayer) {
    VELK_FIELDS(DisplaySpeed, m_IsFastForward);
}

namespace {

/// The point of the quad that `pivot` names, from its lower-left to its upper-right corner.
Vector3 PivotOf(const std::array<UIVertex, 4>& quad, Vector2 pivot) {
    // Corners 3 and 1 are lower left and upper right in the helper's order: (10, 0) and (30, 20)
    // with a pivot of (0.5, 0.5) give (20, 10). This needs an upright quad, so take the pivot
    // before turning it.
    const Vector3 lowerLeft = quad[3].position;
    const Vector3 upperRight = quad[1].position;
    return {lowerLeft.x + (upperRight.x - lowerLeft.x) * pivot.x, lowerLeft.y + (upperRight.y - lowerLeft.y) * pivot.y,
            0};
}

} // namespace

void EpisodeTextAnimation::EnableAnimationParam(const PositionParam& param) {
    m_PositionParam = param;
    m_UseSetting |= ToNumber(UseSettingFlag::Position);
}

void EpisodeTextAnimation::EnableAnimationParam(const RotationParam& param) {
    m_RotationParam = param;
    m_UseSetting |= ToNumber(UseSettingFlag::Rotation);
}

void EpisodeTextAnimation::EnableAnimationParam(const ScaleParam& param) {
    m_ScaleParam = param;
    m_UseSetting |= ToNumber(UseSettingFlag::Scale);
}

void EpisodeTextAnimation::EnableAnimationParam(const AlphaParam& param) {
    m_AlphaParam = param;
    m_UseSetting |= ToNumber(UseSettingFlag::Alpha);
}

void EpisodeTextAnimation::EnableAnimationParam(const ColorParam& param) {
    m_ColorParam = param;
    m_UseSetting |= ToNumber(UseSettingFlag::Color);
}

// The front stands at length * progress, and a character goes from 0 to 1 over one unit behind it:
// with length 100 and progress 0.5, position 49.75 gives 0.25, 30 gives 1 and 60 gives 0.
float EpisodeTextAnimation::SeparationRate(float progress, float position, float length, float /*separation*/) {
    // The last character's position equals the length, so the formula would give it 0 even here;
    // this exact test is what shows it.
    if (progress == 1)
        return 1;
    if (progress == 0)
        return 0;
    return std::clamp(length * progress - position, 0.0f, 1.0f);
}

void EpisodeTextAnimation::Evaluate(float progress, IEpisodeTextHelper& helper,
                                    const LayoutUtilityParameter& layout) const {
    std::array<UIVertex, 4>& quad = helper.GetCharacterQuadVerts();
    const float position = layout.GetCenterVertPos(helper.GetCharacterCount());
    const float length = layout.GetCenterVertPos(layout.StringLengthRemoveRuby - 1);
    const float t = SeparationRate(progress, position, length, 0);
    if (Uses(UseSettingFlag::Position)) {
        const float a = m_PositionParam.AnimationCurve.Evaluate(t);
        const Vector3 offset = m_PositionParam.Start + (m_PositionParam.End - m_PositionParam.Start) * a;
        for (UIVertex& corner : quad) {
            corner.position += offset;
        }
    }
    if (Uses(UseSettingFlag::Scale)) {
        const float a = m_ScaleParam.AnimationCurve.Evaluate(t);
        const float k = m_ScaleParam.Start + (m_ScaleParam.End - m_ScaleParam.Start) * a;
        const Vector3 pivot = PivotOf(quad, m_ScaleParam.Pivot);
        for (UIVertex& corner : quad) {
            corner.position = {pivot.x + k * (corner.position.x - pivot.x), pivot.y + k * (corner.position.y - pivot.y),
                               k * corner.position.z};
        }
    }
    if (Uses(UseSettingFlag::Rotation)) {
        const float a = m_RotationParam.AnimationCurve.Evaluate(t);
        const float angle = m_RotationParam.Start + (m_RotationParam.End - m_RotationParam.Start) * a;
        const Quaternion rotation = Quaternion::Euler(0, 0, angle);
        const Vector3 pivot = PivotOf(quad, m_RotationParam.Pivot);
        for (UIVertex& corner : quad) {
            const Vector3 offset(corner.position.x - pivot.x, corner.position.y - pivot.y, corner.position.z);
            corner.position = Vector3(pivot.x, pivot.y, 0) + rotation * offset;
        }
    }
    // Replaces the colour the quad had, its alpha too, so it has to run before the alpha step.
    if (Uses(UseSettingFlag::Color)) {
        const float a = m_ColorParam.AnimationCurve.Evaluate(t);
        const Color32 color(m_ColorParam.Start + (m_ColorParam.End - m_ColorParam.Start) * a);
        for (UIVertex& corner : quad) {
            corner.color = color;
        }
    }
    if (Uses(UseSettingFlag::Alpha)) {
        const float a = m_AlphaParam.AnimationCurve.Evaluate(t);
        // Read from one corner and written to all four. The alpha is multiplied, so text at 0.5
        // that is half faded in gets 0.25.
        Velk::Color color = quad[0].color.ToColor();
        color.a = (m_AlphaParam.Start + (m_AlphaParam.End - m_AlphaParam.Start) * a) * color.a;
        const Color32 written(color);
        for (UIVertex& corner : quad) {
            corner.color = written;
        }
    }
}

Handle<EpisodeText> EpisodeTextAnimationPlayer::GetText() {
    if (!m_Text)
        m_Text = GetComponent<EpisodeText>();
    return m_Text;
}

void EpisodeTextAnimationPlayer::WhenEnabled() {
    if (const Handle<EpisodeText> text = GetText())
        m_Repaint = text->OnRepaintEvent.Subscribe(this, &EpisodeTextAnimationPlayer::OnRepaint);
}

void EpisodeTextAnimationPlayer::WhenDisabled() {
    m_Repaint.Dispose();
}

void EpisodeTextAnimationPlayer::OnRepaint(IEpisodeTextHelper* helper,
                                           const Ptr<const LayoutUtilityParameter>& layout) {
    m_Animation->Evaluate(Progress, *helper, *layout);
}

void EpisodeTextAnimationPlayer::Play(const Action<>& onComplete) {
    Progress = 0;
    // Fixed here for the whole reveal, so a later DisplaySpeed waits for the next Play; 20
    // characters at 0.05 give 1 second.
    m_AnimationTime = DisplaySpeed * static_cast<float>(GetText()->SentenceLength());
    // The reveal that runs goes on from the start over the new time, with its own callback; a new one would end
    // at once.
    if (m_IsPlaying)
        return;
    m_OnComplete = onComplete;
    m_Coroutine = StartRoutine(Reveal(onComplete, false));
}

void EpisodeTextAnimationPlayer::ImmediateEnd() {
    if (!m_IsPlaying || !m_Coroutine.IsRunning())
        return;
    // Stopping the coroutine skips its tail, so the fields it would reset are reset here and the
    // callback is not run.
    m_Coroutine.Stop();
    Progress = 1;
    GetText()->SetVerticesAndLayoutDirty();
    m_Coroutine = nullptr;
    m_OnComplete = nullptr;
    m_IsPlaying = false;
}

void EpisodeTextAnimationPlayer::Pause() {
    if (!m_IsPlaying || !m_Coroutine.IsRunning())
        return;
    m_Coroutine.Stop();
    m_IsPlaying = false;
    m_IsPaused = true;
}

void EpisodeTextAnimationPlayer::Resume() {
    if (m_IsPlaying || !m_IsPaused)
        return;
    m_IsPaused = false;
    m_IsPlaying = true;
    m_Coroutine = StartRoutine(Reveal(m_OnComplete, true));
}

Routine EpisodeTextAnimationPlayer::Reveal(Action<> onComplete, bool isResumed) {
    // Resume has already set m_IsPlaying, so a resumed reveal must skip this test or it would end
    // at once.
    if (!isResumed) {
        if (m_IsPlaying)
            co_return;
        m_IsPlaying = true;
    }
    while (Progress < 1) {
        const float duration = m_IsFastForward ? m_AnimationTime / 2 : m_AnimationTime;
        // A time of zero, as from a DisplaySpeed of 0, ends the reveal without a division.
        Progress = duration > 0 ? Progress + Clock::DeltaTime() / duration : 1;
        GetText()->SetVerticesAndLayoutDirty();
        co_await NextFrame();
    }
    GetText()->SetVerticesAndLayoutDirty();
    m_IsPlaying = false;
    // The last step can pass 1, for example to 1.02, while SeparationRate tests for exactly 1.
    Progress = 1;
    m_Coroutine = nullptr;
    m_OnComplete = nullptr;
    // Runs last, with m_IsPlaying cleared, so that the callback can call Play and get a new
    // reveal. The parameter is its own copy, which clearing m_OnComplete leaves intact.
    onComplete();
}

} // namespace Velk
