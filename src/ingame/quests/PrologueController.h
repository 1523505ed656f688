#pragma once

#include "data/quests/QuestEnums.h"
#include "data/stages/StageEnums.h"

namespace Nivora {
class LockHandle;
}

namespace Velk {

class FollowCameraParameterSetting;
class MapIconInfo;
class VideoPlayerObject;

/// Leads a new account through the chain of prologue quests before the home town. The game manager holds it while
/// the prologue runs; a completed prologue quest opens no result screen: the controller sends the clear itself and
/// goes on to the next quest that the server names, or ends the prologue and goes home.
class PrologueController : public Object {
public:
    static constexpr const char* RIRUR_AZAD_CAMERA_SETTING = "CameraSettings/FollowCameraSettings/Quest/RirurAzad";
    static constexpr int32_t RIRUR_AZAD_QUEST_ID = 900001109;
    static constexpr std::array<const char*, 3> m_MoviePaths = {"prologue_01.mp4", "prologue_02.mp4",
                                                                "prologue_02_gl.mp4"};
    /// Below this size in MB the background download starts without a notice.
    static constexpr float BACKGROUND_DOWNLOAD_NOTICE_MB = 10.0f;

    /// The party was wiped out in a prologue dungeon; cleared by the retry start of the in-game flow.
    static bool IsRetryDungeon();
    static void SetIsRetryDungeon(bool retry);

    /// The second movie for the client's region.
    static std::string GetOpening2MoviePath();
    /// The notice's text for a download of that many MB.
    static std::string BackGroundDownloadText(float megabytes);

    /// Starts the background download of the prologue's assets, then calls `onStart` (which may be none).
    Routine StartUpBackGroundPreDownLoad(Action<> onStart);
    /// Shows the download notice for a size in MB, or calls `onClose` at once below the notice size.
    void OpenBackGroundDownloadConfirmDialog(float megabytes, Action<> onClose);
    /// From the in-game start state: the first movie in the first prologue quest.
    Routine OnInGameStateStart();
    void PlayMovie(const std::string& path, Action<> onComplete);
    /// The player's set-up for a prologue quest.
    void OnStartQuestEvent(int32_t questId);
    /// The current floor's destination on the mini-map.
    void CreateDestinationIcon();
    /// The same stage again, behind a black screen.
    void OnAnnihilatePrologueDungeon();
    /// In place of the result screen.
    void OnCompleteQuest(int32_t questId, QuestStageType stageType);
    Routine ExecuteQuestClear(bool isBattleQuest);

    bool IsInvincible() const { return m_IsInvincible; }
    /// The background download has been asked for since the controller was made.
    bool IsBackGroundDownloadAsked() const { return m_IsBackGroundDownloadAsked; }

private:
    void ClearDestinationIcon();
    void ReleaseInputLock();

    Ptr<MapIconInfo> m_DestinationIcon;
    Handle<VideoPlayerObject> m_VideoPlayer;
    bool m_IsDisableUI = false;
    bool m_IsInvincible = false;
    bool m_IsBackGroundDownloadAsked = false;
    Ptr<FollowCameraParameterSetting> m_CameraSetting;
    Ptr<LockHandle> m_InputLock;
    RoutineHandle m_ClearRoutine;
};

} // namespace Velk
