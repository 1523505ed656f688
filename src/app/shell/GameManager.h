#pragma once

#include "data/account/AccountEnums.h"
#include "engine/core/time/DateTime.h"
#include "framework/core/Locker.h"
#include "framework/core/Singleton.h"

namespace Velk {

class ClientLogReporter;
class PlayTime;
class PrologueController;
class ServerTime;
class TutorialController;
class UITutorial;
struct BootMasterDataSetModel;
struct UserDataSetModel;

/// Keeps the engine's time scale, and the fixed step that goes with it.
class GameTime final : public Object {
public:
    static constexpr float MAX_TIME_SCALE = 100;

    /// From the engine's present values.
    void Initialize();
    /// Clamps the scale to 0..MAX_TIME_SCALE; with `scaleTimeStep` the fixed step scales with it, but for a scale of
    /// 0, which keeps the step. Sound follows.
    void ChangeTimeScale(float timeScale, bool scaleTimeStep);
    void ResetTimeScale() { ChangeTimeScale(m_DefaultTimeScale, true); }
    float CurrentTimeScale() const { return m_CurrentTimeScale; }

private:
    float m_CurrentTimeScale = 1;
    float m_DefaultTimeScale = 1;
    float m_DefaultFixedTimeStep = 0.02f;
};

/// The application manager: the client's clocks, its log reporter, the prologue and tutorial controllers, and what
/// the whole application does: pause, reboot, back to the title, account reset and cache clear. The boot makes it
/// on the scene manager's object, and a reboot destroys it with that object.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int USER_NAME_MAX_LENGTH = 10;
    static constexpr int MOUNT_MONSTER_NAME_MAX_LENGTH = 14;
    static constexpr float MENU_SOUND_TRANSITION = 1.2f;

    GameManager();
    ~GameManager() override;

    static bool IsStandaloneWin() { return false; }
    /// A reboot has started, and no manager has been made since.
    static bool IsReboot();
    /// Starts the reboot once per manager; later calls do nothing, whatever they ask.
    static void Reboot(bool isRemoveCache = false);
    /// The next boot skips the user's data and opens the title.
    static void BackToTitle();
    /// Without a UI, at once; otherwise after a dialog with the message, or a general one.
    static void BackToTitleWithErrorMessage(std::string errorMsg = {});
    /// Forgets the account and every file saved for it, and reboots removing the downloads.
    static void AccountReset();
    static void AccountResetWithConfirm();
    static void CacheClear() { Reboot(true); }
    /// Empty for a valid name, otherwise what is wrong with it.
    static std::string OnValidateNameInput(std::string_view name);
    static std::string OnValidateMountMonsterNameInput(std::string_view name);

    bool IsAuthenticated() const;
    /// The session has a token, but no user goes with it.
    bool IsInvalidAuthToken() const;
    bool IsUserFlag(UserFlagType type) const;
    bool IsPrologue() const { return static_cast<bool>(m_PrologueController); }
    const Ptr<PrologueController>& GetPrologueController() const { return m_PrologueController; }
    bool IsTutorialMapEvent() const { return m_TutorialMapEventId != 0; }
    std::uint64_t TutorialMapEventId() const { return m_TutorialMapEventId; }
    void SetTutorialMapEventId(std::uint64_t id) { m_TutorialMapEventId = id; }
    bool IsTutorialExecute() const;
    bool IsPausing() const { return m_IsPausing; }
    bool IsClientJapanese() const { return m_IsClientJapanese; }
    void SetClientJapanese(bool isJp) { m_IsClientJapanese = isJp; }

    Handle<ClientLogReporter> GetClientLogReporter() const { return m_ClientLogReporter; }
    const Ptr<ServerTime>& GetServerTime() const { return m_ServerTime; }
    const Ptr<GameTime>& GetGameTime() const { return m_GameTime; }
    const Ptr<PlayTime>& GetPlayTime() const { return m_PlayTime; }
    const Ptr<TutorialController>& TutorialCtrl() const { return m_TutorialCtrl; }
    /// None unless one is running.
    Ptr<UITutorial> InGameTutorial() const;

    /// From the registered user's boot answer.
    void SetupUserData(const Ptr<UserDataSetModel>& userDataSet, DateTime serverTime,
                       const Ptr<BootMasterDataSetModel>& bootMasterDataSet);
    /// Starts the prologue unless the user has cleared it.
    void SetPrologueSetting();
    void ClearPrologue();

    /// Holds the whole in-game play, and with `isChangeSoundScene` turns to the menu's sound.
    void Pause(bool isChangeSoundScene = true);
    void Resume();
    /// Frees what nothing uses any more.
    RoutineHandle ReleaseMemory();

private:
    VELK_REFLECT(GameManager);

    void Init() override;
    void OnRelease() override;
    void UpdateStep() override;
    void WhenQuitting() override;

    Routine RebootRoutine(bool isRemoveCache);
    Routine ReleaseMemoryRoutine();

    Ptr<ServerTime> m_ServerTime;
    Ptr<GameTime> m_GameTime;
    Ptr<PlayTime> m_PlayTime;
    Handle<ClientLogReporter> m_ClientLogReporter;
    Ptr<PrologueController> m_PrologueController;
    Ptr<TutorialController> m_TutorialCtrl;
    std::uint64_t m_TutorialMapEventId = 0;
    bool m_IsPausing = false;
    bool m_IsClientJapanese = false;
    Ptr<LockHandle> m_InputLock;
    Ptr<LockHandle> m_MapGimmickLock;
};

} // namespace Velk
