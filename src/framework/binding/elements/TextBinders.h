#pragma once

#include "engine/ui/graphics/Text.h"
#include "framework/binding/elements/BinderSettings.h"

namespace Nivora::DataBinding {

/// Shows any value as text, through `formatString` ("Lv. {0}", "{0:N0}") if there is one.
class MeshTextBinder final : public BinderBase {
public:
    const std::string& FormatString() const { return _formatString; }
    void SetFormatString(std::string format) { _formatString = std::move(format); }

private:
    VELK_REFLECT(MeshTextBinder);

    const TypeInfo& GetElementType() const override { return TypeOf<std::string>(); }
    void OnAwake() override { _meshText = GetComponent<Text>(); }
    void OnValueChanged(const Value& value) override;

    std::string _formatString;
    Handle<Text> _meshText;
};

/// Colours a text by whether the value is above, below or at the layout's `value`.
class MeshTextColorDifferenceBinder final : public Binder<int> {
public:
    const Color& NormalColor() const { return _normalColor; }
    void SetNormalColor(const Color& color) { _normalColor = color; }
    const Color& IncreaseColor() const { return _increaseColor; }
    void SetIncreaseColor(const Color& color) { _increaseColor = color; }
    const Color& DecreaseColor() const { return _decreaseColor; }
    void SetDecreaseColor(const Color& color) { _decreaseColor = color; }

private:
    VELK_REFLECT(MeshTextColorDifferenceBinder);

    void OnAwake() override { _meshText = GetComponent<Text>(); }
    void OnValueChanged(const int& value) override;

    int m_value = 0;
    Color _normalColor = Color::White();
    Color _increaseColor = Color::White();
    Color _decreaseColor = Color::White();
    Handle<Text> _meshText;
};

/// Switches a text between two looks. One that has no material uses the text's own.
class MeshTextColorToggleBinder final : public FlagBinder {
public:
    const Color& NormalColor() const { return _normalColor; }
    void SetNormalColor(const Color& color) { _normalColor = color; }
    const Color& ActivateColor() const { return _activateColor; }
    void SetActivateColor(const Color& color) { _activateColor = color; }

private:
    VELK_REFLECT(MeshTextColorToggleBinder);

    void OnAwake() override;
    void OnFlagChanged(bool isOn) override;

    Color _normalColor = Color::White();
    Ptr<Material> _normalMaterial;
    Color _activateColor = Color::White();
    Ptr<Material> _activateMaterial;
    Ptr<Material> _defaultMaterial;
    Handle<Text> _meshText;
};

/// A count that hides its object below 1, and shows "99+" above `maxCount`.
class CounterBadgeBinder final : public Binder<int> {
private:
    VELK_REFLECT(CounterBadgeBinder);

    void OnAwake() override;
    void OnValueChanged(const int& count) override;

    Handle<Text> _meshText;
    int _maxCount = 99;
    std::string _limitText = "+";
};

} // namespace Nivora::DataBinding
