/*
 * Runs the client-wide state and the actions that reach across managers: time scale, user setup,
 * pause and reboot. Init builds the clocks and services in order of dependence, and the user's
 * data arrives later through SetupUserData. Pause and Resume walk the in-game managers that exist
 * and hold locks between the two calls. Back to title, account reset and cache clear all meet in
 * Reboot, where a flag outside the manager lets one reboot start per manager.
 */
#include "app/shell/GameManager.h"

#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "app/boot/BootScene.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/shell/Reboot.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIManager.h"
#include "combat/bullets/BulletManager.h"
#include "data/account/ProgressRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/battle/AttackRecords.h"
#include "data/boot/DataSets.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/Database.h"
#include "data/registry/ServerClock.h"
#include "data/registry/UserManager.h"
#include "engine/content/AssetCache.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Unicode.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/PrologueController.h"
#include "ingame/quests/QuestManager.h"
#include "net/reports/ClientLogReporter.h"
#include "net/session/NetworkManager.h"
#include "net/session/NetworkSettings.h"
#include "net/session/ServerTime.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "platform/attribution/PlayTime.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(GameManager) {}

namespace {

/// The back-to-title message while the error texts are not loaded.
constexpr const char* DEFAULT_BACK_TO_TITLE_MESSAGE = "エラーが発生しました\nタイトルに戻ります";

/// The back-to-title message in the player's language.
std::string DefaultBackToTitleMessage() {
    // A missing text holder and a missing entry both end as null, so an error that comes before
    // the texts are loaded still has a message to show.
    const std::string* text = TextHolder::IsValid()
                                  ? TextHolder::Find(Category::Error, static_cast<int>(TextIdError::ErrorGoToTitle))
                                  : nullptr;
    return text ? *text : DEFAULT_BACK_TO_TITLE_MESSAGE;
}

/// A reboot has started; the next manager clears it.
bool reboot = false;
const ProcessReset reset([] { reboot = false; });

} // namespace

// Game time

void GameTime::Initialize() {
    // Must run before the first ChangeTimeScale or ResetTimeScale, which otherwise work from the
    // members' initial values of 1 and 0.02.
    m_CurrentTimeScale = m_DefaultTimeScale = Clock::TimeScale();
    m_DefaultFixedTimeStep = Clock::FixedDeltaTime();
}

// The step grows with the scale, so the number of fixed steps per real second stays the same: with
// a default step of 0.02, scale 2 gives 0.04, still 50 steps a second. A scale of 150 is cut to
// 100 and gives a step of 2. With scaleTimeStep false the engine keeps the step that was last set,
// which need not be the default.
void GameTime::ChangeTimeScale(float timeScale, bool scaleTimeStep) {
    m_CurrentTimeScale = std::clamp(timeScale, 0.0f, MAX_TIME_SCALE);
    Clock::SetTimeScale(m_CurrentTimeScale);
    // Standing time runs no fixed steps, and a step of 0 would be none: it keeps the one it had.
    if (scaleTimeStep && m_CurrentTimeScale > 0)
        Clock::SetFixedDeltaTime(m_DefaultFixedTimeStep * m_CurrentTimeScale);
    SoundManager::SetTimeScale(m_CurrentTimeScale);
}

// The manager's life

GameManager::GameManager() : m_TutorialCtrl(Make<TutorialController>()) {}

// Defined here, where the types that the header only declares are complete.
GameManager::~GameManager() = default;

// The order matters: the server time must exist before the play time receives it. GameTime reads
// the engine's scale here and takes it as the default for this manager's life.
void GameManager::Init() {
    // Lets this manager start a reboot of its own; the flag is still set from the one that ended
    // its predecessor.
    reboot = false;
    GetSceneObject()->AddComponent<ClientLogReportService>();
    m_ServerTime = Make<ServerTime>();
    // The callback reads the member at each call, so m_ServerTime has to be filled before anyone
    // asks the clock.
    ServerClock::Set({this, [this] { return m_ServerTime->Get(); }});
    m_GameTime = Make<GameTime>();
    m_GameTime->Initialize();
    m_PlayTime = Make<PlayTime>(m_ServerTime);
    m_PlayTime->Init();
    m_ClientLogReporter = GetSceneObject()->AddComponent<ClientLogReporter>();
}

// The time scale belongs to the engine and outlasts this manager. Left changed, it would be taken
// as the default by the next manager's GameTime. The test covers a release before Init.
void GameManager::OnRelease() {
    if (m_GameTime)
        m_GameTime->ResetTimeScale();
}

void GameManager::UpdateStep() {
    if (m_PlayTime)
        m_PlayTime->Update();
}

// The play time is saved before the base class handles the quit.
void GameManager::WhenQuitting() {
    if (m_PlayTime)
        m_PlayTime->ForceSave();
    Singleton::WhenQuitting();
}

// Queries

bool GameManager::IsAuthenticated() const {
    return NetworkManager::IsValid() && NetworkManager::I()->IsAuthenticated() && UserManager::HasMy();
}

// The counterpart of IsAuthenticated: once the session is authenticated exactly one of the two is
// true, depending on HasMy, and before that both are false.
bool GameManager::IsInvalidAuthToken() const {
    return NetworkManager::IsValid() && NetworkManager::I()->IsAuthenticated() && !UserManager::HasMy();
}

bool GameManager::IsUserFlag(UserFlagType type) const {
    const Ptr<UserFlagModel> flag =
        Database::I().UserFlags().Find([type](const Ptr<UserFlagModel>& each) { return each->Type == type; });
    // A flag that the database does not have reads as false, the same as one that is off.
    return flag && flag->Value;
}

// A paused tutorial does not count as executing, even if its UI is still running.
bool GameManager::IsTutorialExecute() const {
    return m_TutorialCtrl && !m_TutorialCtrl->IsPausing() && m_TutorialCtrl->IsUITutorialRunning();
}

Ptr<UITutorial> GameManager::InGameTutorial() const {
    return m_TutorialCtrl ? m_TutorialCtrl->GetUITutorial() : nullptr;
}

// Length is counted in UTF-16 units, not in characters or bytes. A character outside the basic
// plane counts as two, so six such emoji make 12 and break the limit of 10, while ten kana just
// fit.
std::string GameManager::OnValidateNameInput(std::string_view name) {
    const int length = Unicode::Utf16Length(name);
    if (length < 1)
        return Format(TextHolder::SystemTxt(TextIdSystem::InputUserNameValidateGTE), 1);
    if (length > USER_NAME_MAX_LENGTH)
        return Format(TextHolder::SystemTxt(TextIdSystem::InputUserNameValidateLTE), USER_NAME_MAX_LENGTH);
    return {};
}

// Unlike a user name, an empty name passes here; only the upper limit is checked.
std::string GameManager::OnValidateMountMonsterNameInput(std::string_view name) {
    if (Unicode::Utf16Length(name) > MOUNT_MONSTER_NAME_MAX_LENGTH)
        return Format(TextHolder::SystemTxt(TextIdSystem::InputUserNameValidateLTE), MOUNT_MONSTER_NAME_MAX_LENGTH);
    return {};
}

// The user

void GameManager::SetupUserData(const Ptr<UserDataSetModel>& userDataSet, DateTime serverTime,
                                const Ptr<BootMasterDataSetModel>& bootMasterDataSet) {
    // The user's part may be null, and so may the sets within it that are tested here; the server
    // time and the master data are applied either way.
    if (userDataSet) {
        if (userDataSet->UserAttribute && UserManager::IsValid())
            UserManager::I()->My()->SetUserId(userDataSet->UserAttribute->UserId);
        if (userDataSet->UserPartyDataSet && userDataSet->UserPartyDataSet->CurrentPartyActionDataSet)
            userDataSet->UserPartyDataSet->CurrentPartyActionDataSet->UpdateDatabase();
        m_IsClientJapanese = userDataSet->IsJp;
    }
    // Set without a test, so Init must have run by now.
    m_ServerTime->Set(serverTime);
    Database& database = Database::I();
    database.UpdateCombatPowerCoefficient(bootMasterDataSet);
    database.UpdateUpgradeData(bootMasterDataSet);
    database.UpdateMountMonster(bootMasterDataSet);
    database.UpdateOtherData(bootMasterDataSet);
    database.UpdateBillingData(bootMasterDataSet);
    database.UpdateItemCapacities(bootMasterDataSet);
}

void GameManager::SetPrologueSetting() {
    // The controller's existence is itself the prologue state that IsPrologue reports. The user's
    // flags must be in the database before this call, as a missing flag counts as not cleared and
    // starts the prologue.
    if (!IsUserFlag(UserFlagType::ClearPrologue))
        m_PrologueController = Make<PrologueController>();
}

void GameManager::ClearPrologue() {
    m_PrologueController = nullptr;
}

// Pause

void GameManager::Pause(bool isChangeSoundScene) {
    if (EnemyManager::IsValid())
        EnemyManager::I()->Pause();
    if (CharacterManager::IsValid())
        CharacterManager::I()->PauseAllCharacter();
    if (BulletManager::IsValid())
        BulletManager::I()->Pause();
    if (QuestManager::IsValid())
        QuestManager::I()->PauseQuest();
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->PauseStartEvent();
    if (InputManager::IsValid()) {
        InputManager::I()->Untouch();
        // A second Pause without a Resume between them gives back the old lock before taking a new
        // one, so that one Resume is enough to release the input.
        if (m_InputLock)
            m_InputLock->Dispose();
        m_InputLock = InputManager::I()->InputLock();
    }
    if (InGameManager::IsValid())
        InGameManager::I()->Pause();
    if (const Ptr<GimmickController> gimmicks =
            MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr) {
        // Replaced in the same way as the input lock, so no earlier lock is left held.
        if (m_MapGimmickLock)
            m_MapGimmickLock->Dispose();
        m_MapGimmickLock = gimmicks->HandledLock();
    }
    if (SoundManager::IsValid() && isChangeSoundScene)
        SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Menu, MENU_SOUND_TRANSITION);
    m_IsPausing = true;
}

void GameManager::Resume() {
    if (EnemyManager::IsValid())
        EnemyManager::I()->Resume();
    if (CharacterManager::IsValid())
        CharacterManager::I()->ResumeAllCharacter();
    if (BulletManager::IsValid())
        BulletManager::I()->Resume();
    if (QuestManager::IsValid())
        QuestManager::I()->ResumeQuest();
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->ResumeStartEvent();
    // The member is emptied before the lock is disposed of, so a further Resume finds nothing to
    // release.
    if (InputManager::IsValid() && m_InputLock)
        std::exchange(m_InputLock, nullptr)->Dispose();
    if (InGameManager::IsValid())
        InGameManager::I()->Resume();
    // Needs just the handle, not the map manager, so the lock is given back even if the map has
    // gone since the pause.
    if (m_MapGimmickLock)
        std::exchange(m_MapGimmickLock, nullptr)->Dispose();
    if (SoundManager::IsValid())
        SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Menu, MENU_SOUND_TRANSITION);
    m_IsPausing = false;
}

RoutineHandle GameManager::ReleaseMemory() {
    return StartRoutine(ReleaseMemoryRoutine());
}

Routine GameManager::ReleaseMemoryRoutine() {
    // Memory is counted, not collected: what nothing holds is already free, but for the assets that the store keeps
    // and the device's copies of those that the asset cache keeps.
    co_await NextFrame();
    Resources::UnloadUnused();
    AssetCache::ReleaseGpuCopies();
}

// Reboot

bool GameManager::IsReboot() {
    // Read from the file's flag and not from an instance, so the answer holds while the old
    // manager is being destroyed.
    return reboot;
}

void GameManager::Reboot(bool isRemoveCache) {
    // The first request decides about the cache: if BackToTitle has started a reboot, a CacheClear
    // after it returns here and the downloads are not removed on its account. Without a manager
    // there is nothing to run the routine on.
    if (reboot || !IsValid())
        return;
    // Set before the routine starts, so that a second call is turned away even while the first is
    // only beginning.
    reboot = true;
    I()->StartRoutine(I()->RebootRoutine(isRemoveCache));
}

Routine GameManager::RebootRoutine(bool isRemoveCache) {
    // The namespace is spelled out because plain Reboot would name this class's own function here.
    co_await Velk::Reboot::RebootStart(isRemoveCache);
}

void GameManager::BackToTitle() {
    // A quest that fails on its way into play would fail again at every start: the next start offers to give it up.
    if (QuestManager::IsValid())
        QuestManager::I()->OnBackToTitle();
    // Set before the reboot and kept outside this manager, so it is there for the next boot. It is
    // set even when a reboot is already under way and the call below does nothing.
    BootTitle::BootTitleFlag = true;
    Reboot(false);
}

void GameManager::BackToTitleWithErrorMessage(std::string errorMsg) {
    // No dialog can be shown without the UI, so the message is dropped and the reboot starts at
    // once.
    if (!UIManager::IsValid())
        return BackToTitle();
    CommonDialogParam::Ok(errorMsg.empty() ? DefaultBackToTitleMessage() : std::move(errorMsg))
        ->OnSubmit(&GameManager::BackToTitle)
        ->Show();
}

// The session is cleared before the reboot starts. Without a network manager, the call goes
// straight to the reboot.
void GameManager::AccountReset() {
    if (NetworkManager::IsValid()) {
        NetworkManager::I()->Clear();
        NetworkSettings::Clear();
    }
    Reboot(true);
}

void GameManager::AccountResetWithConfirm() {
    // Nothing is reset when the alert opens; AccountReset is tied to its continue button.
    Alert::Builder()
        .Title(TextHolder::ErrorTxt(TextIdError::ErrorTitle))
        .Message(TextHolder::ErrorTxt(TextIdError::InvalidAccountReset))
        .ContinueText(TextHolder::ButtonTxt(TextIdButton::OK))
        .OnContinue(&GameManager::AccountReset)
        .Show();
}

} // namespace Velk
