#pragma once

namespace Velk {

/// Decides when the in-game popups (quest start, talk messages, notices) may show, and shows them in turn: only in
/// Play, with the screen fully faded in, no map title up, and not paused.
class InGamePopupUIController final : public Object {
public:
    /// Holds every popup back while a menu is over play, and lets them go on.
    void Pause();
    void Resume();
    bool IsPause() const { return m_IsPause; }

    /// Drops the queue without calling back.
    void StopPopup();

private:
    bool m_IsPause = false;
};

} // namespace Velk
