#pragma once

#include "app/binding/BindingNames.h"
#include "app/tint/UIGraphicsColorContainer.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

/// Places the layout's tint for true, and takes all tints off for false.
class UIGraphicsMultiplyColorApplyBinder final : public Binder<bool> {
    void OnAwake() override { m_UIGraphicsMultiplyColor = GetComponent<UIGraphicsMultiplyColor>(); }
    void OnValueChanged(const bool& isApplied) override;

    Handle<UIGraphicsMultiplyColor> m_UIGraphicsMultiplyColor;
};

/// Tints with the bound colour.
class UIGraphicsMultiplyColorBinder final : public Binder<Color> {
    void OnAwake() override { m_UIGraphicsMultiplyColor = GetComponent<UIGraphicsMultiplyColor>(); }
    void OnValueChanged(const Color& color) override { m_UIGraphicsMultiplyColor->SetColor(color); }

    Handle<UIGraphicsMultiplyColor> m_UIGraphicsMultiplyColor;
};

} // namespace Velk
