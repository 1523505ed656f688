#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Velk {

/// The small indicator of work in the background: an icon, a text and a progress bar, each shown on its own.
class UILoading : public Component {
public:
    void ShowLoadingIcon() { SetShown(m_LoadingIcon, true); }
    void HideLoadingIcon() { SetShown(m_LoadingIcon, false); }
    void ShowLoadingText() { SetShown(m_LoadingText, true); }
    void HideLoadingText() { SetShown(m_LoadingText, false); }
    void ShowLoadingProgress() { SetShown(m_ProgressObj, true); }
    void HideLoadingProgress() { SetShown(m_ProgressObj, false); }
    bool IsShowLoadingProgress() const;

    /// Shows `now` of `max` only while 0 <= now < max; the last count leaves the bar as it was.
    void SetProgress(int64_t now, int64_t max);
    /// Shows a fraction from 0 to 1, and ignores any other.
    void SetProgress(float progress);
    /// Fills the text and the progress objects' labels again from the text store.
    void UpdateText();

private:
    VELK_REFLECT(UILoading);

    void WhenCreated() override;
    static void SetShown(const Handle<SceneObject>& object, bool shown);
    void ShowProgress(float progress);

    Handle<SceneObject> m_LoadingIcon;
    Handle<SceneObject> m_LoadingText;
    Handle<SceneObject> m_ProgressObj;
    Handle<Slider> m_ProgressBar;
    Handle<Text> m_ProgressText;
};

/// Makes the indicator's icon blink while it is enabled.
class UILoadIconBehaviour : public Component {
private:
    VELK_REFLECT(UILoadIconBehaviour);

    void WhenEnabled() override;
    void WhenDisabled() override;

    Handle<Image> m_LoadIcon;
    float m_BlinkDuration = 0.8f;
    float endAlpha = 0.2f;
};

} // namespace Velk
