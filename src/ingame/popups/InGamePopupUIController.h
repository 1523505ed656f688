#pragma once

#include "data/RecordsFwd.h"
#include "data/characters/CharacterEnums.h"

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

    /// The displays are there.
    bool IsSetupUI() const {
        VELK_PENDING("InGamePopupUIController::IsSetupUI");
        return true;
    }
    /// Ignored until the displays are set up.
    void AddQuestStartMessage(Ptr<QuestStageModel> /*questStage*/) {
        VELK_PENDING("InGamePopupUIController::AddQuestStartMessage");
    }
    /// With `isEmptyCheck`, dropped while another talk message waits; `onComplete` once it has been shown.
    void AddTalkMessage(int32_t /*characterId*/, CutInFaceIconType /*faceIconType*/, std::string /*name*/,
                        std::string /*message*/, Action<> onComplete = {}, bool /*isEmptyCheck*/ = false) {
        VELK_PENDING("InGamePopupUIController::AddTalkMessage");
        onComplete();
    }
    /// A cut-in or the map name is showing.
    bool IsShow() const {
        VELK_PENDING("InGamePopupUIController::IsShow");
        return false;
    }
    bool IsShowCutInMessage() const {
        VELK_PENDING("InGamePopupUIController::IsShowCutInMessage");
        return false;
    }
    bool IsShowQuestPopup() const {
        VELK_PENDING("InGamePopupUIController::IsShowQuestPopup");
        return false;
    }
    bool IsShowMapName() const {
        VELK_PENDING("InGamePopupUIController::IsShowMapName");
        return false;
    }

private:
    bool m_IsPause = false;
};

} // namespace Velk
