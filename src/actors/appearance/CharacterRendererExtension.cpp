/*
 * Fades a character renderer's transparency over time, or sets it at once when no time is given,
 * and returns the sequence in both cases.
 */
#include "actors/appearance/CharacterRendererExtension.h"

#include "actors/character/CharacterRenderer.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

namespace Velk {

Ptr<TweenSequence> CharacterRendererExtension::FadeTransparency(const Ptr<CharacterRenderer>& renderer, float start,
                                                                float end, float duration, Action<> onComplete) {
    // The callback runs here before the function returns. The caller gets an already killed
    // sequence, not null.
    if (duration <= 0) {
        renderer->SetTransparency(end);
        onComplete.Invoke();
        const auto ended = Make<TweenSequence>();
        ended->Kill();
        return ended;
    }
    // Applied now, so the start value shows before the tween's first update.
    renderer->SetTransparency(start);
    const Ptr<TweenSequence> sequence = Tweens::Sequence();
    sequence->Append(Tweens::FromTo(renderer.Get(), start, end, duration,
                                    [renderer = Weak<CharacterRenderer>(renderer)](float alpha) {
                                        renderer->SetTransparency(alpha);
                                    })
                         ->SetEase(TweenEase::InQuad));
    if (onComplete)
        sequence->OnComplete(std::move(onComplete));
    return sequence;
}

} // namespace Velk
