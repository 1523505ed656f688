#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "episode/EpisodeParameter.h"

namespace Engine {
class RawImage;
}

namespace Velk {

/// Fades the episode screen to a colour and back with its own full-screen image; a system fade also drives the
/// application's fade (Fade) or its loading display (Tips) in step with it, so that an episode starts from and ends
/// into the application's own transition. Each form calls back once every part has ended.
class UIEpisodeFadeController : public Component {
public:
    using TransitionType = EpisodeTransitionType;
    static constexpr float FADE_TIME = 0.5f;

    void FadeIn(bool isSystem, TransitionType type, Action<> onComplete = {}, float time = FADE_TIME);
    void FadeOut(bool isSystem, TransitionType type, Color color, Action<> onComplete = {}, float time = FADE_TIME);
    /// Waits a frame before a system part starts.
    Routine FadeInCoroutine(bool isSystem, TransitionType type, Action<> onComplete = {}, float time = FADE_TIME);
    Routine FadeOutCoroutine(bool isSystem, TransitionType type, Color color, Action<> onComplete = {},
                             float time = FADE_TIME);

    /// The local image alone.
    void In(Action<> onComplete = {}, float time = FADE_TIME);
    void Out(Color color, Action<> onComplete = {}, float time = FADE_TIME);
    Routine InCoroutine(Action<> onComplete = {}, float time = FADE_TIME);
    Routine OutCoroutine(Color color, Action<> onComplete = {}, float time = FADE_TIME);

    /// The image's colour tween; its end step runs once, also when the tween is stopped, and then the image catches
    /// taps exactly when it ends opaque.
    void Tween(Color from, Color to, Action<> onComplete, float time);
    /// Stopped tweens jump to their end and call back.
    void StopTween();

    const Handle<RawImage>& Image() const { return m_Image; }

private:
    VELK_REFLECT(UIEpisodeFadeController);

    /// Counts the parts of one fade that have not ended.
    class Parts;
    void StartSystemPart(bool fadeIn, TransitionType type, Color color, float time, const Ptr<Parts>& parts);
    Routine WaitParts(Ptr<Parts> parts, Action<> onComplete);

    Handle<RawImage> m_Image;
};

} // namespace Velk
