#pragma once

#include "engine/gui/Gui.h"

namespace Nivora {

/// Restores one part of the GUI's state when its block ends.
template <auto Member>
class GUIStateScope {
public:
    using State = std::remove_reference_t<decltype(Gui::Current().*Member)>;

    GUIStateScope() = default;
    explicit GUIStateScope(State value) { Gui::Current().*Member = std::move(value); }
    GUIStateScope(const GUIStateScope&) = delete;
    ~GUIStateScope() { Gui::Current().*Member = m_Remembered; }

private:
    State m_Remembered = Gui::Current().*Member;
};

using GUIColorScope = GUIStateScope<&Gui::State::color>;
using GUIBackgroundColorScope = GUIStateScope<&Gui::State::backgroundColor>;
using GUIContentColorScope = GUIStateScope<&Gui::State::contentColor>;

/// Disables the GUI for a block. Made with false, it does nothing.
class GUIDisabledScope {
public:
    explicit GUIDisabledScope(bool disabled = true) {
        if (disabled)
            m_Disabling.emplace(false);
    }

private:
    std::optional<GUIStateScope<&Gui::State::enabled>> m_Disabling;
};

/// Tells whether a control of its block changed, and hides that from the enclosing block.
class GUIChangedScope {
public:
    explicit GUIChangedScope(std::function<void()> onChanged = {}) : m_OnChanged(std::move(onChanged)) {}

    ~GUIChangedScope() noexcept(false) {
        if (IsChanged() && m_OnChanged)
            m_OnChanged();
    }

    bool IsChanged() const { return Gui::Current().changed; }

private:
    GUIStateScope<&Gui::State::changed> m_Changed{false};
    std::function<void()> m_OnChanged;
};

} // namespace Nivora
