#pragma once

#include "combat/boss/BattleSituation.h"
#include "framework/core/Locker.h"

namespace Velk {

class BossBattleSituation;
class Character;
class FollowCameraParameterSetting;

/// A field boss sequence that asks for the boss music through the reference count.
class IBossBattleBgmRequester {
public:
    virtual ~IBossBattleBgmRequester() = default;
    virtual void PlayBgm() = 0;
    virtual void StopBgm() = 0;
};

/// Keeps the boss music playing while any requester holds it: the first one starts it, the last one stops it.
class IBossBattleBgmHandler {
public:
    virtual ~IBossBattleBgmHandler() = default;
    virtual void AddBgmRefCount(IBossBattleBgmRequester& requester) = 0;
    virtual void SubBgmRefCount(IBossBattleBgmRequester& requester) = 0;
};

namespace BattleSequences {
/// Whether some boss is a buddy boss.
bool IsBuddyBoss(const std::vector<Handle<Character>>& bosses);
} // namespace BattleSequences

/// The presentation steps of a boss fight, with the situation that owns them.
class BossSequenceBase : public BattleSequence {
public:
    void SetOwner(Weak<BossBattleSituation> owner) { m_Owner = std::move(owner); }

protected:
    Weak<BossBattleSituation> m_Owner;
};

/// A dungeon or shrine boss: boss music, the boss camera, input locked during the encounter, the defeat direction.
class BossBattleSequence final : public BossSequenceBase {
public:
    static constexpr float DEFAULT_BGM_FADE_TIME = 1.5f;

    void OnEncount() override;
    void OnBattleActive() override;
    void OnAnnihilation() override;
    void OnBattleFinish() override;
    void OnBattlePending() override;
    void SetBgmFadeTime(float seconds) { BgmFadeTime = seconds; }
    void SetCameraSetting(Ptr<FollowCameraParameterSetting> setting) { CameraSettings = std::move(setting); }

    float BgmFadeTime = DEFAULT_BGM_FADE_TIME;
    Ptr<FollowCameraParameterSetting> CameraSettings;

private:
    Ptr<LockHandle> m_InputLockHandler;
    bool m_IsCameraSettingAdded = false;
};

/// A dungeon or shrine mid-boss: as the boss, with mid-boss music.
class MidBossBattleSequence final : public BossSequenceBase {
public:
    void OnEncount() override;
    void OnBattleActive() override;
    void OnAnnihilation() override;
    void OnBattleFinish() override;
    void OnBattlePending() override;
    void SetCameraSetting(Ptr<FollowCameraParameterSetting> setting) { CameraSettings = std::move(setting); }

    Ptr<FollowCameraParameterSetting> CameraSettings;

private:
    Ptr<LockHandle> m_InputLockHandler;
    bool m_IsCameraSettingAdded = false;
};

/// A boss in the open: the boss music while it fights, then the defeat direction.
class FieldBossBattleSequence final : public BossSequenceBase, public IBossBattleBgmRequester {
public:
    void OnEncount() override;
    void OnAnnihilation() override;
    void OnBattleFinish() override;
    void OnBattlePending() override;
    void PlayBgm() override;
    void StopBgm() override;
};

/// A mid-boss in the open: ends without a defeat direction when it is the last target of the quest's defeat event.
class FieldMidBossBattleSequence final : public BossSequenceBase, public IBossBattleBgmRequester {
public:
    void OnEncount() override;
    void OnAnnihilation() override;
    void OnBattlePending() override;
    void PlayBgm() override;
    void StopBgm() override;

private:
    bool IsLastDefeatTarget() const;
};

/// Every other boss: only the defeat direction.
class SuddenBossBattleSequence final : public BossSequenceBase {
public:
    void OnAnnihilation() override;

    Ptr<FollowCameraParameterSetting> CameraSettings;
};

} // namespace Velk
