/*
 * Carries a player through the prologue quests, from the opening movie to the jump to the next
 * quest or home. `OnInGameStateStart` sets up the first quest's camera, movies and input lock, and
 * `OnStartQuestEvent` then restricts or protects the player. `OnCompleteQuest` starts
 * `ExecuteQuestClear`, which waits for the clear's result and undoes that set-up through the
 * members that recorded it. Routines wait for callbacks by polling a shared `Flag`. Those undo
 * members are emptied with `std::exchange`, so a second release does nothing.
 */
#include "ingame/quests/PrologueController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/InvincibleModule.h"
#include "actors/control/PlayerController.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/predownload/AssetBatchDownloadList.h"
#include "assets/raw/RawAssetDownloader.h"
#include "assets/resources/ResourceManager.h"
#include "combat/damage/Dead.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Camera.h"
#include "framework/core/Locker.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MapIconInfo.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/movie/VideoPlayerObject.h"
#include "presentation/movie/VideoPlayerUtility.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

using Music = FieldMusicPlayer::States;

// Kept outside the controller so that the static accessors work without an instance.
bool isRetryDungeon = false;
const ProcessReset resetRetry([] { isRetryDungeon = false; });

// The fade delays the rest of a battle quest's clear by its whole length, because
// `ExecuteQuestClear` waits for it.
constexpr float CLEAR_FADE_SECONDS = 0.5f;
constexpr float MOVIE_MUSIC_BLEND_SECONDS = 1.2f;
constexpr double BYTES_PER_MEGABYTE = 1 << 20;

/// Set by a callback that may come after the routine waiting for it has gone.
struct Flag final : Object {
    bool value = false;
};

// The handle is empty without a character manager, so callers check it before use.
Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : Handle<Character>();
}

/// What a player may do in the first prologue quest, which teaches moving before fighting.
void SetFightingAllowed(const Handle<Character>& player, bool allowed) {
    // Without a player or controller nothing changes, and the caller is not told.
    const Handle<PlayerController> controller = player ? player->GetPlayerController() : nullptr;
    if (!controller)
        return;
    controller->SetCanStep(allowed);
    controller->SetCanTapAttack(allowed);
    controller->SetCanFlickAttack(allowed, false);
    controller->SetCanLongTapAttack(allowed);
}

/// A raw movie's cached file, fetched first when it is not there.
Routine EnsureMovie(std::string fileName) {
    // Also returns when there is no resource manager, so a normal return does not prove that the
    // file is there.
    if (RawAssetDownloader::IsExistFile(fileName) || !ResourceManager::IsValid())
        co_return;
    co_await ResourceManager::I()->LoadRawData(fileName, false);
}

// Only builds the path; `EnsureMovie` has to run earlier for the file to be in place.
std::string MoviePath(const std::string& fileName) {
    return RawAssetDownloader::GetFileOutputPath(fileName).string();
}

} // namespace

// Stays true until someone sets it back; reading it does not clear it.
bool PrologueController::IsRetryDungeon() {
    return isRetryDungeon;
}

void PrologueController::SetIsRetryDungeon(bool retry) {
    isRetryDungeon = retry;
}

// Without a game manager the region counts as not Japanese, which gives the third entry of
// `m_MoviePaths`. `OnInGameStateStart` fetches the file by this name and `ExecuteQuestClear` plays
// it, so both must ask here.
std::string PrologueController::GetOpening2MoviePath() {
    const bool isJapanese = GameManager::IsValid() && GameManager::I()->IsClientJapanese();
    return isJapanese ? m_MoviePaths[1] : m_MoviePaths[2];
}

// Shows one decimal: 12.34 becomes "12.3 MB".
std::string PrologueController::BackGroundDownloadText(float megabytes) {
    return Format("プレイしながらゲームデータをダウンロードします。(Size : {0:F1} MB) ※wifi推奨", megabytes);
}

// The background download.

Routine PrologueController::StartUpBackGroundPreDownLoad(Action<> onStart) {
    // Set before the first wait, so a caller that checks it while the list is still loading does
    // not ask twice.
    m_IsBackGroundDownloadAsked = true;
    const auto list = Make<AssetBatchDownloadList>();
    co_await AssetBatchDownloadListExtensions::LoadAndAddPreDownloadList(
        list, AssetPath::PreDownload::NameData("tutorial", "episode_0"));
    // Divides in double before narrowing to float: 15728640 bytes / 1048576 = 15.0 MB.
    const float megabytes = static_cast<float>(static_cast<double>(list->CalcDownloadSize()) / BYTES_PER_MEGABYTE);
    const auto started = Make<Flag>();
    // The callback shares ownership of the list and the flag, so both outlive this routine if it
    // stops while the dialog is open.
    OpenBackGroundDownloadConfirmDialog(megabytes, {this, [list, started] {
                                                        started->value = true;
                                                        list->PreDownloadAll(Priority::Normal, false);
                                                    }});
    // Waits for the notice to be closed, not for the download to end; `onStart` therefore follows
    // the start of the download. Below the notice size the flag is already set here.
    co_await WaitUntil([started] { return started->value; });
    if (onStart)
        onStart();
}

void PrologueController::OpenBackGroundDownloadConfirmDialog(float megabytes, Action<> onClose) {
    // The limit itself still shows the notice: 9.9 MB calls `onClose` at once, 10.0 MB opens the
    // dialog.
    if (megabytes < BACKGROUND_DOWNLOAD_NOTICE_MB) {
        onClose();
        return;
    }
    // Submit and cancel run the same action, so the dialog informs the player but offers no way to
    // decline. `StartUpBackGroundPreDownLoad` would wait forever if one of them did not call it.
    CommonDialogParam::Ok(BackGroundDownloadText(megabytes))->OnSubmit(onClose)->OnCancel(onClose)->Show();
}

// The first prologue quest.

Routine PrologueController::OnInGameStateStart() {
    // Any other quest, or no stage at all, leaves the routine here without touching UI, camera or
    // input.
    const Ptr<QuestStageModel> stage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    if (!stage || stage->QuestId != RIRUR_AZAD_QUEST_ID)
        co_return;
    if (CameraManager::IsValid()) {
        // The loader takes a name relative to its folder, so the prefix is cut off by its length;
        // the constant must therefore begin with that folder. The copy stays in `m_CameraSetting`
        // because the clear has to remove this very object.
        const std::string_view setting = RIRUR_AZAD_CAMERA_SETTING;
        m_CameraSetting =
            FollowCameraParameterSetting::LoadCopy(setting.substr(FollowCameraParameterSetting::FOLDER.size()));
        if (m_CameraSetting)
            CameraManager::I()->AddParameterSetting(m_CameraSetting);
    }
    // Both movies are fetched before the first one plays, so the second is ready when the quest's
    // end needs it. The region's variant is the only one fetched.
    co_await EnsureMovie(m_MoviePaths[0]);
    co_await EnsureMovie(GetOpening2MoviePath());

    // Remembers that the input UI must be shown again; `ExecuteQuestClear` reads it on success and
    // on failure.
    m_IsDisableUI = true;
    // The mini-map may not exist yet when this state starts, and the UI is hidden only once it
    // does.
    co_await WaitUntil([] { return UIManager::IsValid() && UIManager::I()->MiniMap; });
    if (InGameManager::IsValid())
        InGameManager::I()->HideInGameInputUI();

    // The lock covers the movie and is given back by the completion callback below, not by this
    // routine.
    if (InputManager::IsValid()) {
        InputManager::I()->Untouch();
        m_InputLock = InputManager::I()->InputLock();
    }
    // The sound states are left and set to idle before the input lock goes and the flag ends the
    // wait, so play resumes with the field music already chosen.
    const auto ended = Make<Flag>();
    PlayMovie(MoviePath(m_MoviePaths[0]), {this, [this, ended] {
                                               SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Movie,
                                                                           MOVIE_MUSIC_BLEND_SECONDS);
                                               SoundManager::ExitFieldSoundState(Music::Episode);
                                               SoundManager::ChangeFieldSoundState(Music::Idle, -1);
                                               ReleaseInputLock();
                                               ended->value = true;
                                           }});
    co_await WaitUntil([ended] { return ended->value; });
}

// Plays a movie with the UI and main cameras switched off. The callback holds the handles taken
// here, so it switches on the same cameras even if the managers' current ones have changed, and
// does so before calling `onComplete`. It is added before `Play`, so an early end cannot be
// missed.
void PrologueController::PlayMovie(const std::string& path, Action<> onComplete) {
    m_VideoPlayer = VideoPlayerUtility::CreateVideoPayerObject(false);
    const Handle<Camera> uiCamera = UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
    const Handle<Camera> mainCamera = CameraManager::IsValid() ? CameraManager::I()->MainCamera() : nullptr;
    m_VideoPlayer->AddCompleteAction({this, [uiCamera, mainCamera, onComplete] {
                                          if (uiCamera)
                                              uiCamera->SetEnabled(true);
                                          if (mainCamera)
                                              mainCamera->SetEnabled(true);
                                          if (onComplete)
                                              onComplete();
                                      }});
    if (uiCamera)
        uiCamera->SetEnabled(false);
    if (mainCamera)
        mainCamera->SetEnabled(false);
    m_VideoPlayer->Play(path);
}

// During a prologue quest.

void PrologueController::OnStartQuestEvent(int32_t questId) {
    // The first quest only takes away stepping and attacking. The others add one invincibility
    // count instead, and `m_IsInvincible` notes that it was really added, so that the clear takes
    // off no count that belongs to someone else.
    const Handle<Character> player = CurrentPlayer();
    if (questId == RIRUR_AZAD_QUEST_ID) {
        SetFightingAllowed(player, false);
        return;
    }
    if (const Ptr<InvincibleModule> invincible = player ? player->GetInvincibleModule() : nullptr) {
        invincible->AddInvincibleCount(InvincibleType::Other);
        m_IsInvincible = true;
    }
}

// The old icon goes first, even when no new one can be made, so at most one destination icon
// exists and none points to an earlier floor.
void PrologueController::CreateDestinationIcon() {
    ClearDestinationIcon();
    const Ptr<QuestCurrentFloorModel> floor = QuestManager::IsValid() ? QuestManager::I()->QuestFloor() : nullptr;
    if (!floor || !UIManager::IsValid() || !UIManager::I()->MiniMap)
        return;
    m_DestinationIcon = UIManager::I()->MiniMap->AddStaticIcon("", MapIconType::QuestTarget, floor->Destination, true);
}

void PrologueController::ClearDestinationIcon() {
    if (const Ptr<MapIconInfo> icon = std::exchange(m_DestinationIcon, nullptr))
        icon->Clear();
}

// Revives the party and restarts the same stage. Status is reset and the current player's death
// component switched off before the transition is requested.
void PrologueController::OnAnnihilatePrologueDungeon() {
    if (CharacterManager::IsValid()) {
        if (const Ptr<PlayerUnitSet> party = CharacterManager::I()->PlayerUnitSet())
            party->ResetStatus();
        if (const Ptr<PlayerUnit> unit = CharacterManager::I()->CurrentPlayerUnit())
            if (unit->Player && unit->Player->GetDead())
                unit->Player->GetDead()->SetActive(false);
    }
    // Set ahead of the check below, so the retry is recorded even when no transition can start.
    SetIsRetryDungeon(true);
    const Ptr<QuestStageModel> stage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    if (!InGameManager::IsValid() || !stage)
        return;
    const auto info = Make<MapTransitionInfo>();
    // Passing the current stage with `IsNextQuest` false makes this a repeat, not a step forward
    // in the chain.
    info->QuestStage = stage;
    info->TransitionType = MapTransitionType::Tips;
    info->DoTransition = true;
    info->PlayBGM = true;
    info->IsRequiredEnteringAcross = true;
    info->IsNextQuest = false;
    InGameManager::I()->End(info);
}

// The end of a prologue quest.

void PrologueController::OnCompleteQuest(int32_t /*questId*/, QuestStageType stageType) {
    // Runs on the game manager, so the routine does not depend on an object of the quest scene. An
    // episode stage passes false and skips the fade, the invincibility release and the second
    // movie.
    if (GameManager::IsValid())
        m_ClearRoutine = GameManager::I()->StartRoutine(ExecuteQuestClear(stageType != QuestStageType::Episode));
}

// The clear request runs beside the fade and the movie, which hide its waiting time. `Outcome` is
// shared with its callback and starts as failed, so without a quest or game manager the routine
// takes the failure path instead of waiting forever.
Routine PrologueController::ExecuteQuestClear(bool isBattleQuest) {
    struct Outcome final : Object {
        bool isDone = false;
        bool isSucceeded = false;
    };
    const auto outcome = Make<Outcome>();
    if (QuestManager::IsValid() && GameManager::IsValid())
        GameManager::I()->StartRoutine(QuestManager::I()->ExecuteQuestClear(
            [outcome](bool succeeded) {
                outcome->isSucceeded = succeeded;
                outcome->isDone = true;
            },
            0));
    else
        outcome->isDone = true;
    if (InputManager::IsValid()) {
        InputManager::I()->Untouch();
        m_InputLock = InputManager::I()->InputLock();
    }
    // Read before `StopQuest` below, while the quest is still the current one.
    const int32_t questId = QuestManager::IsValid() ? QuestManager::I()->QuestId() : 0;
    if (isBattleQuest) {
        // The black screen is complete before the player's state changes and the movie starts. The
        // failure path turns the keep setting off again.
        if (const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr) {
            const auto faded = Make<Flag>();
            fade->Out(UIFade::FadeOutColor, {this, [faded] { faded->value = true; }}, CLEAR_FADE_SECONDS);
            co_await WaitUntil([faded] { return faded->value; });
            fade->SetIsFadeOutKeep(true);
        }
        const Handle<Character> player = CurrentPlayer();
        // The flag is cleared even when the player is gone, and the type matches the one added in
        // `OnStartQuestEvent`.
        if (std::exchange(m_IsInvincible, false))
            if (const Ptr<InvincibleModule> invincible = player ? player->GetInvincibleModule() : nullptr)
                invincible->SubInvincibleCount(InvincibleType::Other);
        // Fighting was switched off at this quest's start, so it is given back here for the quests
        // that follow.
        if (questId == RIRUR_AZAD_QUEST_ID) {
            SetFightingAllowed(player, true);
            const auto ended = Make<Flag>();
            PlayMovie(MoviePath(GetOpening2MoviePath()), {this, [ended] { ended->value = true; }});
            co_await WaitUntil([ended] { return ended->value; });
        }
    }
    // The result may have arrived during the fade or movie, in which case this passes at once. The
    // quest is stopped only after it, on success and failure alike.
    co_await WaitUntil([outcome] { return outcome->isDone; });
    if (QuestManager::IsValid())
        QuestManager::I()->StopQuest();
    if (!outcome->isSucceeded) {
        // The quest manager reports the failure; what the prologue hid and locked is given back, and the next start
        // continues the prologue.
        ReleaseInputLock();
        if (UIManager::IsValid() && UIManager::I()->Fade())
            UIManager::I()->Fade()->SetIsFadeOutKeep(false);
        if (std::exchange(m_IsDisableUI, false) && InGameManager::IsValid())
            InGameManager::I()->ShowInGameInputUI();
        // Leaves before `ClearPrologue`, so a failed clear does not count as the end of the
        // prologue.
        GameManager::BackToTitle();
        co_return;
    }
    ReleaseInputLock();
    ClearDestinationIcon();
    if (std::exchange(m_IsDisableUI, false) && InGameManager::IsValid())
        InGameManager::I()->ShowInGameInputUI();
    // Empties the member even if the camera manager is already gone.
    if (const Ptr<FollowCameraParameterSetting> setting = std::exchange(m_CameraSetting, nullptr))
        if (CameraManager::IsValid())
            CameraManager::I()->RemoveParameterSetting(setting);

    // The user's current quest decides what comes next: a non-zero id continues the chain, while
    // zero or no record ends it.
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserCurrentQuestModel> current = me ? me->CurrentQuest() : nullptr;
    if (current && current->QuestId != 0) {
        // The old units are removed before the next quest starts, so that it does not begin with
        // this quest's party.
        if (CharacterManager::IsValid())
            if (const Ptr<PlayerUnitSet> party = CharacterManager::I()->PlayerUnitSet())
                party->RemoveAllUnit();
        if (QuestManager::IsValid())
            QuestManager::I()->StartQuest(current->QuestId, {}, false, false);
        co_return;
    }
    // The game manager holds this controller during the prologue, so nothing after this call may
    // use its members.
    if (GameManager::IsValid())
        GameManager::I()->ClearPrologue();
    if (InGameManager::IsValid())
        InGameManager::I()->End(MapTransitionInfo::CreateHome(HomeSceneStartType::Normal));
}

// Called from the movie's end and from both ends of the clear. The member is emptied before the
// lock is disposed, so a repeated call finds nothing to release.
void PrologueController::ReleaseInputLock() {
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
}

} // namespace Velk
