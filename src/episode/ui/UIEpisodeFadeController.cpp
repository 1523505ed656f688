/*
 * Fades a full-screen image in and out and can run the application's own fade or loading display
 * beside it. FadeIn and FadeOut create a shared count, start the system part and the local image
 * with an action from that count, and then drop their own hold; whichever part ends last fires the
 * completion. The coroutine forms do the same but wait on a flag that the count sets. Each local
 * fade first completes the one before it, so the earlier callbacks run before the new tween
 * starts.
 */
#include "episode/ui/UIEpisodeFadeController.h"

#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(UIEpisodeFadeController) {
    VELK_FIELDS(m_Image);
}

/// Held while the parts start, so that a part that ends at once does not end the fade before the others start.
class UIEpisodeFadeController::Parts final : public Object {
public:
    // The one belongs to whoever starts the fade. With a system part and the local image the count
    // goes 1, 2, 3, falls to 2 once both have started, and reaches 0 when both have ended.
    int32_t running = 1;
    Action<> onComplete;

    // Counts a part from this call on, so the returned action must run exactly once for the fade
    // to complete.
    Action<> EndOne() {
        ++running;
        // Holds the count alive until the last part has ended.
        return [self = Ptr<Parts>(this)] { self->Release(); };
    }
    void Release() {
        if (--running == 0)
            onComplete();
    }
};

void UIEpisodeFadeController::Tween(Color from, Color to, Action<> onComplete, float time) {
    if (!m_Image) {
        onComplete();
        return;
    }
    m_Image->SetColor(from);
    // The component is the tween's target, which is what StopTween completes by. The end step
    // writes the exact final colour and sets the tap blocking from its alpha.
    Tweens::Recolor(m_Image, to, time)->SetTarget(this)->OnComplete({this, [this, to, onComplete] {
                                                                         m_Image->SetColor(to);
                                                                         m_Image->SetRaycastTarget(to.a > 0);
                                                                         onComplete();
                                                                     }});
}

void UIEpisodeFadeController::StopTween() {
    Tweens::Complete(this);
}

void UIEpisodeFadeController::In(Action<> onComplete, float time) {
    // Comes before the colour is read, so that the new fade starts from the final colour of the
    // one it cuts short.
    StopTween();
    const Color current = m_Image ? m_Image->GetColor() : Color(0, 0, 0, 0);
    Tween(current, current.WithAlpha(0),
          {this,
           [this, onComplete] {
               if (m_Image)
                   m_Image->SetEnabled(false);
               onComplete();
           }},
          time);
}

void UIEpisodeFadeController::Out(Color color, Action<> onComplete, float time) {
    StopTween();
    // Must follow StopTween: a fade-in completed there switches the image off in its end step.
    if (m_Image)
        m_Image->SetEnabled(true);
    // A partly visible image goes on from its present colour. A transparent one takes the target's
    // hue first: from (0, 0, 0, 0) a fade to white starts at (1, 1, 1, 0), so no grey shows on the
    // way.
    const Color from = m_Image && m_Image->GetColor().a != 0 ? m_Image->GetColor() : color.WithAlpha(0);
    Tween(from, color.WithAlpha(1), std::move(onComplete), time);
}

Routine UIEpisodeFadeController::InCoroutine(Action<> onComplete, float time) {
    // The flag is shared so that it stays valid for the fade's end step even if this routine is
    // stopped first.
    const auto running = std::make_shared<bool>(true);
    In({this, [running] { *running = false; }}, time);
    co_await WaitUntil([running] { return !*running; });
    onComplete();
}

Routine UIEpisodeFadeController::OutCoroutine(Color color, Action<> onComplete, float time) {
    const auto running = std::make_shared<bool>(true);
    Out(color, {this, [running] { *running = false; }}, time);
    co_await WaitUntil([running] { return !*running; });
    onComplete();
}

void UIEpisodeFadeController::StartSystemPart(bool fadeIn, TransitionType type, Color color, float time,
                                              const Ptr<Parts>& parts) {
    const Handle<UIManager> ui = UIManager::IsValid() ? UIManager::I() : nullptr;
    // Nothing has been counted yet, so without the manager the local image alone decides when the
    // fade ends.
    if (!ui)
        return;
    if (type == TransitionType::Tips) {
        if (!fadeIn) {
            ui->ShowLoading(parts->EndOne());
            return;
        }
        // The loading display leaves the client's fade black under it as it shows; once it has gone, that fade comes
        // in too, unless it is kept, so that the screen does not stay black.
        ui->HideLoading([time, ended = parts->EndOne()] {
            const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
            if (fade && fade->IsFadeOut() && !fade->IsFadeOutKeep())
                fade->In(ended, time);
            else
                ended();
        });
    } else if (type == TransitionType::Fade) {
        if (const Handle<UIFade>& fade = ui->Fade()) {
            fade->SetIsFadeOutKeep(false);
            fadeIn ? fade->In(parts->EndOne(), time) : fade->Out(color, parts->EndOne(), time);
        }
    }
}

void UIEpisodeFadeController::FadeIn(bool isSystem, TransitionType type, Action<> onComplete, float time) {
    const auto parts = Make<Parts>();
    parts->onComplete = std::move(onComplete);
    // The colour only fills the parameter; a system fade-in does not read it.
    if (isSystem)
        StartSystemPart(true, type, Color(0, 0, 0, 1), time, parts);
    In(parts->EndOne(), time);
    parts->Release();
}

void UIEpisodeFadeController::FadeOut(bool isSystem, TransitionType type, Color color, Action<> onComplete,
                                      float time) {
    const auto parts = Make<Parts>();
    parts->onComplete = std::move(onComplete);
    if (isSystem)
        StartSystemPart(false, type, color, time, parts);
    Out(color, parts->EndOne(), time);
    parts->Release();
}

Routine UIEpisodeFadeController::WaitParts(Ptr<Parts> parts, Action<> onComplete) {
    const auto ended = std::make_shared<bool>(false);
    // Set before the starting hold is dropped. Parts that ended earlier have left the count at one
    // or more, so the completion cannot have fired before it was set.
    parts->onComplete = {this, [ended] { *ended = true; }};
    parts->Release();
    co_await WaitUntil([ended] { return *ended; });
    onComplete();
}

Routine UIEpisodeFadeController::FadeInCoroutine(bool isSystem, TransitionType type, Action<> onComplete, float time) {
    const auto parts = Make<Parts>();
    if (isSystem) {
        co_await NextFrame();
        StartSystemPart(true, type, Color(0, 0, 0, 1), time, parts);
    }
    In(parts->EndOne(), time);
    co_await WaitParts(parts, std::move(onComplete));
}

Routine UIEpisodeFadeController::FadeOutCoroutine(bool isSystem, TransitionType type, Color color, Action<> onComplete,
                                                  float time) {
    const auto parts = Make<Parts>();
    if (isSystem)
        StartSystemPart(false, type, color, time, parts);
    Out(color, parts->EndOne(), time);
    co_await WaitParts(parts, std::move(onComplete));
}

} // namespace Velk
