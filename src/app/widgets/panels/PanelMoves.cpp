/*
 * Slides a panel by moving its anchors and pivot together, so the distance fits whatever the sizes
 * of panel and parent are. In and Out turn a direction into start and end values for Tween, which
 * replaces a running move. A second component loops a drift and fade from its own timer, without
 * tweens.
 */
#include "app/widgets/panels/PanelMoves.h"

#include "engine/core/Clock.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

VELK_REGISTER(UIMove) {
    VELK_FIELDS(m_Duration);
}
VELK_REGISTER(UIMoveFade) {
    VELK_FIELDS(m_MovePos, m_MoveTime);
}

namespace {

/// From the centre of the parent to the middle of the edge, in anchor units.
Vector2 TowardEdge(Vector2 direction) {
    for (const Vector2 side : {Vector2(0, 1), Vector2(1, 0), Vector2(-1, 0)}) {
        if (Vector2::Approximately(direction, side))
            return side / 2;
    }
    return {0, -0.5f};
}

} // namespace

void UIMove::In(Vector2 direction, const Action<>& onComplete) {
    const Vector2 edge = TowardEdge(direction);
    // Coming in from the right, the anchor x goes from 1 to 0.5 and the pivot x from 0 to 0.5, so
    // the panel starts with its left edge on the parent's right edge.
    Tween({DEFAULT_POS + edge, DEFAULT_POS}, {DEFAULT_POS - edge, DEFAULT_POS}, onComplete);
}

void UIMove::Out(Vector2 direction, const Action<>& onComplete) {
    const Vector2 edge = TowardEdge(direction);
    Tween({DEFAULT_POS, DEFAULT_POS + edge}, {DEFAULT_POS, DEFAULT_POS - edge}, onComplete);
}

void UIMove::Tween(Anchor anchor, Pivot pivot, const Action<>& onComplete) {
    // Has to come before the flag is set, because it clears it.
    StopTween();
    m_IsPlaying = true;
    const auto place = [this, anchor, pivot](float progress) {
        const Vector2 point = Vector2::Lerp(anchor.start, anchor.end, progress);
        GetRectTransform()->SetAnchors(point, point);
        GetRectTransform()->SetPivot(Vector2::Lerp(pivot.start, pivot.end, progress));
    };
    const auto finish = [this, onComplete] {
        // Cleared before the callback, which may start another move and set it again.
        m_IsPlaying = false;
        onComplete();
    };
    // Puts the panel at its start at once instead of waiting for the tween's first step.
    place(0);
    Tweens::FromTo(this, 0.0f, 1.0f, m_Duration, place)->SetEase(TweenEase::OutCubic)->OnComplete({this, finish});
}

void UIMove::StopTween() {
    Tweens::Kill(this);
    m_IsPlaying = false;
}

void UIMoveFade::UpdateStep() {
    m_CurrentTime += Clock::DeltaTime();
    const float progress = m_CurrentTime / m_MoveTime;
    GetComponent<CanvasGroup>()->SetAlpha(1 - progress);
    GetTransform()->SetLocalPosition(m_InitPos + m_MovePos * progress);
    if (progress > 1)
        m_CurrentTime = 0;
}

} // namespace Velk
