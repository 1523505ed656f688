#pragma once

#include "engine/ui/widgets/Button.h"

namespace Velk {

/// The sounds of a kind of button. An id of 0 or less is no sound.
class ButtonSEData : public Asset {
public:
    void PlayDownSE() const;
    void PlayUpSE() const;
    void PlayUpDisabledSE() const;

private:
    VELK_REFLECT(ButtonSEData);

    int32_t m_DownSoundId = 0;
    int32_t m_UpSoundId = 0;
    int32_t m_UpDisabledSoundId = 0;
};

/// Sounds the press of a control, and the release that completes a click on it.
class UIButtonSE : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    VELK_REFLECT(UIButtonSE);

    bool CompletesClick(const PointerEvent& event) const;

    Ptr<ButtonSEData> m_SEData;
    Handle<Selectable> m_Button;
};

/// Sounds the click of its object's button, or of the object itself when it has none.
class UIButtonSound : public Component, public IPointerClickHandler {
public:
    /// The values are ids of built-in sound effects.
    VELK_MEMBER_ENUM(SEType, None = 0, Click = 90000001, OK = 90000002, Cancel = 90000003, Switch = 40000001,
                     Open = 90000007, TitleStart = 40000094, ActionSet = 90000010);

    void OnPointerClick(PointerEvent& event) override;
    void OnPlayClickSE();

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIButtonSound);

    SEType m_SEType = SEType::None;
    Handle<Button> m_TargetButton;
};

} // namespace Velk
