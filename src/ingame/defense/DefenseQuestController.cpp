/*
 * Runs a defence quest as a series of timed enemy waves, up to its success or failure. Start
 * collects the defended objects, subscribes to their deaths and to the enemy events, and asks the
 * scene to open the UI; a countdown then leads to StartWave. UpdateWaveInfo has to run before
 * StartWave, which relies on the wave time it sets. EndWave is reached when the last group dies or
 * the time runs out, and both count as a wave survived. After the last wave the success event
 * fires and Release clears the state, while too many lost objects dispatch the failure event.
 */
#include "ingame/defense/DefenseQuestController.h"

#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/defense/UIDefenseQuest.h"
#include "ingame/dungeon/DungeonStatusHolderGimmickInfo.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MapIconInfo.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/statuswindows/UIStatusWindowManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

// Null while there is no map manager, so callers test the result.
Ptr<GimmickController> Gimmicks() {
    return MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
}

// Without a scene manager the event is dropped, not queued.
void DispatchScene(const Value& eventValue, const Value& param = {}) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(eventValue, param);
}

/// Takes the first occurrence of the number out of the list.
bool TakeGroupNo(std::vector<int32_t>& groupNos, int32_t groupNo) {
    // Erasing one occurrence per match lets a number listed twice stand for two groups.
    const auto found = std::ranges::find(groupNos, groupNo);
    if (found == groupNos.end())
        return false;
    groupNos.erase(found);
    return true;
}

// The wave's end, pause and remaining time must all be read from this one clock, or their
// differences would be wrong.
float GameTime() {
    return QuestEventClock::GameTime();
}

} // namespace

// Loading the sound starts here, ahead of Start, so that it may be finished by the time
// StartDefense waits for it.
DefenseQuestController::DefenseQuestController(WireArray<Ptr<QuestEnemyWaveModel>> waves, int32_t failBrokenCount)
    : m_DefenseFailureObjectCount(failBrokenCount), m_EnemyWaves(std::move(waves)),
      m_TotalWaveCount(static_cast<int32_t>(m_EnemyWaves.size())) {
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->StartRoutine(LoadStartWaveSound());
}

DefenseQuestController::~DefenseQuestController() = default;

Routine DefenseQuestController::LoadStartWaveSound() {
    if (SoundManager::IsValid())
        co_await SoundManager::I()->PreloadSoundData(
            SoundDef::TYPE::SE, START_WAVE_SE_ID, true,
            {this,
             [this](const Ptr<Sound::SoundData>&, const Ptr<SoundHolder>& holder) { m_SoundDataHolder = holder; }});
    // A sound that fails to load does not hold the defence back.
    m_IsSoundLoaded = true;
}

// Starting

void DefenseQuestController::Start() {
    m_DefeatDefenseObjectCount = 0;
    m_CurrentWaveIndex = 0;
    if (const Ptr<GimmickController> gimmicks = Gimmicks()) {
        m_StatusHolderGimmickInfos = gimmicks->GetStatusHolderGimmickInfo();
        for (const Handle<StatusHolderGimmickSetting>& setting : gimmicks->StatusHolderGimmickList()) {
            if (!setting)
                continue;
            // Each object counts once: the listener goes with its first call.
            auto counted = std::make_shared<bool>(false);
            // The flag is shared by all copies of the lambda, so a further onDied of the same
            // object returns without counting again.
            m_DefenseObjectDeaths.push_back(setting->onDied.Subscribe(this, [this, counted] {
                if (std::exchange(*counted, true))
                    return;
                OnDefeatDefenseObject();
            }));
        }
    }
    if (UIManager::IsValid() && UIManager::I()->MiniMap)
        for (const Ptr<DungeonStatusHolderGimmickInfo>& info : m_StatusHolderGimmickInfos)
            m_DefenseObjectIcons.push_back(UIManager::I()->MiniMap->AddStaticIcon(
                "DefenseObject", MapIconType::DefenseObject, info->Position, true));
    // This needs to come before the first countdown, because StartWave takes the wave time from
    // here.
    UpdateWaveInfo();
    if (EnemyManager::IsValid()) {
        m_OnHpEmptyEnemy = EnemyManager::I()->onHpEmptyEnemy.Subscribe(this, &DefenseQuestController::OnHpEmptyEnemy);
        m_OnDeadEnemyGroup =
            EnemyManager::I()->onDeadEnemyGroup.Subscribe(this, &DefenseQuestController::OnDeadEnemyGroup);
    }
    DispatchScene(InGameScene::Event::OpenDefenseQuestUI, Ptr<DefenseQuestController>(this));
    UIStatusWindowManager::SetEnableGimmickStatus(true);
    if (QuestEventManager::IsValid())
        m_StartRoutine = QuestEventManager::I()->StartRoutine(StartDefense());
}

Routine DefenseQuestController::StartDefense() {
    co_await QuestEventManager::I()->WaitForTime(QUEST_START_WAIT_TIME);
    // Polls once per frame until the UI is attached and the sound load has ended. The flag is also
    // set when there is no sound manager, so that case does not block the quest.
    while (!m_UIDefenseQuest || !m_IsSoundLoaded)
        co_await NextFrame();
    m_UIDefenseQuest->StartCountDown({this, [this] { StartWave(); }}, true);
    // The routine is about to end, so its handle is dropped and Release has nothing left to stop.
    m_StartRoutine = {};
}

void DefenseQuestController::UpdateWaveInfo() {
    // With an index out of range or an empty wave entry, the previous time and counts stay in
    // place.
    if (m_CurrentWaveIndex < 0 || m_CurrentWaveIndex >= static_cast<int32_t>(m_EnemyWaves.size()) ||
        !m_EnemyWaves[m_CurrentWaveIndex])
        return;
    const QuestEnemyWaveModel& wave = *m_EnemyWaves[m_CurrentWaveIndex];
    m_CurrentWaveTime = static_cast<float>(wave.Time);
    std::vector<int32_t> groupNos(wave.EnemyGroupNos.begin(), wave.EnemyGroupNos.end());
    int32_t total = 0;
    if (EnemyManager::IsValid())
        for (const Ptr<EnemyGroupState>& group : EnemyManager::I()->EnemyGroupStateList()) {
            if (groupNos.empty())
                break;
            // Each match uses up one listed number. For the list 3, 5 and groups 3, 4, 5 with 4, 6
            // and 2 enemies, the total is 4 + 2 = 6, and the walk stops once the list is empty.
            if (group && group->EnemyGroupModel && TakeGroupNo(groupNos, group->EnemyGroupModel->No))
                total += group->GetEnemyCount();
        }
    m_TotalWaveEnemyCount = total;
    m_WaveEnemyDefeatCount = 0;
}

// A wave

void DefenseQuestController::StartWave() {
    StartWaveTime();
    // Groups still waiting from the last wave, and their defeat counts, must not trigger pops in
    // this one.
    m_EnemyGroupStateList.clear();
    m_GroupEnemyDefeatCountMap.clear();
    if (m_CurrentWaveIndex < 0 || m_CurrentWaveIndex >= static_cast<int32_t>(m_EnemyWaves.size()) ||
        !m_EnemyWaves[m_CurrentWaveIndex])
        return;
    const QuestEnemyWaveModel& wave = *m_EnemyWaves[m_CurrentWaveIndex];
    std::vector<int32_t> groupNos(wave.EnemyGroupNos.begin(), wave.EnemyGroupNos.end());
    // Taken before the matching below uses up the list; OnDeadEnemyGroup counts it down to find
    // the end of the wave.
    m_WaveEnemyGroupCount = static_cast<int32_t>(groupNos.size());
    if (!EnemyManager::IsValid())
        return;
    // A pop may change the manager's list; the walk goes over a copy.
    const std::vector<Ptr<EnemyGroupState>> groups = EnemyManager::I()->EnemyGroupStateList();
    for (const Ptr<EnemyGroupState>& group : groups) {
        if (groupNos.empty())
            break;
        if (!group || !group->EnemyGroupModel || !TakeGroupNo(groupNos, group->EnemyGroupModel->No))
            continue;
        // Default groups appear at once, or after their PopTime. The others wait in the list until
        // a defeat in OnHpEmptyEnemy or OnDeadEnemyGroup triggers them.
        if (group->EnemyGroupModel->PopType == EnemyGroupPopType::Default)
            PopGroup(group);
        else
            m_EnemyGroupStateList.push_back(group);
    }
}

void DefenseQuestController::StartWaveTime() {
    // A second call while the time is running would move the end time, so it is ignored.
    if (m_IsWaveTimeCountEnable)
        return;
    m_IsWaveTimeCountEnable = true;
    m_WaveTimeEndTime = GameTime() + m_CurrentWaveTime;
    // The separate flag keeps the listener from being added twice, and tells StopWaveTime whether
    // there is one to remove.
    if (!m_IsOnTimerInterval && QuestEventManager::IsValid()) {
        QuestEventManager::I()->onTimerInterval().Add(this, &DefenseQuestController::OnTimerInterval);
        m_IsOnTimerInterval = true;
    }
}

void DefenseQuestController::StopWaveTime() {
    if (m_IsOnTimerInterval && QuestEventManager::IsValid())
        QuestEventManager::I()->onTimerInterval().Remove(this, &DefenseQuestController::OnTimerInterval);
    m_IsOnTimerInterval = false;
    m_IsWaveTimePause = false;
    m_IsWaveTimeCountEnable = false;
}

float DefenseQuestController::WaveTimeRemainingTime() const {
    if (m_IsWaveTimePause)
        return m_WaveTimePauseRemainingTime;
    // The clamp gives exactly 0 once the end has passed, which the equality test in
    // OnTimerInterval relies on.
    return std::max(m_WaveTimeEndTime - GameTime(), 0.0f);
}

void DefenseQuestController::PopGroup(const Ptr<EnemyGroupState>& group) {
    // A positive PopTime delays the pop through an event timer; otherwise, or without an event
    // manager, the group pops immediately.
    if (group->EnemyGroupModel->PopTime > 0 && QuestEventManager::IsValid()) {
        QuestEventManager::I()->AddEventTimer(group->EnemyGroupModel->PopTime,
                                              {group, [group] { group->OnManualPop(); }});
        return;
    }
    if (EnemyManager::IsValid())
        EnemyManager::I()->ManualPop(group, false);
}

void DefenseQuestController::OnHpEmptyEnemy(const Ptr<EnemyPopState>& slot) {
    ++m_WaveEnemyDefeatCount;
    if (m_UIDefenseQuest)
        m_UIDefenseQuest->UpdateEnemyCount();
    const Ptr<EnemyUnitModel> unit = slot ? slot->EnemyUnitModel() : nullptr;
    const int32_t defeatedGroupNo = unit ? unit->GroupNo : 0;
    // Walking backwards means that an erase shifts only entries that were already visited.
    for (std::size_t index = m_EnemyGroupStateList.size(); index-- > 0;) {
        // This copy keeps the group, and the model referenced below, alive after its list entry is
        // erased.
        const Ptr<EnemyGroupState> group = m_EnemyGroupStateList[index];
        const MapEnemyGroupModel& model = *group->EnemyGroupModel;
        // This type counts defeats over the whole wave, whichever group the enemy belonged to.
        if (model.PopType == EnemyGroupPopType::RoomDefeatCount) {
            if (m_WaveEnemyDefeatCount >= model.DefeatCount) {
                m_EnemyGroupStateList.erase(m_EnemyGroupStateList.begin() + static_cast<std::ptrdiff_t>(index));
                PopGroup(group);
            }
        } else if (model.PopType == EnemyGroupPopType::OtherDefeatCount && model.PopTriggerNo == defeatedGroupNo) {
            const auto counted = m_GroupEnemyDefeatCountMap.find(model.PopTriggerNo);
            // Suppose one group waits for group 7 with DefeatCount 3: the first two defeats in
            // group 7 store 1 and 2, and the third reaches 3, which takes the group off the list
            // and pops it.
            const int32_t defeats = counted == m_GroupEnemyDefeatCountMap.end() ? 1 : counted->second + 1;
            if (defeats < model.DefeatCount) {
                m_GroupEnemyDefeatCountMap[model.PopTriggerNo] = defeats;
            } else {
                m_EnemyGroupStateList.erase(m_EnemyGroupStateList.begin() + static_cast<std::ptrdiff_t>(index));
                PopGroup(group);
            }
        }
    }
}

void DefenseQuestController::OnDeadEnemyGroup(const Ptr<EnemyGroupState>& deadGroup) {
    // The old value is compared, so only the step from 1 to 0 ends the wave. With two groups left
    // the first death goes on below, and the second calls EndWave.
    if (m_WaveEnemyGroupCount-- == 1) {
        EndWave();
        return;
    }
    const int32_t deadNo = deadGroup && deadGroup->EnemyGroupModel ? deadGroup->EnemyGroupModel->No : 0;
    for (std::size_t index = m_EnemyGroupStateList.size(); index-- > 0;) {
        const Ptr<EnemyGroupState> group = m_EnemyGroupStateList[index];
        // This type waits for the whole trigger group to die, while OtherDefeatCount needs only a
        // number of its enemies.
        if (group->EnemyGroupModel->PopType == EnemyGroupPopType::OtherDefeat &&
            group->EnemyGroupModel->PopTriggerNo == deadNo) {
            m_EnemyGroupStateList.erase(m_EnemyGroupStateList.begin() + static_cast<std::ptrdiff_t>(index));
            PopGroup(group);
        }
    }
}

void DefenseQuestController::OnTimerInterval() {
    if (m_UIDefenseQuest)
        m_UIDefenseQuest->UpdateRemainingTime();
    // Running out of time is not a failure: the wave ends just as if its last group had died.
    if (WaveTimeRemainingTime() == 0)
        EndWave();
}

void DefenseQuestController::EndWave() {
    // Clears the field first, since enemies may be left when the time has run out.
    if (EnemyManager::IsValid())
        EnemyManager::I()->VanishAll(true, false);
    ++m_CurrentWaveIndex;
    if (m_CurrentWaveIndex == m_TotalWaveCount) {
        // Listeners are told before Release, so they still see the wave data that it clears.
        onDefenseSuccess();
        Release();
        return;
    }
    // The time must not run on during the clear display and the next countdown; StartWaveTime sets
    // a new end afterwards.
    StopWaveTime();
    if (m_UIDefenseQuest)
        m_UIDefenseQuest->ClearWave({this, [this] { NextWave(); }});
    else
        NextWave();
}

void DefenseQuestController::NextWave() {
    // The new wave's time and counts have to be set before the UI is refreshed and the countdown
    // begins.
    UpdateWaveInfo();
    if (!m_UIDefenseQuest)
        return;
    m_UIDefenseQuest->UpdateWaveInfo();
    m_UIDefenseQuest->StartCountDown({this, [this] { StartWave(); }}, false);
}

// The defended objects

void DefenseQuestController::OnDefeatDefenseObject() {
    ++m_DefeatDefenseObjectCount;
    // The inequality makes the failure fire once. With a limit of 2, the first loss returns, the
    // second stops the time and dispatches, and a third returns again.
    if (m_DefeatDefenseObjectCount != m_DefenseFailureObjectCount)
        return;
    StopWaveTime();
    DispatchScene(InGameScene::Event::DefenseFailureRetire);
}

// Pause and release

void DefenseQuestController::Pause() {
    if (!m_IsWaveTimeCountEnable || m_IsWaveTimePause)
        return;
    // The remaining time has to be read before the flag is set, because WaveTimeRemainingTime
    // returns this stored value while paused.
    m_WaveTimePauseRemainingTime = WaveTimeRemainingTime();
    m_WaveTimePauseTime = GameTime();
    m_IsWaveTimePause = true;
}

void DefenseQuestController::Resume() {
    if (!m_IsWaveTimeCountEnable || !m_IsWaveTimePause)
        return;
    m_IsWaveTimePause = false;
    // Moves the end by the length of the pause. With the end at 100, a pause at 40 and a resume at
    // 55, the end becomes 115 and 60 seconds remain, as before the pause.
    m_WaveTimeEndTime += GameTime() - m_WaveTimePauseTime;
}

void DefenseQuestController::ClearDefenseObjectIcons() {
    for (const Ptr<MapIconInfo>& icon : m_DefenseObjectIcons)
        if (icon)
            icon->Clear();
    m_DefenseObjectIcons.clear();
}

void DefenseQuestController::UnsubscribeEnemyEvents() {
    m_OnHpEmptyEnemy.Dispose();
    m_OnDeadEnemyGroup.Dispose();
}

void DefenseQuestController::Release() {
    // The exchange empties the member first, so the same holder is not released twice.
    if (const Ptr<SoundHolder> holder = std::exchange(m_SoundDataHolder, nullptr))
        holder->Release();
    ClearDefenseObjectIcons();
    // A StartDefense that is still waiting must not begin a countdown after the release.
    std::exchange(m_StartRoutine, {}).Stop();
    UIStatusWindowManager::SetEnableGimmickStatus(false);
    m_EnemyWaves.clear();
    // An index of -1 fails the range checks in UpdateWaveInfo and StartWave, so neither reads a
    // wave from here on.
    m_CurrentWaveIndex = -1;
    m_DefenseObjectDeaths.clear();
    // The gimmicks are released only if Start collected some, and clearing the list keeps a later
    // Release from doing it again.
    if (!m_StatusHolderGimmickInfos.empty()) {
        m_StatusHolderGimmickInfos.clear();
        if (const Ptr<GimmickController> gimmicks = Gimmicks())
            gimmicks->ReleaseStatusHolderGimmicks();
    }
    StopWaveTime();
    m_EnemyGroupStateList.clear();
    UnsubscribeEnemyEvents();
    if (m_UIInstance)
        DispatchScene(InGameScene::Event::CloseDefenseQuestUI, Ptr<DefenseQuestController>(this));
}

} // namespace Velk
