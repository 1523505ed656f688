/*
 * Lets the player drag and scale a stick, and passes each change to the callbacks in Param. Setup
 * stores its inputs, subscribes and then places the stick; both SetupPosition overloads apply the
 * layout first and end in ShowScale. Slider moves and set-up share OnUpdateSlider, so stick,
 * callback and label get the same value.
 */
#include "app/input/sticks/UIVirtualStickCustomizeController.h"

#include "app/widgets/layouts/UILayoutSwitcher.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_REGISTER(UIVirtualStickCustomizeController) {
    VELK_FIELDS(m_VirtualStick, m_SampleVirtualStick, m_Slider, m_SliderText, m_Switchers, m_OkButton, m_CancelButton,
                m_ResetButton);
}

namespace {

void Place(UIDraggableCustomVirtualStick& stick, const UIInputVirtualStick::VirtualStickSettingData& data) {
    stick.SetPosition({data.Position.x, data.Position.y}, false);
    stick.SetScale(data.Scale, false);
}

} // namespace

void UIVirtualStickCustomizeController::Setup(Param param, std::optional<SettingData> stored, UILayout layout) {
    m_Param = std::move(param);
    m_SettingData = stored;
    m_Layout = layout;
    Listen();
    // Needs m_Param in place, since showing the scale already calls OnUpdateScale.
    ResetPosition();
    if (stored)
        Place(*m_SampleVirtualStick, *stored);
}

void UIVirtualStickCustomizeController::Listen() {
    using Self = UIVirtualStickCustomizeController;
    // Drops the subscriptions of an earlier Setup, so that a click is not handled twice.
    m_Listeners.clear();
    m_Listeners.push_back(m_OkButton->onClick.Subscribe(this, &Self::OnClickOk));
    m_Listeners.push_back(m_CancelButton->onClick.Subscribe(this, &Self::OnClickCancel));
    m_Listeners.push_back(m_ResetButton->onClick.Subscribe(this, &Self::OnClickReset));
    m_Listeners.push_back(m_Slider->onValueChanged.Subscribe(this, &Self::OnUpdateSlider));
    m_Listeners.push_back(m_VirtualStick->OnChangeTransformEvent.Subscribe(this, &Self::OnUpdateTransform));
}

void UIVirtualStickCustomizeController::ResetPosition() {
    if (m_SettingData)
        SetupPosition(*m_SettingData, m_Layout);
    else
        SetupPosition(m_Layout);
}

void UIVirtualStickCustomizeController::SetupPosition(const SettingData& data, UILayout layout) {
    ApplyLayout(layout);
    // Placed after the layout, so that the stored position and scale win over what the layout
    // sets.
    Place(*m_VirtualStick, data);
    ShowScale(data.Scale);
}

void UIVirtualStickCustomizeController::SetupPosition(UILayout layout) {
    ApplyLayout(layout);
    ShowScale(1);
}

void UIVirtualStickCustomizeController::ApplyLayout(UILayout layout) {
    for (const Handle<UILayoutSwitcher>& switcher : m_Switchers)
        switcher->TypeApplyAll(layout);
}

void UIVirtualStickCustomizeController::ShowScale(float scale) {
    m_Slider->SetValueWithoutNotify(Math::InverseLerp(MIN_SCALE, MAX_SCALE, scale));
    // The value was set without a notification, so the handler is called by hand, and once only.
    OnUpdateSlider(m_Slider->GetValue());
}

void UIVirtualStickCustomizeController::OnUpdateSlider(float value) {
    const float scale = Math::Lerp(MIN_SCALE, MAX_SCALE, value);
    m_VirtualStick->SetScale(scale, true);
    m_Param.OnUpdateScale(scale);
    // The label shows the slider's position, not the scale: a scale of 1 lies halfway between 0.5
    // and 1.5 and reads 50.0%.
    m_SliderText->SetText(Format("{0:0.0}%", value * TEXT_SCALE));
}

} // namespace Velk
