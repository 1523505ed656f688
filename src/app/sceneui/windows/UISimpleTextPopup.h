#pragma once

#include "engine/ui/graphics/Text.h"

namespace Velk {

class SimpleAnimationController;

/// A text with a show and a hide animation. An empty text keeps the previous one.
class UISimpleTextPopup : public Component {
public:
    static constexpr const char* ANIM_NAME_SHOW = "showPopup";
    static constexpr const char* ANIM_NAME_HIDE = "hidePopup";

    /// These two play at speed 1 with the default cross-fade; the others use the entries' own settings.
    void Show(const std::string& text, const Action<>& onComplete = {});
    void Hide(const Action<>& onComplete = {});
    void Show();
    Routine ShowRoutine(std::string text);
    Routine HideRoutine();

private:
    VELK_REFLECT(UISimpleTextPopup);

    void SetText(const std::string& text);

    Handle<Text> m_Text;
    Handle<SimpleAnimationController> m_AnimationController;
};

} // namespace Velk
