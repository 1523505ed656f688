/*
 * Holds a text and a flag, each raising its action only when a setter brings a different value.
 * The new value is stored before the action runs, so a handler that calls the getter already sees
 * it.
 */
#pragma once

namespace Velk {

/// A text and a flag that report their changes.
class TextToggleColor final : public Object {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) {
        if (std::exchange(m_Text, text) != text)
            OnChangeText(m_Text);
    }

    bool GetToggle() const { return m_Toggle; }
    void SetToggle(bool toggle) {
        if (std::exchange(m_Toggle, toggle) != toggle)
            OnChangeToggle(toggle);
    }

    Action<std::string> OnChangeText;
    Action<bool> OnChangeToggle;

private:
    std::string m_Text;
    bool m_Toggle = false;
};

} // namespace Velk
