/*
 * Connects bound values to colours. A bound ColorDefine or bool goes to the DynamicGraphicColor
 * element, which looks the colour up in its table, while an int is converted straight to a colour
 * of a set.
 */
#pragma once

#include "app/binding/elements/ElementBinder.h"
#include "app/widgets/colors/DynamicGraphicColor.h"
#include "framework/binding/converters/Converter.h"

namespace Velk {

class DynamicGraphcColorDefineBinder : public ElementBinder<ColorDefine, DynamicGraphicColor> {
    void OnValueChanged(const ColorDefine& define) override { Element()->Set(define); }
};

class DynamicGraphicColorToggleBinder : public ElementBinder<bool, DynamicGraphicColor> {
    VELK_REFLECT(DynamicGraphicColorToggleBinder);
    void OnValueChanged(const bool& isOn) override { Element()->Set(isOn ? m_On : m_Off); }

    ColorDefine m_On = {};
    ColorDefine m_Off = {};
};

class IntToColorSetColorConverter : public Converter<int, Color> {
    VELK_REFLECT(IntToColorSetColorConverter);
    // The index is passed on unchecked, so it must be one that ElementAt accepts.
    Color ConvertFromValue(const Ptr<IContext>&, const int& index) override { return m_ColorSet->ElementAt(index); }

    Ptr<ColorSetAsset> m_ColorSet;
};

} // namespace Velk
