#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

/// The dialog that tells of eggs ready to hatch before the births are shown: it plays "show", lets the player tap once
/// it has, then plays "hide" and says so when that has ended.
class HomeHatchingDialogViewModel final : public VelkViewModel {
public:
    static constexpr const char* SHOW_ANIMATION = "show";
    static constexpr const char* HIDE_ANIMATION = "hide";

    HomeHatchingDialogViewModel();

    /// Words the message for one egg or several and plays the dialog's show animation.
    void Setup(bool isSomeEggs);

    std::string Text() const { return m_Text.Get(); }
    bool TapButtonActivated() const { return m_TapButtonActivated.Get(); }
    std::string DialogAnimation() const { return m_DialogAnimation.Get(); }
    std::string TapButtonAnimation() const { return m_TapButtonAnimation.Get(); }

    /// Raised when the hide animation has ended.
    Action<> OnHideCompleted;

    /// The layout's dialog animation has ended.
    VELK_EVENT(AnimationCompleted);
    /// The player tapped the screen.
    VELK_EVENT(TapScreen);

private:
    Property<std::string> m_Text{this, "Text"};
    Property<bool> m_TapButtonActivated{this, "TapButtonActivated"};
    Property<std::string> m_DialogAnimation{this, "DialogAnimation"};
    Property<std::string> m_TapButtonAnimation{this, "TapButtonAnimation"};
};

} // namespace Velk
