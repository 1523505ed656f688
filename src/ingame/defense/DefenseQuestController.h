#pragma once

#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"

namespace Velk {

class DungeonStatusHolderGimmickInfo;
class EnemyGroupState;
class EnemyPopState;
class MapIconInfo;
class SoundHolder;
class UIDefenseQuest;
class UIInstance;

/// Runs a defence quest: wave after wave of enemy groups, each until its groups are dead or its time is up, while
/// the party guards the map's defended objects. The last wave's end wins the quest; losing the given number of
/// defended objects retires it. The quest manager makes, starts, pauses and releases it.
class DefenseQuestController final : public Object {
public:
    static constexpr float QUEST_START_WAIT_TIME = 1.0f;
    static constexpr int32_t START_WAVE_SE_ID = 3000045;

    /// Starts loading the wave-start sound on the quest event manager.
    DefenseQuestController(WireArray<Ptr<QuestEnemyWaveModel>> waves, int32_t failBrokenCount);
    ~DefenseQuestController() override;

    /// Takes the defended objects, opens the HUD and, after a second, counts the first wave down.
    void Start();
    /// Freezes and thaws the wave time.
    void Pause();
    void Resume();
    /// Ends everything: listeners, icons, the defended objects and the HUD.
    void Release();

    /// The last wave has ended.
    Action<> onDefenseSuccess;

    int32_t CurrentWave() const { return m_CurrentWaveIndex + 1; }
    int32_t TotalWaveCount() const { return m_TotalWaveCount; }
    int32_t TotalWaveEnemyCount() const { return m_TotalWaveEnemyCount; }
    int32_t RemaingWaveEnemyCount() const { return m_TotalWaveEnemyCount - m_WaveEnemyDefeatCount; }
    float CurrentWaveTime() const { return m_CurrentWaveTime; }
    bool IsWaveTimeCountEnable() const { return m_IsWaveTimeCountEnable; }
    /// The value kept at a pause while paused, else what is left of the wave, never below 0.
    float WaveTimeRemainingTime() const;
    const std::vector<Ptr<DungeonStatusHolderGimmickInfo>>& StatusHolderGimmickInfos() const {
        return m_StatusHolderGimmickInfos;
    }
    /// Released, or never given waves.
    bool IsReleased() const { return m_CurrentWaveIndex < 0; }
    int32_t DefeatDefenseObjectCount() const { return m_DefeatDefenseObjectCount; }

    /// The HUD, set and cleared by the in-game scene.
    const Handle<UIDefenseQuest>& GetUIDefenseQuest() const { return m_UIDefenseQuest; }
    void SetUIDefenseQuest(Handle<UIDefenseQuest> hud) { m_UIDefenseQuest = std::move(hud); }
    const Ptr<UIInstance>& GetUIInstance() const { return m_UIInstance; }
    void SetUIInstance(Ptr<UIInstance> instance) { m_UIInstance = std::move(instance); }

    /// A defended object was destroyed; at the given count the quest is lost.
    void OnDefeatDefenseObject();

private:
    Routine LoadStartWaveSound();
    Routine StartDefense();
    void UpdateWaveInfo();
    void StartWave();
    void StartWaveTime();
    void StopWaveTime();
    void PopGroup(const Ptr<EnemyGroupState>& group);
    void OnHpEmptyEnemy(const Ptr<EnemyPopState>& slot);
    void OnDeadEnemyGroup(const Ptr<EnemyGroupState>& group);
    void OnTimerInterval();
    void EndWave();
    void NextWave();
    void ClearDefenseObjectIcons();
    void UnsubscribeEnemyEvents();

    int32_t m_DefenseFailureObjectCount = 0;
    int32_t m_DefeatDefenseObjectCount = 0;
    std::vector<Ptr<QuestEnemyWaveModel>> m_EnemyWaves;
    int32_t m_TotalWaveCount = 0;
    int32_t m_CurrentWaveIndex = 0;
    std::vector<Ptr<DungeonStatusHolderGimmickInfo>> m_StatusHolderGimmickInfos;
    Handle<UIDefenseQuest> m_UIDefenseQuest;
    Ptr<UIInstance> m_UIInstance;
    int32_t m_TotalWaveEnemyCount = 0;
    int32_t m_WaveEnemyDefeatCount = 0;
    float m_CurrentWaveTime = 0;
    bool m_IsWaveTimeCountEnable = false;
    float m_WaveTimeEndTime = 0;
    bool m_IsWaveTimePause = false;
    float m_WaveTimePauseTime = 0;
    float m_WaveTimePauseRemainingTime = 0;
    bool m_IsOnTimerInterval = false;
    Ptr<SoundHolder> m_SoundDataHolder;
    bool m_IsSoundLoaded = false;
    std::vector<Ptr<MapIconInfo>> m_DefenseObjectIcons;
    int32_t m_WaveEnemyGroupCount = 0;
    /// The wave's groups that wait for their pop trigger.
    std::vector<Ptr<EnemyGroupState>> m_EnemyGroupStateList;
    /// Defeats counted for each trigger group number.
    std::map<int32_t, int32_t> m_GroupEnemyDefeatCountMap;
    Subscription m_OnHpEmptyEnemy;
    Subscription m_OnDeadEnemyGroup;
    std::vector<Subscription> m_DefenseObjectDeaths;
    RoutineHandle m_StartRoutine;
};

} // namespace Velk
