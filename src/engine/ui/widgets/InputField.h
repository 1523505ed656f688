#pragma once

#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/TextEditor.h"

namespace Engine {

class Text;
class TextCursor;
struct Keyboard;
struct Keystroke;

/// A text that the player edits while the field has the selection. The label should fill a masked parent: it is slid
/// inside that to keep the caret in view.
/// A drag goes to the caret only when the field was being edited at the press; otherwise it is handed on, so that a
/// scroll view behind the field scrolls.
class InputField : public Selectable, public IPotentialDragHandler, public IDragHandler, public ICancelHandler {
public:
    const std::string& GetText() const { return m_Text; }
    /// Drops what the content type and the limit refuse. A change raises `onValueChanged`.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    /// 0 for none.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    InputContent ContentType() const { return m_ContentType; }
    void SetContentType(InputContent type);
    bool IsMultiline() const { return m_Multiline; }
    void SetMultiline(bool multiline);
    bool IsReadOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool readOnly) { m_ReadOnly = readOnly; }

    const Handle<Text>& Label() const { return m_Label; }
    void SetLabel(const Handle<Text>& label);
    /// Shown while the text is empty.
    const Handle<Graphic>& Placeholder() const { return m_Placeholder; }

    /// In characters.
    int CaretPosition() const { return m_Editor.Caret(); }
    void SetCaretPosition(int position);
    bool IsFocused() const { return m_IsFocused; }
    void Activate();
    void Deactivate();

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnSelect(UIEvent& event) override;
    void OnDeselect(UIEvent& event) override;
    /// Puts back the text that the editing started with.
    void OnCancel(UIEvent& event) override;

    StoredEvent<std::string> onValueChanged;
    /// Raised whenever the editing ends, and before that `onSubmit` if Enter ended it.
    StoredEvent<std::string> onEndEdit;
    StoredEvent<std::string> onSubmit;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void UpdateStep() override;

private:
    VELK_REFLECT(InputField);

    TextEditRules Rules() const { return {m_ContentType, m_CharacterLimit, m_Multiline}; }
    bool IsMasked() const { return m_ContentType == InputContent::Password || m_ContentType == InputContent::Pin; }
    void Apply(const Keystroke& stroke, const Keyboard& keyboard);
    void ApplyShortcut(const Keystroke& stroke);
    std::optional<int> CaretTarget(const Keystroke& stroke, bool extends) const;
    void MoveCaretTo(const PointerEvent& event, bool extends);
    void TakeEditedText();
    void UpdateLabel();
    void UpdateCursor(int caret);
    void SlideLabelToShow(const Rect& caret);

    std::string m_Text;
    int m_CharacterLimit = 0;
    InputContent m_ContentType = InputContent::Standard;
    bool m_Multiline = false;
    bool m_ReadOnly = false;
    Handle<Text> m_Label;
    Handle<Graphic> m_Placeholder;

    TextEditor m_Editor;
    Handle<TextCursor> m_Cursor;
    std::string m_TextAtStart;
    std::u32string m_Composition;
    Vector2 m_LabelSlide;
    bool m_IsFocused = false;
    bool m_WasFocusedAtPress = false;
};

} // namespace Engine
