/*
 * Remembers the untinted colours of a set of graphics and paints tints over them. Setup fills two
 * lists that match index for index; a tint is written straight to the graphics and noted under a
 * key. Taking one off writes the remembered colours back and then paints the last tint left. The
 * second component drives the container on its own object with a single colour.
 */
#include "app/tint/UIGraphicsColorContainer.h"

#include "engine/core/format/Uuid.h"

namespace Velk {

VELK_REGISTER(UIGraphicsColorContainer) {
    VELK_FIELDS(m_IsColorOverrideMode, m_Graphics, m_PrevColors);
    VELK_METHODS(ResetColor);
}

Color UIGraphicsColorContainer::GetMultiplyColor(const Color& origin, const Color& multiply) {
    // An origin red of 0.8 under a tint with red 0.5 and alpha 0.5 becomes 0.2.
    return {origin.r * multiply.r * multiply.a, origin.g * multiply.g * multiply.a, origin.b * multiply.b * multiply.a,
            origin.a};
}

std::string UIGraphicsColorContainer::CreateHash() {
    return Uuid::New().ToString();
}

void UIGraphicsColorContainer::Setup() {
    if (!IsInitialized()) {
        m_Graphics = GetComponentsInChildren<Graphic>();
        m_PrevColors.clear();
    }
    // The sizes differ after a fresh collection, or when graphics came without colours. Matching
    // colours are kept, as reading them again under a tint would make the tinted ones the base.
    if (m_PrevColors.size() != m_Graphics.size()) {
        SetupPrevColor();
    }
}

void UIGraphicsColorContainer::SetupPrevColor() {
    m_PrevColors.clear();
    for (const Handle<Graphic>& graphic : m_Graphics) {
        // A missing graphic still takes a slot, which keeps the two lists paired by index.
        m_PrevColors.push_back(graphic ? graphic->GetColor() : Color::White());
    }
}

std::string UIGraphicsColorContainer::SetMultiplyColors(const Color& color) {
    if (!IsInitialized() || m_PrevColors.empty()) {
        return {};
    }
    m_Tints.push_back({CreateHash(), color});
    ApplyTint(color);
    return m_Tints.back().Key;
}

void UIGraphicsColorContainer::RemoveColor(const std::string& key) {
    if (std::erase_if(m_Tints, [&](const ColorInfo& tint) { return tint.Key == key; }) == 0) {
        return;
    }
    // Multiplying starts from the colour that a graphic has now, so the base must return first, or
    // the removed tint would stay mixed in.
    RestoreColors();
    if (!m_Tints.empty()) {
        ApplyTint(m_Tints.back().MultiplyColor);
    }
}

void UIGraphicsColorContainer::ResetColor() {
    RestoreColors();
    m_Tints.clear();
}

void UIGraphicsColorContainer::ApplyTint(const Color& tint) {
    for (const Handle<Graphic>& graphic : m_Graphics) {
        if (graphic) {
            graphic->SetColor(m_IsColorOverrideMode ? tint : GetMultiplyColor(graphic->GetColor(), tint));
        }
    }
}

void UIGraphicsColorContainer::RestoreColors() {
    for (std::size_t i = 0; i < std::min(m_Graphics.size(), m_PrevColors.size()); ++i) {
        if (m_Graphics[i]) {
            m_Graphics[i]->SetColor(m_PrevColors[i]);
        }
    }
}

VELK_REGISTER(UIGraphicsMultiplyColor) {
    VELK_FIELDS(m_MultiplyColor, m_ApplyOnAwake);
    VELK_METHODS(Apply, SetColor, ResetColor);
}

void UIGraphicsMultiplyColor::SetColor(const Color& color) {
    m_MultiplyColor = color;
    Apply();
}

void UIGraphicsMultiplyColor::WhenCreated() {
    if (m_ApplyOnAwake) {
        Apply();
    }
}

UIGraphicsColorContainer& UIGraphicsMultiplyColor::Container() {
    if (!m_Container) {
        m_Container = GetSceneObject()->GetOrAddComponent<UIGraphicsColorContainer>();
        m_Container->Setup(); // it may not have been created yet
    }
    return *m_Container;
}

} // namespace Velk
