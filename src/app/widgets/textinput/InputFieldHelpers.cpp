/*
 * Three helpers around input fields: one scrolls a view after the caret, one resizes a field to
 * its text, and one selects the next field when the current one is full. The first compares caret
 * positions at the end of the frame, while the other two react to onValueChanged. The scroller and
 * the resizer both measure text through HeightOf.
 */
#include "app/widgets/textinput/InputFieldHelpers.h"

#include "engine/core/strings/Unicode.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {
namespace {

/// In layout units, if the label showed that text at that width.
float HeightOf(std::string_view text, const Text& label, float width) {
    return Typesetter().PreferredHeight(text, label.Settings({width, 0}));
}

} // namespace

VELK_REGISTER(InputFieldCaretScroller) {
    VELK_FIELDS(m_Field, m_Scroll);
}

void InputFieldCaretScroller::EndOfFrameStep() {
    if (m_Field->CaretPosition() != prevPos && !m_Field->GetText().empty()) {
        ScrollToCaret();
        prevPos = m_Field->CaretPosition();
    }
}

void InputFieldCaretScroller::ScrollToCaret() {
    const Text& label = *m_Field->Label();
    const float width = label.GetRectTransform()->Size().x;
    const std::string& text = m_Field->GetText();
    const float height = HeightOf(text, label, width);
    const float viewHeight = m_Scroll->Viewport()->Size().y;
    const float range = height - viewHeight;
    if (range <= 0) {
        return;
    }

    // Distances are from the top of the text.
    const auto caret = static_cast<std::size_t>(m_Field->CaretPosition());
    // The caret counts code points, so the text is cut as UTF-32 and not by bytes. The height of
    // the part before the caret is the bottom of the caret's line.
    const float caretBottom = HeightOf(Unicode::ToUtf8(Unicode::ToUtf32(text).substr(0, caret)), label, width);
    const float lineHeight = HeightOf("-", label, width);
    // The normalized position is 1 at the top and 0 at the bottom: with a range of 300, 0.5 puts
    // the view's top at 150.
    const float viewTop = range * (1 - m_Scroll->VerticalNormalizedPosition());
    if (Math::Approximately(height, caretBottom)) {
        m_Scroll->SetVerticalNormalizedPosition(0);
    } else if (caretBottom < viewTop) {
        // Puts the top of the caret's line at the top of the view. The cap at 1 covers a caret
        // bottom smaller than one line.
        m_Scroll->SetVerticalNormalizedPosition(std::min(1.0f, 1 - (caretBottom - lineHeight) / range));
    } else if (caretBottom > viewTop + viewHeight - lineHeight / 2) {
        // Puts the line's bottom at the view's bottom: caret bottom 400, view 200 and range 300
        // give 1 - 200 / 300, a view from 200 to 400.
        m_Scroll->SetVerticalNormalizedPosition(1 - (caretBottom - viewHeight) / range);
    }
}

VELK_REGISTER(FlexibleInputField) {
    VELK_FIELDS(m_MinWidth, m_MaxWidth, m_MinHeight);
}

void FlexibleInputField::WhenCreated() {
    m_Field = GetComponent<InputField>();
    m_Field->onValueChanged.Add(this, &FlexibleInputField::Fit);
}

void FlexibleInputField::Fit(const std::string& text) {
    const Text& label = *m_Field->Label();
    const float width = Typesetter().PreferredWidth(text, label.Settings({}));
    // The height can be measured at m_MaxWidth throughout, since a text narrower than that does
    // not wrap. With a limit of 300, a text 180 wide stays on its line, and one 750 wide wraps at
    // 300.
    GetRectTransform()->SetSizeDelta(
        {Math::Clamp(width, m_MinWidth, m_MaxWidth), std::max(m_MinHeight, HeightOf(text, label, m_MaxWidth))});
}

VELK_REGISTER(UIAutoInputFieldSwitcher) {
    VELK_FIELDS(m_InputField, m_NextInputField);
}

void UIAutoInputFieldSwitcher::WhenCreated() {
    m_InputField->onValueChanged.Add(this, &UIAutoInputFieldSwitcher::OnValueChanged);
}

void UIAutoInputFieldSwitcher::OnValueChanged(const std::string& text) {
    const int limit = m_InputField->CharacterLimit();
    // Set anew on each change, so deleting a character within the same frame cancels the switch. A
    // limit of 0 never triggers it.
    m_IsSwitchDue = limit > 0 && Unicode::CharacterCount(text) == limit;
}

// Any earlier, and the next field would read this frame's keystrokes too.
void UIAutoInputFieldSwitcher::AfterFrameStep() {
    // Cleared as it is read, so one filling selects the next field once.
    if (std::exchange(m_IsSwitchDue, false)) {
        m_NextInputField->Select();
    }
}

} // namespace Velk
