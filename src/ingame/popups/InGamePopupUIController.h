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

    /// The map name that the next field shows as it opens, under the sub-title.
    void SetFieldPopup(const std::string& /*mapName*/, const std::string& /*subTitle*/) {
        VELK_PENDING("InGamePopupUIController::SetFieldPopup");
    }
    /// The name, and floor, that the next dungeon floor shows as it opens.
    void SetDungeonPopup(const std::string& /*text*/) { VELK_PENDING("InGamePopupUIController::SetDungeonPopup"); }
    /// Drops a pending map-name popup.
    void ResetMapNamePopup() { VELK_PENDING("InGamePopupUIController::ResetMapNamePopup"); }

    /// Drops the queue without calling back.
    void StopPopup();

private:
    bool m_IsPause = false;
};

} // namespace Velk
