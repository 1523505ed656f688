/*
 * Drives a loading indicator and the blinking of its icon. UILoading starts with its three parts
 * hidden, shows each on request and passes checked progress values to the bar and its text.
 * UILoadIconBehaviour runs a tween of its own between enabling and disabling.
 */
#include "app/loading/UILoading.h"

#include "app/text/TextReplacers.h"
#include "engine/core/format/Format.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace Velk {
namespace {

constexpr const char* PERCENT_FORMAT = "{0:0.00}%";

void UpdateTexts(const Handle<SceneObject>& object) {
    if (!object)
        return;
    // Inactive labels are included, so that a hidden part has the right text when it is shown
    // later.
    for (const Handle<Multilingual::ITextReplacer>& replacer :
         object->GetComponentsInChildren<Multilingual::ITextReplacer>(Inactive::Include))
        replacer->UpdateText();
}

} // namespace

VELK_REGISTER(UILoading) {
    VELK_FIELDS(m_LoadingIcon, m_LoadingText, m_ProgressObj, m_ProgressBar, m_ProgressText);
}

void UILoading::WhenCreated() {
    HideLoadingIcon();
    HideLoadingText();
    HideLoadingProgress();
}

void UILoading::SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown)
        object->SetActive(shown);
}

bool UILoading::IsShowLoadingProgress() const {
    return m_ProgressObj && m_ProgressObj->IsActiveInHierarchy();
}

void UILoading::SetProgress(int64_t now, int64_t max) {
    // A max of 0 or less fails the test, so there is no division by zero. 3 of 4 shows 75.00%,
    // while 4 of 4 is ignored.
    if (now >= 0 && now < max)
        ShowProgress(static_cast<float>(static_cast<double>(now) / static_cast<double>(max)));
}

void UILoading::SetProgress(float progress) {
    // NaN fails both comparisons and is ignored as well.
    if (progress >= 0 && progress <= 1)
        ShowProgress(progress);
}

void UILoading::ShowProgress(float progress) {
    if (m_ProgressBar)
        m_ProgressBar->SetNormalizedValue(progress);
    if (m_ProgressText)
        m_ProgressText->SetText(Format(PERCENT_FORMAT, progress * 100));
}

void UILoading::UpdateText() {
    UpdateTexts(m_LoadingText);
    UpdateTexts(m_ProgressObj);
}

VELK_REGISTER(UILoadIconBehaviour) {
    VELK_FIELDS(m_LoadIcon, m_BlinkDuration, endAlpha);
}

void UILoadIconBehaviour::WhenEnabled() {
    if (m_LoadIcon)
        Tweens::Recolor(m_LoadIcon, Color::White().WithAlpha(endAlpha), m_BlinkDuration)
            ->SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void UILoadIconBehaviour::WhenDisabled() {
    if (m_LoadIcon) {
        // The endless tween must stop first, or it would go on changing the colour that is set
        // next.
        Tweens::Kill(m_LoadIcon);
        m_LoadIcon->SetColor(Color::White());
    }
}

} // namespace Velk
