/*
 * Fits labels to limited room in three ways. TextLayout caps the preferred size and cuts the text
 * while layout is calculated, UITextEllipsis cuts it when the text is set, and UITextWidthShrinker
 * leaves the text whole and moves the vertices of the finished mesh. Both cutters measure with a
 * Typesetter of their own and then overwrite the label's text, so the label holds only the
 * shortened version afterwards.
 */
#include "app/widgets/labels/TextFitting.h"

#include "engine/core/Log.h"
#include "engine/core/strings/Unicode.h"
#include "engine/ui/canvas/Canvas.h"

namespace Velk {

VELK_REGISTER(TextLayout) {
    VELK_FIELDS(m_MinWidth, m_MaxWidth, m_MaxHeight, m_EllipsisText);
}
VELK_REGISTER(UITextWidthShrinker) {}
VELK_REGISTER(UITextEllipsis) {
    VELK_FIELDS(m_TargetText, m_TripleReaderWidth);
    VELK_METHODS(SetText, UpdateText, SetFontSize);
}

namespace {

// Counts code points rather than bytes, so a multi-byte character is never split. A count past the
// end gives the whole text.
std::string FirstCharacters(std::string_view text, int count) {
    return Unicode::ToUtf8(Unicode::ToUtf32(text).substr(0, count));
}

} // namespace

// Works out both axes on each call, whichever is asked for. The height is measured before the cut,
// so a cut text reports exactly the maximum height; the width is measured after it, from the
// shortened text.
void TextLayout::CalculateLayoutInput(int) {
    const Handle<Text> label = GetComponent<Text>();
    const float height = m_Typesetter.PreferredHeight(label->GetText(), label->Settings({m_MaxWidth, 0}));
    // With no ellipsis set, the text stays whole and only the reported height is capped.
    if (height > m_MaxHeight && !m_EllipsisText.empty())
        CutToFit(*label);
    m_PreferredHeight = std::min(height, m_MaxHeight);
    m_PreferredWidth = Math::Clamp(label->PreferredWidth(), m_MinWidth, m_MaxWidth);
}

LayoutSizes TextLayout::GetLayoutSizes(int axis) {
    LayoutSizes sizes = GetComponent<Text>()->GetLayoutSizes(axis);
    sizes.preferred = axis == 0 ? m_PreferredWidth : m_PreferredHeight;
    return sizes;
}

void TextLayout::CutToFit(Text& label) {
    TextSettings settings = label.Settings({m_MaxWidth, m_MaxHeight});
    if (!m_EllipsisTextWidth)
        m_EllipsisTextWidth = m_Typesetter.PreferredWidth(m_EllipsisText, settings);
    // Wrapped, truncated and held at the upper left with a matching pivot, the lines start at x =
    // 0, so the cursor positions below compare directly with widths.
    settings.horizontalOverflow = HorizontalOverflow::Wrap;
    settings.verticalOverflow = VerticalOverflow::Truncate;
    settings.alignment = TextAnchor::UpperLeft;
    settings.pivot = {0, 1};
    m_Typesetter.Layout(label.GetText(), settings);

    const std::vector<TextCharacter>& characters = m_Typesetter.Characters();
    // Searches backwards for the last character that leaves room for the ellipsis on its line:
    // with a maximum of 300 and an ellipsis of 20, its right edge may reach 280. If none does, the
    // count below is 0 and only the ellipsis remains.
    const auto last = std::find_if(characters.rbegin(), characters.rend(), [this](const TextCharacter& character) {
        return character.cursor.x + character.width <= m_MaxWidth - *m_EllipsisTextWidth;
    });
    auto kept = static_cast<int>(characters.rend() - last);
    // A line break would put the ellipsis on the next line.
    if (kept > 0 && last->width == 0 && !m_Typesetter.Source()[kept - 1].isMarkup)
        --kept;
    label.SetText(FirstCharacters(label.GetText(), kept) + m_EllipsisText);
}

void UITextWidthShrinker::WhenCreated() {
    m_Text = GetComponent<Text>();
    if (!m_Text)
        EngineLog::Error("TextWidthShrinker: Missiong Text Component.", this);
}

float UITextWidthShrinker::CaluculateShrinkRate() const {
    const float width = GetRectTransform()->Size().x;
    const float preferred = m_Text->PreferredWidth();
    // A width of 150 for a preferred 200 gives 150 / 200 - 1 = -0.25. An empty preferred width
    // returns early and is never divided by.
    return width >= preferred || preferred <= 0 ? 0 : width / preferred - 1;
}

void UITextWidthShrinker::ModifyMesh(UIMesh& mesh) {
    const float rate = m_Text ? CaluculateShrinkRate() : 0;
    if (rate == 0)
        return;
    if (m_Text->GetHorizontalOverflow() != HorizontalOverflow::Overflow)
        StartRoutine(StopWrapping());

    // Each line narrows towards the point of the rectangle that its alignment holds, every glyph and every gap by the
    // same share: a narrow glyph keeps its share of its own width rather than losing all of it.
    const Rect rect = GetRectTransform()->GetRect();
    const float anchor = rect.x + rect.width * AnchorFractions(m_Text->Alignment()).x;
    const float scale = 1 + rate;
    // With the anchor at 0 and a scale of 0.75, a vertex at 40 moves to 30, while one on the
    // anchor stays put.
    for (UIVertex& vertex : mesh.Vertices())
        vertex.position.x = anchor + (vertex.position.x - anchor) * scale;
}

// ModifyMesh starts this in the middle of a graphics rebuild, so the label's setting is changed
// only once no rebuild is running.
Routine UITextWidthShrinker::StopWrapping() {
    while (Canvas::IsRebuildingGraphics())
        co_await NextFrame();
    m_Text->SetHorizontalOverflow(HorizontalOverflow::Overflow);
}

void UITextEllipsis::UpdateText(const std::string& newText) {
    if (!m_TargetText)
        return;
    // The full text goes in first, because FindCut lays out whatever the label holds.
    m_TargetText->SetText(newText);
    if (const std::optional<int> kept = FindCut())
        m_TargetText->SetText(FirstCharacters(newText, *kept) + "...");
}

std::optional<int> UITextEllipsis::FindCut() const {
    const Vector2 size = m_TargetText->GetRectTransform()->Size();
    TextSettings settings = m_TargetText->Settings(size);
    // Lets the lines below the rectangle be laid out too; otherwise the overflow could not be
    // seen.
    settings.verticalOverflow = VerticalOverflow::Overflow;
    Typesetter layout;
    layout.Layout(m_TargetText->GetText(), settings);

    const std::vector<TextLine>& lines = layout.Lines();
    float height = 0;
    // The predicate adds up the heights as it goes: lines of 30 in a rectangle of 70 reach 30, 60
    // and 90, so the third overflows and the cut is sought from the start of the second.
    const auto overflowing =
        std::ranges::find_if(lines, [&](const TextLine& line) { return (height += line.height) > size.y; });
    if (overflowing == lines.end())
        return std::nullopt;

    const int start = overflowing == lines.begin() ? 0 : std::prev(overflowing)->start;
    const std::vector<TextCharacter>& characters = layout.Characters();
    for (int index = start; index < std::ssize(characters); ++index) {
        const float right = characters[index].cursor.x + characters[index].width - characters[start].cursor.x;
        // In a width of 200 with 25 kept for the dots, the first character to end beyond 175 is
        // the first one dropped; its index is the number kept.
        if (right > size.x - m_TripleReaderWidth)
            return index >= 1 ? std::optional(index) : std::nullopt;
    }
    return std::nullopt;
}

void UITextEllipsis::SetFontSize(int size) {
    if (m_TargetText)
        m_TargetText->SetFontSize(size);
}

} // namespace Velk
