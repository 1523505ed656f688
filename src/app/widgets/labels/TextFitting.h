#pragma once

#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

/// Caps the preferred size of the label on its object, and ends a text that is too tall with an ellipsis.
class TextLayout final : public UIComponent, public ILayoutElement {
public:
    void CalculateLayoutInput(int axis) override;
    LayoutSizes GetLayoutSizes(int axis) override;
    int LayoutPriority() const override { return GetComponent<Text>()->LayoutPriority() + 1; }

private:
    VELK_REFLECT(TextLayout);
    void CutToFit(Text& label);

    float m_MinWidth = 0;
    float m_MaxWidth = 0;
    float m_MaxHeight = 0;
    std::string m_EllipsisText;
    float m_PreferredWidth = 0;
    float m_PreferredHeight = 0;
    std::optional<float> m_EllipsisTextWidth;
    Typesetter m_Typesetter;
};

/// Squeezes the label on its object when it is wider than its rectangle, and stops it wrapping. Each line narrows by
/// one share of its width, so full-width characters give up the same share of the font size and a narrow letter keeps
/// its share of its own width.
class UITextWidthShrinker final : public MeshEffect {
public:
    /// Zero when the text fits, else negative: -0.25 takes away a quarter.
    float CaluculateShrinkRate() const;
    void ModifyMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(UITextWidthShrinker);
    void WhenCreated() override;
    Routine StopWrapping();

    Handle<Text> m_Text;
};

/// Sets a label's text, cutting it and adding "..." when its lines do not fit the rectangle's height.
class UITextEllipsis final : public Component {
public:
    std::string GetText() const { return m_TargetText ? m_TargetText->GetText() : std::string(); }
    void SetText(const std::string& text) { UpdateText(text); }
    void UpdateText(const std::string& newText);
    void SetFontSize(int size);

private:
    VELK_REFLECT(UITextEllipsis);
    /// How many characters stay; none when all do.
    std::optional<int> FindCut() const;

    Handle<Text> m_TargetText;
    /// The room kept for the three dots.
    float m_TripleReaderWidth = 25;
};

} // namespace Velk
