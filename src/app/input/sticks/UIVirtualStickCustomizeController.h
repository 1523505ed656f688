/*
 * Declares the controller that links the draggable stick, the slider and the buttons to its
 * owner's callbacks. It keeps the stored setting and the layout only to place the stick; the
 * edited values go out through Param, and saving is left to the owner.
 */
#pragma once

#include "app/input/sticks/UIDraggableCustomVirtualStick.h"
#include "app/input/sticks/UIInputVirtualStick.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"

namespace Velk {

/// The layout of the screen on which the stick is moved and resized. It reports every change, its own set-up included.
class UIVirtualStickCustomizeController : public Component {
public:
    using SettingData = UIInputVirtualStick::VirtualStickSettingData;
    // The slider runs linearly from MIN_SCALE at 0 to MAX_SCALE at 1, so 0.7 stands for a scale of
    // 1.2.
    static constexpr float MIN_SCALE = 0.5f;
    static constexpr float MAX_SCALE = 1.5f;
    static constexpr float TEXT_SCALE = 100;

    // The update callbacks can run while Setup is still going on, so their receiver must be ready
    // before it.
    struct Param {
        Action<Handle<RectTransform>> OnUpdateRectTransform;
        Action<float> OnUpdateScale;
        Action<> OnOk;
        Action<> OnCancel;
        Action<> OnReset;
    };

    void Setup(Param param, std::optional<SettingData> stored, UILayout layout);
    /// Goes back to what Setup showed.
    void ResetPosition();
    void SetupPosition(const SettingData& data, UILayout layout);
    /// The layout's default.
    void SetupPosition(UILayout layout);

    void OnUpdateSlider(float value);
    void OnUpdateTransform(const Handle<RectTransform>& rect) { m_Param.OnUpdateRectTransform(rect); }
    void OnClickOk() { m_Param.OnOk(); }
    void OnClickCancel() { m_Param.OnCancel(); }
    void OnClickReset() { m_Param.OnReset(); }

private:
    VELK_REFLECT(UIVirtualStickCustomizeController);
    void Listen();
    void ApplyLayout(UILayout layout);
    void ShowScale(float scale);

    Handle<UIDraggableCustomVirtualStick> m_VirtualStick;
    /// Shows the stored place.
    Handle<UIDraggableCustomVirtualStick> m_SampleVirtualStick;
    Handle<Slider> m_Slider;
    Handle<Text> m_SliderText;
    std::vector<Handle<UILayoutSwitcher>> m_Switchers;
    Handle<Button> m_OkButton;
    Handle<Button> m_CancelButton;
    Handle<Button> m_ResetButton;

    Param m_Param;
    // What Setup was given; edits do not change it, so ResetPosition can return to it.
    std::optional<SettingData> m_SettingData;
    UILayout m_Layout = UILayout::TYPE_A;
    std::vector<Subscription> m_Listeners;
};

} // namespace Velk
