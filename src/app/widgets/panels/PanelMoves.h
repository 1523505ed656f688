#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

/// Slides a panel between the centre of its parent and just beyond one of its edges.
class UIMove final : public UIComponent {
public:
    static constexpr Vector2 DEFAULT_POS{0.5f, 0.5f};

    struct Span {
        Vector2 start;
        Vector2 end;
    };
    using Anchor = Span;
    using Pivot = Span;

    /// The direction is up, right or left; any other means down.
    void In(Vector2 direction, const Action<>& onComplete = {});
    void Out(Vector2 direction, const Action<>& onComplete = {});
    /// Replaces a running move, whose callback is not called.
    void Tween(Anchor anchor, Pivot pivot, const Action<>& onComplete = {});
    void StopTween();
    bool IsPlaying() const { return m_IsPlaying; }

private:
    VELK_REFLECT(UIMove);

    float m_Duration = 0.5f;
    bool m_IsPlaying = false;
};

/// Drifts and fades the canvas group on its object, over and over.
class UIMoveFade final : public Component {
private:
    VELK_REFLECT(UIMoveFade);
    void WhenCreated() override { m_InitPos = GetTransform()->LocalPosition(); }
    void UpdateStep() override;

    Vector3 m_MovePos;
    float m_MoveTime = 1;
    float m_CurrentTime = 0;
    Vector3 m_InitPos;
};

} // namespace Velk
