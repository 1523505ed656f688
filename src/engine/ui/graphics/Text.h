#pragma once

#include "engine/text/Typesetter.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

#include <limits>

namespace Engine {

/// A label. Its mesh has one quad for each visible glyph, in source order, and each vertex carries the index of its
/// character. It lets pointers through unless told otherwise.
class Text : public Graphic, public ILayoutElement {
public:
    /// The characters of the longest `int` written out, sign included.
    static constexpr int LONGEST_INT = std::numeric_limits<int>::digits10 + 2;

    Text();

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) { Restyle(m_Text, text); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { Restyle(m_FontSize, size); }
    FontStyle Style() const { return m_Style; }
    void SetStyle(FontStyle style) { Restyle(m_Style, style); }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { Restyle(m_Alignment, alignment); }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { Restyle(m_LineSpacing, spacing); }
    bool SupportsRichText() const { return m_RichText; }
    void SetSupportsRichText(bool supports) { Restyle(m_RichText, supports); }
    HorizontalOverflow GetHorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow overflow) { Restyle(m_HorizontalOverflow, overflow); }
    VerticalOverflow GetVerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow) { Restyle(m_VerticalOverflow, overflow); }
    /// Gives spaces and tabs an empty quad each, for a modifier that counts characters. Line ends and tags have none.
    void SetQuadsForSpaces(bool enabled) { Restyle(m_QuadsForSpaces, enabled); }

    /// Makes room for a one-line text of up to this many one-byte characters, such as a number that changes every
    /// frame, so that showing one allocates nothing. Call it once the object's mesh modifiers are on it.
    void ReserveCharacters(int count);

    /// The longest line when nothing wraps, and the height at the rectangle's width.
    float PreferredWidth();
    float PreferredHeight();
    /// The lines and characters in the rectangle as it is now, in its local units.
    const Typesetter& CurrentLayout();
    /// For laying out another text, or in another box, with a typesetter of one's own.
    TextSettings Settings(Vector2 extents) const;
    /// The pixels to one unit at which glyphs are rasterised. Layout does not depend on it.
    float PixelsPerUnit() const;
    /// The quad that the character has at this label's size and weight, around its pen, in local units.
    GlyphMetrics MetricsOf(char32_t character) const;

    Ptr<Texture> MainTexture() const override;
    LayoutSizes GetLayoutSizes(int axis) override;
    void FieldsWritten() override;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(Text);

    template <class T>
    void Restyle(T& field, const T& value) {
        if (Change(field, value)) {
            ForgetMeasurements();
        }
    }
    void ForgetMeasurements();

    std::string m_Text;
    int m_FontSize = 24;
    FontStyle m_Style = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    HorizontalOverflow m_HorizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_VerticalOverflow = VerticalOverflow::Overflow;
    bool m_QuadsForSpaces = false;

    Typesetter m_Layout;
    std::optional<float> m_PreferredWidth;
    /// The width that was measured at, and the height found.
    std::optional<Vector2> m_WrappedSize;
};

} // namespace Engine
