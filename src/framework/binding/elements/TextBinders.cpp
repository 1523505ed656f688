/*
 * Writes bound values into text components as strings, colours or materials. Each binder needs its
 * text before the first value: CounterBadgeBinder takes it from the layout, the others find it in
 * OnAwake.
 */
#include "framework/binding/elements/TextBinders.h"

#include "engine/core/format/Format.h"
#include "engine/render/Material.h"

namespace Nivora::DataBinding {

VELK_REGISTER(MeshTextBinder) {
    VELK_FIELDS(_formatString);
}

void MeshTextBinder::OnValueChanged(const Value& value) {
    // The value is passed as a list of one, so {0} is the only placeholder it can fill: "Lv. {0}"
    // with 12 gives "Lv. 12".
    _meshText->SetText(_formatString.empty() ? value.ToString() : FormatValues(_formatString, {&value, 1}));
}

VELK_REGISTER(MeshTextColorDifferenceBinder) {
    VELK_FIELDS(m_value, _normalColor, _increaseColor, _decreaseColor);
}

void MeshTextColorDifferenceBinder::OnValueChanged(const int& value) {
    // m_value is a fixed reference, not the previous value: with 10, a 12 takes the increase
    // colour and a 7 the decrease colour.
    if (value == m_value)
        _meshText->SetColor(_normalColor);
    else
        _meshText->SetColor(value > m_value ? _increaseColor : _decreaseColor);
}

VELK_REGISTER(MeshTextColorToggleBinder) {
    VELK_FIELDS(_normalColor, _normalMaterial, _activateColor, _activateMaterial);
}

void MeshTextColorToggleBinder::OnAwake() {
    _meshText = GetComponent<Text>();
    // Saved before any switch, because later the text may already carry one of this binder's own
    // materials.
    _defaultMaterial = _meshText->GetMaterial();
}

void MeshTextColorToggleBinder::OnFlagChanged(bool isOn) {
    const Ptr<Material>& material = isOn ? _activateMaterial : _normalMaterial;
    _meshText->SetColor(isOn ? _activateColor : _normalColor);
    _meshText->SetMaterial(material ? material : _defaultMaterial);
}

VELK_REGISTER(CounterBadgeBinder) {
    VELK_FIELDS(_meshText, _maxCount, _limitText);
}

void CounterBadgeBinder::OnAwake() {
    // The layout can overwrite the default with an empty text, which would make 100 look like 99.
    if (_limitText.empty())
        _limitText = "+";
}

void CounterBadgeBinder::OnValueChanged(const int& count) {
    GetSceneObject()->SetActive(count >= 1);
    // With a _maxCount of 99, 99 shows as "99" and 100 as "99+"; below 1 the old text stays on the
    // hidden object.
    if (count >= 1)
        _meshText->SetText(count > _maxCount ? std::to_string(_maxCount) + _limitText : std::to_string(count));
}

} // namespace Nivora::DataBinding
