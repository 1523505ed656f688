/*
 * Each sequence turns the stages of a boss fight into music, camera, input lock and defeat scene.
 * Dungeon bosses and mid-bosses set the music state directly and hold the input from encounter
 * until the fight is active. Field bosses go through the situation's music handler instead, which
 * calls back PlayBgm and StopBgm, so overlapping fights share one piece of music. All of them
 * reach their fight through the weak m_Owner, and the helpers do nothing or fall back to defaults
 * once it is gone.
 */
#include "combat/boss/BossBattleSequences.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "combat/boss/BossBattleSituation.h"
#include "data/enemies/EnemyUnitModel.h"
#include "framework/core/Locker.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/DungeonContinueScene.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/questevents/WaitEnemyDefeatQuestEvent.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

using States = FieldMusicPlayer::States;
using DefeatType = UIBossDefeatController::AnimationType;

// Used by the field sequences; the dungeon boss fades with its own BgmFadeTime.
constexpr float FIELD_BGM_FADE_TIME = 1.0f;

// An expired owner gives an empty list, which later reads as "no buddy boss" and "no defeat
// target".
std::vector<Handle<Character>> BossesOf(const Weak<BossBattleSituation>& owner) {
    return owner ? owner->GetBattleBoss() : std::vector<Handle<Character>>{};
}

// One buddy boss among the bosses is enough to replace the plain state that the caller passes.
States BossMusic(const Weak<BossBattleSituation>& owner, States plain) {
    return BattleSequences::IsBuddyBoss(BossesOf(owner)) ? States::BuddyBoss : plain;
}

void SetPlayerStopped(bool stopped) {
    if (!CharacterManager::IsValid())
        return;
    if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter())
        player->SetStop(stopped);
}

/// Clears the touches and locks the input, and halts the player, until the fight is active.
Ptr<LockHandle> LockForEncounter() {
    // Stays null without an input manager, which ReleaseEncounterLock accepts; the player is
    // halted either way.
    Ptr<LockHandle> lock;
    if (InputManager::IsValid()) {
        InputManager::I()->Untouch();
        lock = InputManager::I()->InputLock();
    }
    SetPlayerStopped(true);
    return lock;
}

// Clears the caller's handle after disposing it, so the same lock is not disposed twice. The
// player is set moving again even if no lock was held.
void ReleaseEncounterLock(Ptr<LockHandle>& lock) {
    if (lock)
        lock->Dispose();
    lock = nullptr;
    SetPlayerStopped(false);
}

/// A setting is pushed once per fight, however often a resumed fight meets its bosses again.
void AddCameraSetting(const Ptr<FollowCameraParameterSetting>& setting, bool& added) {
    // Without a setting or a camera manager the flag stays false, so a later encounter tries
    // again.
    if (added || !setting || !CameraManager::IsValid())
        return;
    CameraManager::I()->AddParameterSetting(setting);
    added = true;
}

void RemoveCameraSetting(const Ptr<FollowCameraParameterSetting>& setting, bool& added) {
    // Removes only what this sequence pushed. The flag is cleared even when the camera manager is
    // already gone, so a later encounter can push the setting again.
    if (!added)
        return;
    if (setting && CameraManager::IsValid())
        CameraManager::I()->RemoveParameterSetting(setting);
    added = false;
}

/// The dungeon continue dialog on top gives way before the fight's music fades.
void CancelContinueDialog() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!scenes)
        return;
    const Handle<SceneManagement::GameScene> top = scenes->PeekScene();
    // Cancel is sent when the top scene is something other than InGameScene, and also when there
    // is no top scene.
    if (!top || !top.As<InGameScene>())
        scenes->Dispatch(DungeonContinueScene::Event::Cancel);
}

void DispatchScene(const Value& event) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

void PlayDefeat(const Weak<BossBattleSituation>& owner, DefeatType type) {
    if (owner)
        owner->PlayBossDefeatScene(type);
}

// Without an owner or a handler nothing is counted and PlayBgm is not called, so the music state
// stays as it was.
void AddRef(const Weak<BossBattleSituation>& owner, IBossBattleBgmRequester& requester) {
    if (const Ptr<IBossBattleBgmHandler> handler = owner ? owner->BgmHander() : nullptr)
        handler->AddBgmRefCount(requester);
}

void SubRef(const Weak<BossBattleSituation>& owner, IBossBattleBgmRequester& requester) {
    if (const Ptr<IBossBattleBgmHandler> handler = owner ? owner->BgmHander() : nullptr)
        handler->SubBgmRefCount(requester);
}

} // namespace

// Bosses without a handle, a parameter or a live enemy parameter are passed over, and an empty
// list gives false.
bool BattleSequences::IsBuddyBoss(const std::vector<Handle<Character>>& bosses) {
    return std::ranges::any_of(bosses, [](const Handle<Character>& boss) {
        const Ptr<EnemyParameter> parameter =
            boss && boss->Parameter() ? boss->Parameter()->EnemyParameter.Pin() : nullptr;
        return parameter && parameter->IsBuddyBoss;
    });
}

// ---- Dungeon boss ----

void BossBattleSequence::OnEncount() {
    SoundManager::ChangeFieldSoundState(BossMusic(m_Owner, States::Boss));
    AddCameraSetting(CameraSettings, m_IsCameraSettingAdded);
    m_InputLockHandler = LockForEncounter();
    if (QuestManager::IsValid())
        QuestManager::I()->ClearGetItemList();
}

void BossBattleSequence::OnBattleActive() {
    ReleaseEncounterLock(m_InputLockHandler);
}

void BossBattleSequence::OnAnnihilation() {
    // The UI is hidden before the defeat scene is requested; the mid-boss version leaves it
    // showing.
    DispatchScene(InGameScene::Event::HideUI);
    PlayDefeat(m_Owner, DefeatType::Boss);
}

void BossBattleSequence::OnBattleFinish() {
    CancelContinueDialog();
    SoundManager::StopFIeldSoundCurrent(BgmFadeTime);
    RemoveCameraSetting(CameraSettings, m_IsCameraSettingAdded);
}

// Only the music goes back to exploring. The camera setting and its flag stay, so a resumed
// encounter does not push the setting a second time.
void BossBattleSequence::OnBattlePending() {
    SoundManager::ChangeFieldSoundState(States::Explore);
}

// ---- Dungeon mid-boss ----

void MidBossBattleSequence::OnEncount() {
    SoundManager::ChangeFieldSoundState(BossMusic(m_Owner, States::MidBoss));
    AddCameraSetting(CameraSettings, m_IsCameraSettingAdded);
    m_InputLockHandler = LockForEncounter();
    if (QuestManager::IsValid())
        QuestManager::I()->ClearGetItemList();
}

void MidBossBattleSequence::OnBattleActive() {
    ReleaseEncounterLock(m_InputLockHandler);
}

// The music returns to exploring as soon as the bosses fall, so OnBattleFinish has only the camera
// setting left to remove.
void MidBossBattleSequence::OnAnnihilation() {
    SoundManager::ChangeFieldSoundState(States::Explore);
    PlayDefeat(m_Owner, DefeatType::MidBoss);
}

void MidBossBattleSequence::OnBattleFinish() {
    RemoveCameraSetting(CameraSettings, m_IsCameraSettingAdded);
}

void MidBossBattleSequence::OnBattlePending() {
    SoundManager::ChangeFieldSoundState(States::Explore);
}

// ---- Field boss ----

void FieldBossBattleSequence::OnEncount() {
    AddRef(m_Owner, *this);
}

void FieldBossBattleSequence::OnBattlePending() {
    SubRef(m_Owner, *this);
}

void FieldBossBattleSequence::OnAnnihilation() {
    // Giving up the reference comes first. If this was the last holder, the handler calls StopBgm,
    // which switches to Explore, and the fade then applies to the sound current after that.
    SubRef(m_Owner, *this);
    SoundManager::StopFIeldSoundCurrent(FIELD_BGM_FADE_TIME);
    PlayDefeat(m_Owner, DefeatType::Boss);
}

void FieldBossBattleSequence::OnBattleFinish() {
    CancelContinueDialog();
}

// Called by the handler for the first holder, so the buddy boss check looks at that fight's bosses
// and not at those of fights that join later.
void FieldBossBattleSequence::PlayBgm() {
    SoundManager::ChangeFieldSoundState(BossMusic(m_Owner, States::Boss));
}

void FieldBossBattleSequence::StopBgm() {
    SoundManager::ChangeFieldSoundState(States::Explore);
}

// ---- Field mid-boss ----

void FieldMidBossBattleSequence::OnEncount() {
    AddRef(m_Owner, *this);
}

void FieldMidBossBattleSequence::OnBattlePending() {
    SubRef(m_Owner, *this);
}

void FieldMidBossBattleSequence::OnAnnihilation() {
    SubRef(m_Owner, *this);
    // For the quest's last target the music fades and the defeat scene is skipped; otherwise the
    // scene plays and no fade is requested here.
    if (IsLastDefeatTarget()) {
        SoundManager::StopFIeldSoundCurrent(FIELD_BGM_FADE_TIME);
        return;
    }
    PlayDefeat(m_Owner, DefeatType::Boss);
}

// True when a boss of this fight is a target of the current defeat event and no further defeat is
// needed after it. Without a quest event manager, a waiting defeat event or its parameters the
// answer is false.
bool FieldMidBossBattleSequence::IsLastDefeatTarget() const {
    if (!QuestEventManager::IsValid())
        return false;
    const Ptr<WaitEnemyDefeatQuestEvent> wait =
        QuestEventManager::I()->GetClearActionQuest().As<WaitEnemyDefeatQuestEvent>();
    if (!wait || !wait->Param)
        return false;
    std::vector<int64_t> bossIds;
    for (const Handle<Character>& boss : BossesOf(m_Owner)) {
        const Ptr<EnemyParameter> parameter =
            boss && boss->Parameter() ? boss->Parameter()->EnemyParameter.Pin() : nullptr;
        // Bosses without an enemy model have no id to compare and are left out.
        if (parameter && parameter->EnemyUnitModel)
            bossIds.push_back(parameter->EnemyUnitModel->EnemyId);
    }
    const WireArray<int64_t>& targets = wait->Param->EnemyIds;
    const bool isTarget =
        std::ranges::any_of(bossIds, [&](int64_t id) { return std::ranges::find(targets, id) != targets.end(); });
    if (!isTarget)
        return false;
    // With a Count of 3 and 3 defeats, remaining is 0 and the result is true. With 2 defeats it is
    // 1, and one of these bosses must still be in the remaining targets. With 1 defeat it is 2, so
    // the result is false and the defeat scene plays.
    const int remaining = wait->Param->Count - wait->DefeatEnemyCount;
    return remaining == 0 ||
           (remaining == 1 && std::ranges::any_of(bossIds, [&](int64_t id) { return wait->ContainsRemainTarget(id); }));
}

void FieldMidBossBattleSequence::PlayBgm() {
    SoundManager::ChangeFieldSoundState(BossMusic(m_Owner, States::Boss));
}

void FieldMidBossBattleSequence::StopBgm() {
    SoundManager::ChangeFieldSoundState(States::Explore);
}

// ---- Sudden boss ----

void SuddenBossBattleSequence::OnAnnihilation() {
    PlayDefeat(m_Owner, DefeatType::MidBoss);
}

} // namespace Velk
