/*
 * Turns keystrokes, pointer input and composed text into edits of one string. `m_Editor` holds the
 * characters, caret and selection; `m_Text` is the UTF-8 copy that listeners get, and
 * `TakeEditedText` brings it up to date and reports a change. Focus runs from `Activate` to
 * `Deactivate`, and `UpdateStep` applies strokes only in between. Unfinished composition stays
 * outside the text and shows only in the label, which `UpdateLabel` rebuilds together with the
 * cursor after edits and caret moves.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/core/strings/Unicode.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/UIEvents.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/TextCursor.h"
#include "engine/window/Platform.h"

namespace Engine {

VELK_REGISTER(InputField) {
    VELK_FIELDS(m_Text, m_CharacterLimit, m_ContentType, m_Multiline, m_ReadOnly, m_Label, m_Placeholder);
    VELK_STORED_EVENT(onValueChanged);
    VELK_STORED_EVENT(onEndEdit);
    VELK_STORED_EVENT(onSubmit);
    VELK_METHODS(SetText, Activate, Deactivate);
}

namespace {

constexpr char32_t MASK_CHARACTER = U'*';

/// The field that has the system's text entry; another may take it before this one lets go.
Handle<InputField> typingField;

} // namespace

void InputField::SetText(const std::string& text) {
    m_Editor.Replace(Unicode::ToUtf32(text), Rules());
    TakeEditedText();
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    m_Editor.Replace(Unicode::ToUtf32(text), Rules());
    // Read back from the editor, since the rules may have changed what was passed in.
    m_Text = Unicode::ToUtf8(m_Editor.Characters());
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = limit;
    // The present text goes through the new rules, and `onValueChanged` is raised if they alter
    // it.
    SetText(m_Text);
}

void InputField::SetContentType(InputContent type) {
    m_ContentType = type;
    SetText(m_Text);
}

void InputField::SetMultiline(bool multiline) {
    m_Multiline = multiline;
    SetText(m_Text);
}

void InputField::SetLabel(const Handle<Text>& label) {
    m_Label = label;
    UpdateLabel();
}

void InputField::SetCaretPosition(int position) {
    m_Editor.MoveCaret(position);
    UpdateLabel();
}

void InputField::Activate() {
    if (m_IsFocused || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Set before `Select`, which can come back here through `OnSelect`.
    m_IsFocused = true;
    Select();
    m_TextAtStart = m_Text;
    m_Editor.MoveCaret(m_Editor.Length());

    const Handle<Canvas> canvas = Canvas::Nearest(GetSceneObject());
    const Handle<Camera> camera = canvas ? canvas->EventCamera() : nullptr;
    const Handle<RectTransform> rect = GetRectTransform();
    // Claimed before the text entry begins: a field that loses focus later then sees that it is no
    // longer the owner and does not end this one's entry.
    typingField = this;
    Input::BeginTextEntry(Rect::FromMinMax(rect->LocalToScreen(rect->GetRect().Min(), camera),
                                           rect->LocalToScreen(rect->GetRect().Max(), camera)));
    UpdateLabel();
}

void InputField::Deactivate() {
    if (!std::exchange(m_IsFocused, false)) {
        return;
    }
    if (typingField == this) {
        typingField = nullptr;
        Input::EndTextEntry();
    }
    // Composition that was not finished is dropped, not added to the text.
    m_Composition.clear();
    UpdateLabel();
    onEndEdit(std::string(m_Text));
}

void InputField::OnPointerDown(PointerEvent& event) {
    // Noted first, because the press itself can give the field focus.
    m_WasFocusedAtPress = m_IsFocused;
    Selectable::OnPointerDown(event);
    if (Accepts(event)) {
        Activate();
        MoveCaretTo(event, Input::GetKeyboard().Shift());
    }
}

void InputField::OnPotentialDrag(PointerEvent& event) {
    // A drag that begins on an unfocused field goes to a handler above it, such as a scrolling
    // view, and selects no text.
    if (!m_WasFocusedAtPress && event.dragObject == GetSceneObject()) {
        event.dragObject = UIEvents::FindHandler<IDragHandler>(GetSceneObject()->Parent());
    }
}

void InputField::OnDrag(PointerEvent& event) {
    if (Accepts(event)) {
        MoveCaretTo(event, true);
    }
}

void InputField::OnSelect(UIEvent& event) {
    Selectable::OnSelect(event);
    Activate();
}

void InputField::OnDeselect(UIEvent& event) {
    Selectable::OnDeselect(event);
    Deactivate();
}

void InputField::OnCancel(UIEvent&) {
    // While text is being composed, cancelling is left to the composition.
    if (m_IsFocused && m_Composition.empty()) {
        SetText(m_TextAtStart);
        Deactivate();
    }
}

void InputField::WhenEnabled() {
    Selectable::WhenEnabled();
    SetTextWithoutNotify(m_Text);
}

void InputField::WhenDisabled() {
    Deactivate();
    Selectable::WhenDisabled();
}

void InputField::UpdateStep() {
    if (m_IsFocused && !IsInteractable()) {
        Deactivate();
    }
    const Keyboard& keyboard = Input::GetKeyboard();
    for (const Keystroke& stroke : keyboard.strokes) {
        if (m_IsFocused) {
            Apply(stroke, keyboard);
            // Taken over after each stroke, because `onSubmit` passes on `m_Text`: with a, Enter
            // and b in one step on a single-line field, a is in the submitted text and b is
            // dropped, as Enter has ended the focus.
            TakeEditedText();
        }
    }
    if (m_IsFocused && !m_ReadOnly && Change(m_Composition, Unicode::ToUtf32(keyboard.composition))) {
        UpdateLabel();
    }
}

void InputField::Apply(const Keystroke& stroke, const Keyboard& keyboard) {
    const bool isEnter = stroke.key == Key::Enter || stroke.key == Key::NumpadEnter;
    // The order of the cases matters: caret keys, submitting and copying come before the read-only
    // check and so work in a read-only field too.
    if (const std::optional<int> target = CaretTarget(stroke, keyboard.Shift())) {
        m_Editor.MoveCaret(*target, keyboard.Shift());
    } else if (isEnter && !m_Multiline) {
        onSubmit(std::string(m_Text));
        Deactivate();
    } else if (keyboard.Control() && stroke.text.empty()) {
        // Only strokes without text get here; one that brings text along with Control is typed, as
        // AltGr characters can be.
        ApplyShortcut(stroke);
    } else if (m_ReadOnly) {
        return;
    } else if (stroke.key == Key::Backspace || stroke.key == Key::Delete) {
        m_Editor.Erase(stroke.key == Key::Backspace ? -1 : 1);
    } else {
        m_Editor.Insert(isEnter ? U"\n" : Unicode::ToUtf32(stroke.text), Rules());
    }
}

void InputField::ApplyShortcut(const Keystroke& stroke) {
    // Masked text is neither copied nor cut, and in a read-only field X only copies.
    const bool copies = stroke.key == Key::C || stroke.key == Key::X;
    if (stroke.key == Key::A) {
        m_Editor.SelectAll();
    } else if (stroke.key == Key::V && !m_ReadOnly) {
        m_Editor.Insert(Unicode::ToUtf32(Platform::ClipboardText()), Rules());
    } else if (copies && m_Editor.HasSelection() && !IsMasked()) {
        Platform::SetClipboardText(Unicode::ToUtf8(m_Editor.Selection()));
        if (stroke.key == Key::X && !m_ReadOnly) {
            m_Editor.Erase(0);
        }
    }
}

std::optional<int> InputField::CaretTarget(const Keystroke& stroke, bool extends) const {
    // With 3 to 7 selected, Left goes to 3 and Right to 7; with Shift the caret moves on by one
    // instead.
    const bool collapses = m_Editor.HasSelection() && !extends;
    const auto linesDown = [&](float lines) {
        const Typesetter& layout = m_Label->CurrentLayout();
        const float lineHeight = static_cast<float>(m_Label->FontSize()) * Font::LINE_HEIGHT * m_Label->LineSpacing();
        return layout.CaretIndexAt(layout.CaretPosition(m_Editor.Caret()) - Vector2(0, lineHeight * (lines + 0.5f)));
    };
    switch (stroke.key) {
    case Key::LeftArrow:
        return collapses ? m_Editor.SelectionStart() : m_Editor.Caret() - 1;
    case Key::RightArrow:
        return collapses ? m_Editor.SelectionEnd() : m_Editor.Caret() + 1;
    case Key::UpArrow:
        return m_Multiline && m_Label ? linesDown(-1) : 0;
    case Key::DownArrow:
        return m_Multiline && m_Label ? linesDown(1) : m_Editor.Length();
    case Key::Home:
        return 0;
    case Key::End:
        return m_Editor.Length();
    default:
        return std::nullopt;
    }
}

void InputField::MoveCaretTo(const PointerEvent& event, bool extends) {
    // While composing, the label holds characters that the editor does not, so its indices would
    // not fit.
    if (!m_Label || !m_IsFocused || !m_Composition.empty()) {
        return;
    }
    const Handle<Camera> camera = m_Label->GetCanvas()->EventCamera();
    if (const std::optional<Vector2> point = m_Label->GetRectTransform()->ScreenToLocal(event.position, camera)) {
        m_Editor.MoveCaret(m_Label->CurrentLayout().CaretIndexAt(*point), extends);
        UpdateLabel();
    }
}

void InputField::TakeEditedText() {
    const bool changed = Change(m_Text, Unicode::ToUtf8(m_Editor.Characters()));
    UpdateLabel();
    if (changed) {
        onValueChanged(std::string(m_Text));
    }
}

void InputField::UpdateLabel() {
    std::u32string shown = m_Editor.Characters();
    shown.insert(static_cast<std::size_t>(m_Editor.Caret()), m_Composition);
    if (IsMasked()) {
        // One mark per character, the composed ones included, keeps caret positions valid.
        shown.assign(shown.size(), MASK_CHARACTER);
    }
    if (m_Placeholder) {
        m_Placeholder->SetEnabled(shown.empty());
    }
    if (m_Label) {
        // Typed markup has to appear as plain characters.
        m_Label->SetSupportsRichText(false);
        m_Label->SetHorizontalOverflow(m_Multiline ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);
        m_Label->SetText(Unicode::ToUtf8(shown));
        UpdateCursor(m_Editor.Caret() + static_cast<int>(m_Composition.size()));
    }
}

void InputField::UpdateCursor(int caret) {
    if (!m_IsFocused) {
        if (m_Cursor) {
            Destroy(std::exchange(m_Cursor, nullptr)->GetSceneObject());
        }
        SlideLabelToShow({});
        return;
    }
    if (!m_Cursor) {
        m_Cursor = SceneObject::Create("Cursor", m_Label->GetTransform())->AddComponent<TextCursor>();
        m_Cursor->GetRectTransform()->SetPivot(m_Label->GetRectTransform()->Pivot());
        m_Cursor->SetColor(m_Label->GetColor());
    }
    const bool isComposing = !m_Composition.empty();
    // Marks the composition while there is one, otherwise the selection.
    m_Cursor->Show(m_Label->CurrentLayout(), caret, isComposing ? m_Editor.Caret() : m_Editor.SelectionStart(),
                   isComposing ? caret : m_Editor.SelectionEnd());
    SlideLabelToShow(m_Cursor->CaretRect());
}

/// Slides no further than the caret needs; without the focus, back to the start.
void InputField::SlideLabelToShow(const Rect& caret) {
    const Handle<RectTransform> rect = m_Label->GetRectTransform();
    Vector2 slide;
    if (m_IsFocused) {
        const int axis = m_Multiline ? 1 : 0;
        const Rect view = rect->GetRect();
        const bool fits = m_Label->CurrentLayout().Size()[axis] <= view.Size()[axis];
        // For a view from 0 to 100 and a caret from 130 to 132 the limits are -130 and -32, so a
        // slide of 0 becomes -32; with the caret back at 50 to 52 it stays there.
        slide[axis] =
            fits ? 0
                 : Math::Clamp(m_LabelSlide[axis], (view.Min() - caret.Min())[axis], (view.Max() - caret.Max())[axis]);
    }
    // Only the difference from the last slide is applied, which keeps the position the label was
    // given.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + slide - std::exchange(m_LabelSlide, slide));
}

} // namespace Engine
