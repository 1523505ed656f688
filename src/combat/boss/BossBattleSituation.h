#pragma once

#include "combat/boss/BattleSituation.h"
#include "combat/boss/BossBattle.h"
#include "combat/boss/BossBattleSequences.h"
#include "data/maps/MapEnums.h"
#include "ingame/boss/UIBossDefeatController.h"
#include "ingame/boss/UIBossEncountController.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

class Battle;
class Character;
class EnemyParameter;
class FollowCameraParameterSetting;
class ISituationCondition;
class LockOnTargetingSelector;

/// Actions that run at once, or wait while the queue is paused and then run in order.
class PausableActions final {
public:
    void Run(Action<> action);
    void Pause() { m_IsPaused = true; }
    /// Runs what waited.
    void Resume();
    bool IsPaused() const { return m_IsPaused; }

private:
    bool m_IsPaused = false;
    std::vector<Action<>> m_Waiting;
};

/// One running boss fight: its bosses (one `Battle` each, the living one of the lowest pop point first), its state,
/// its encounter and defeat directions, the fog that hides the bosses until then, the pending rule and the sequence
/// that plays music, camera and input locks.
class BossBattleSituation : public BattleSituation {
public:
    static constexpr std::string_view DEFAULT_BOSS_CAMERA_SETTING = "BossCamera/Battle_DefaultBoss";
    static constexpr const char* FOG_EFFECT_NAME = "efs_appearance_boss_loop";

    explicit BossBattleSituation(Weak<IBossBattleBgmHandler> bgmHandler = nullptr);
    ~BossBattleSituation() override;

    void UpdateSituation(Situation situation) override;
    BattleSequence& GetBattleSequence() override;

    // ---- Bosses ----

    void AddBattleEnemies(const std::vector<Handle<Character>>& characters);
    /// False when the character joined already.
    bool AddBattleEnemy(const Handle<Character>& character);
    void RemoveEnemy(const Handle<Character>& character);
    /// The dungeon boss music then fades over that time.
    void RemoveBattleEvenmy(const Handle<Character>& character, float musicFadeSeconds);
    bool HasCharacter(const Handle<Character>& character) const;
    /// Whether the parameter's pop point belongs to the group of some boss of the fight.
    bool ContainsSameGroupBoss(const Ptr<EnemyParameter>& parameter) const;
    /// Every boss of the fight in list order, finished ones too.
    std::vector<Handle<Character>> GetBattleBoss() const;
    std::vector<Handle<Character>> BattleBosses() const { return GetBattleBoss(); }
    /// The boss that the camera and the lock-on follow; none when the fight has none.
    Handle<Character> PeekBossCharacter() const;
    Handle<Character> LeadingBoss() const { return PeekBossCharacter(); }
    bool HasActiveBattle() const { return !m_BattleList.empty(); }
    bool IsWaveBoss() const;
    bool IsWaveBossBattle() const { return IsWaveBoss(); }
    bool IsDungeon() const;
    bool ActiveMidBossBattle() const;
    const std::vector<Ptr<Battle>>& Battles() const { return m_BattleList; }

    // ---- The fight ----

    void Encount(bool force, bool hideUI);
    void Encount(BossBattle::EncountDirectionType type, bool force, bool hideUI);
    /// Every battle's pending rule; every frame from the controller.
    void OnUpdate();
    /// Follows the lock-on of the new unit's player character for the pending rule.
    void OnChangePlayerUnit(const Handle<Character>& player);
    void OnUpdateSituationCondition(const ISituationCondition& condition);
    void PlayBossDefeatScene(UIBossDefeatController::AnimationType type);
    void EscapeAllEnemy();
    /// Ends the fight without its defeat direction, as a map or quest reset does.
    void ResetAllBattle();

    // ---- Fog ----

    void CreateEnemyFog(const std::vector<Vector3>& positions, Action<> onLoaded, const Handle<Transform>& parent);
    void StopFog();
    void ReleaseFog();

    Ptr<IBossBattleBgmHandler> BgmHander() const { return m_BgmHandler.Pin(); }
    void SetBgmHander(Weak<IBossBattleBgmHandler> handler) { m_BgmHandler = std::move(handler); }
    const Ptr<FollowCameraParameterSetting>& CameraSetting() const { return m_CameraSetting; }

    // ---- Events ----

    Action<> OnFinishBossDefeatPerformance;
    /// A handler added while the fight is active is called at once.
    void AddOnFinishEncountDirection(const Action<const BossBattleSituation*>& handler);
    void RemoveOnFinishEncountDirection(const Action<const BossBattleSituation*>& handler);
    Action<> OnStartEncountDirection;
    /// A handler added is called at once for every boss of the fight.
    void AddOnAddBoss(const Action<Handle<Character>>& handler);
    Action<Handle<Character>> OnRemoveBoss;
    Action<> OnDispose;

private:
    Ptr<Battle> CreateBattle(const Handle<Character>& character);
    void SortBattles();
    void OnDiedBoss();
    void OnPendingChange(bool pending);
    void PendingCheck();
    void OnEncountBoss(const std::vector<Handle<Character>>& targets);
    void OnEncountDirectionEnd();
    void CreateEncountDirection(BossBattle::EncountDirectionType type, bool hideUI,
                                const std::vector<Handle<Character>>& targets,
                                const std::vector<Handle<Character>>& enemies, bool finishEndsEncounter);
    void OnCreatedEnemy(const Handle<Character>& enemy, bool waveRule);
    void RaiseRemoval(const Handle<Character>& character);
    void OnInActive();
    void OnAnnihilationStarted();
    void OnLockOnEnabled(const Handle<Character>& /*target*/) { PendingCheck(); }
    EnemyGroupBehavior SequenceBehaviour() const;
    Ptr<FollowCameraParameterSetting> CameraSettingFor(const std::vector<Handle<Character>>& bosses) const;

    Action<const BossBattleSituation*> m_OnFinishEncountDirection;
    Action<Handle<Character>> m_OnAddBoss;
    PausableActions m_BossDefeatController;
    UIBossEncountController m_BossEncountController;
    BossBattleSequence m_BossBattleSequence;
    MidBossBattleSequence m_MidBossBattleSequence;
    FieldBossBattleSequence m_FieldBossBattleSequence;
    FieldMidBossBattleSequence m_FieldMidBossBattleSequence;
    SuddenBossBattleSequence m_SuddenBossBattleSequence;
    std::vector<Ptr<Battle>> m_BattleList;
    std::set<int32_t> UniqueIdList;
    Ptr<LockOnTargetingSelector> m_LockonTargetingSelector;
    std::vector<Subscription> m_LockOnSubscriptions;
    std::vector<EffectLease> m_FogList;
    Weak<ISituationCondition> m_SituationCondition;
    Weak<IBossBattleBgmHandler> m_BgmHandler;
    Ptr<FollowCameraParameterSetting> m_CameraSetting;
    Subscription m_CreatedEnemySubscription;
    Subscription m_FogReleaseSubscription;
};

} // namespace Velk
