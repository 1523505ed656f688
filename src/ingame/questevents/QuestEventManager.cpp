/*
 * Runs the event graph of a floor from setup to release. Setup copies the floor's models into one
 * list, starts the active ones and, unless the floor brings its own completing event, adds a wait
 * built from the stage's clear action. Starting a model runs it through at once when it is
 * immediate and queues it otherwise; the update step enters queued events and ticks the clock
 * while the map is ready and no pause runs. Completing an event exits it and starts its successor
 * by id, so a model must be listed before the event that leads to it completes.
 */
#include "ingame/questevents/QuestEventManager.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/quests/QuestModel.h"
#include "data/stages/QuestEventParams.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestLogRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "ingame/gimmicks/talk/TalkGimmicks.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventBase.h"
#include "ingame/questevents/QuestEventFactory.h"
#include "ingame/questevents/WaitEnemyDefeatQuestEvent.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {
namespace {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

/// Only the log calls of builds with logging use it.
[[maybe_unused]] Logging::LogContext& Log() {
    return VelkLog::System();
}

Ptr<QuestEventModel> MakeModel(uint64_t id, QuestEventType type, Ptr<Model> param, uint64_t next) {
    const auto model = Make<QuestEventModel>();
    model->QuestEventId = id;
    model->QuestEventType = type;
    model->NextQuestEventId = next;
    model->SetImmidateParam(std::move(param));
    return model;
}

/// The clear-action wait that the stage's clear action asks for on this floor, if any.
Ptr<Model> ClearActionParam(const QuestStageModel& stage, const QuestCurrentFloorModel& floor, QuestEventType& type) {
    const bool isLastFloor = stage.FloorCount == floor.Floor;
    const Ptr<QuestClearActionDetailModel>& detail = stage.ClearActionDetail;
    switch (stage.ClearAction) {
    case QuestClearAction::DefeatBoss: {
        if (!isLastFloor)
            return nullptr;
        Ptr<WaitEnemyDefeatQuestEventParamModel> param;
        // A dungeon floor keeps its enemy groups per installed part, so the parts are searched in
        // order and the first with a boss group wins; other floors hold one set of groups.
        if (stage.IsDungeon()) {
            for (const auto& installation : floor.DungeonPartInstallations) {
                if (installation &&
                    (param = QuestEventManager::GetBossDefeatQuestEventParam(installation->MapEnemyGroups)))
                    break;
            }
        } else {
            param = QuestEventManager::GetBossDefeatQuestEventParam(floor.MapEnemyGroups);
        }
        if (param && QuestManager::IsValid())
            QuestManager::I()->SetBossTalkCutIn();
        type = QuestEventType::WaitEnemyDefeat;
        return param;
    }
    case QuestClearAction::DefeatEnemies: {
        if (!isLastFloor)
            return nullptr;
        const auto param = Make<WaitEnemyDefeatQuestEventParamModel>();
        if (detail) {
            param->EnemyIds = detail->EnemyIds;
            param->Count = detail->EnemyCount;
        }
        param->IsWaitMerge = true;
        param->GroupId = 0;
        type = QuestEventType::WaitEnemyDefeat;
        return param;
    }
    // Not tied to the last floor as the defeat actions are, so a floor set up under this action
    // gets the wait whatever its number.
    case QuestClearAction::GatheringItems: {
        const auto param = Make<WaitCollectItemQuestEventParamModel>();
        if (detail)
            param->Items = detail->GeneralItems;
        type = QuestEventType::WaitCollectItem;
        return param;
    }
    case QuestClearAction::Defense: {
        const Ptr<QuestOtherDataModel> other = QuestManager::IsValid() ? QuestManager::I()->QuestOtherData() : nullptr;
        if (!other || other->DefenseQuestTalks.empty())
            return nullptr;
        type = QuestEventType::WaitDefenseSuccess;
        return Make<WaitDefenseSuccessQuestEventParamModel>();
    }
    default:
        return nullptr;
    }
}

} // namespace

VELK_REGISTER(QuestEventManager) {
    VELK_FIELDS(m_SphereCheckPointTemplate, m_BoxCheckPointTemplate);
}

Handle<CheckPoint> QuestEventManager::CreateCheckPoint(GimmickCollisionType collisionType, std::string episodeName,
                                                       Func<Routine()> onAfterEpisode, Func<bool()> onLoadComplete,
                                                       int32_t startTransType, int32_t endTransType, Vector3 position,
                                                       Vector3 rotation, Vector3 colliderCenter, Vector3 colliderSize) {
    const bool isSphere =
        collisionType == GimmickCollisionType::Sphere || collisionType == GimmickCollisionType::ShineCylinder;
    const Ptr<SceneObject>& checkPointTemplate = isSphere ? m_SphereCheckPointTemplate : m_BoxCheckPointTemplate;
    if (!checkPointTemplate) {
        VELK_LOG_ERROR(Log(), "There is no check point template for collision type {0}", collisionType);
        return nullptr;
    }
    const Handle<SceneObject> object = Instantiate(checkPointTemplate.Get(), GetTransform());
    const Handle<CheckPoint> checkPoint = object ? object->GetComponent<CheckPoint>() : nullptr;
    if (!checkPoint)
        return nullptr;
    checkPoint->SetCollider(object->GetComponent<Engine::Collider>());
    checkPoint->Setup(position, rotation, collisionType, colliderCenter, colliderSize, std::move(episodeName),
                      std::move(onAfterEpisode), std::move(onLoadComplete),
                      static_cast<EpisodeTransitionType>(startTransType),
                      static_cast<EpisodeTransitionType>(endTransType));
    if (MapManager::IsValid())
        MapManager::I()->AddGimmickRoot(object);
    return checkPoint;
}

void QuestEventManager::SetupQuestEvent(const Ptr<QuestStageModel>& stage, const Ptr<QuestCurrentFloorModel>& floor) {
    ReleaseQuestEvent();
    bool hasOwnComplete = false;
    if (stage && floor)
        SetupFloorEvents(*stage, *floor, hasOwnComplete);
    if (stage && floor && !hasOwnComplete)
        SetupClearActionEvent(*stage, *floor);
    // Switched on last: timers that immediate events ask for during setup are pending until here
    // and count from this one moment.
    m_Clock.SwitchOn();
}

void QuestEventManager::SetupFloorEvents(const QuestStageModel& stage, const QuestCurrentFloorModel& floor,
                                         bool& hasOwnComplete) {
    if (!floor.QuestEventDataSet)
        return;
    const auto& events = floor.QuestEventDataSet->QuestEvents;
    // The whole list is filled before anything starts, because StartEvent looks successors up in
    // it by id; an immediate event may lead to a model that stands later in the data.
    for (const auto& model : events) {
        if (model)
            m_QuestEventList.push_back(model);
    }
    // The list is copied, since an event started here may start others.
    const std::vector<Ptr<QuestEventModel>> models = m_QuestEventList;
    for (const auto& model : models) {
        if (stage.ClearAction == QuestClearAction::ReachDestination &&
            model->QuestEventType == QuestEventType::TalkCheckPoint && !m_ReachDestinationPostion) {
            const auto talk = QuestEventOf<TalkCheckPointQuestEventParamModel>(model).Param;
            if (talk->QuestEpisodeId == 0)
                m_ReachDestinationPostion = talk->Pos;
        }
        // A completing event that waits for a predecessor shows that the floor's graph ends the
        // quest itself, so no clear-action wait is added beside it.
        if (model->IsActive)
            NextEvent(model);
        else if (model->QuestEventType == QuestEventType::QuestComplete)
            hasOwnComplete = true;
    }
}

void QuestEventManager::SetupClearActionEvent(const QuestStageModel& stage, const QuestCurrentFloorModel& floor) {
    QuestEventType type{};
    const Ptr<Model> param = ClearActionParam(stage, floor, type);
    if (!param)
        return;
    // The wait leads to the completing model by id. Both ids must differ from those in the floor's
    // data, since a lookup takes the first match in the list.
    const auto clearAction = MakeModel(CLEAR_ACTION_QUESTEVENT_ID, type, param, CLEAR_ACTION_COMPLETE_QUESTEVENT_ID);
    m_QuestEventList.push_back(clearAction);
    // An event that is not immediate is merely queued here, so the completing model added next is
    // in the list before the wait is entered.
    NextEvent(clearAction);
    m_QuestEventList.push_back(MakeModel(CLEAR_ACTION_COMPLETE_QUESTEVENT_ID, QuestEventType::QuestComplete,
                                         Make<QuestCompleteQuestEventParamModel>(), 0));
}

void QuestEventManager::ReleaseQuestEvent() {
    m_QuestEventList.clear();
    m_NextEventQueue.clear();
    // The list is emptied before the exits, so an OnExit that changes it cannot disturb the loop.
    // A StartEvent made from there finds no model and reserves an id, which is cleared below.
    const std::vector<Ptr<QuestEventBase>> current = std::exchange(m_CurrentEventList, {});
    for (const auto& questEvent : current)
        questEvent->OnExit();
    m_CurrentEventList.clear();
    m_ReservedQuestEventIdList.clear();
    m_ReachDestinationPostion.reset();
    // Comes after the exits: with the clock still on, a timer that an OnExit adds joins the
    // running list and is dropped here, instead of staying pending for the next floor.
    m_Clock.SwitchOff();
}

void QuestEventManager::StartEvent(uint64_t questEventId) {
    const auto found = std::ranges::find(m_QuestEventList, questEventId, &QuestEventModel::QuestEventId);
    if (found == m_QuestEventList.end()) {
        m_ReservedQuestEventIdList.push_back(questEventId);
        return;
    }
    NextEvent(*found);
}

void QuestEventManager::NextEvent(const Ptr<QuestEventModel>& model) {
    const Ptr<QuestEventBase> questEvent = QuestEventFactory::CreateEvent(model);
    if (!questEvent)
        return;
    if (!questEvent->IsImmediateEvent()) {
        m_NextEventQueue.push_back(questEvent);
        return;
    }
    // Immediate events recurse through CompleteEvent and StartEvent, so the ids being run are kept
    // as a stack. With 1 leading to 2 and 2 back to 1, the stack holds 1 and 2 when 1 comes up
    // again, and that start is refused. A loop through a queued event is allowed, as queueing ends
    // the recursion.
    if (Contains(m_ImmediateChain, model->QuestEventId)) {
        VELK_LOG_ERROR(Log(), "Quest event {0} starts itself again within its own chain; the chain stops there",
                       model->QuestEventId);
        return;
    }
    m_ImmediateChain.push_back(model->QuestEventId);
    try {
        questEvent->OnEnter();
        CompleteEvent(questEvent);
    } catch (...) {
        // The id must come off on an exception too, or later starts of this event would be refused
        // as a loop.
        m_ImmediateChain.pop_back();
        throw;
    }
    m_ImmediateChain.pop_back();
}

void QuestEventManager::CompleteEvent(const Ptr<QuestEventBase>& questEvent) {
    questEvent->OnExit();
    std::erase(m_CurrentEventList, questEvent);
    if (const uint64_t next = questEvent->Model()->NextQuestEventId; next != 0)
        StartEvent(next);
}

std::optional<QuestEventType> QuestEventManager::GetNextQuestEventType(const QuestEventBase& questEvent) const {
    const uint64_t next = questEvent.Model()->NextQuestEventId;
    const auto found = std::ranges::find(m_QuestEventList, next, &QuestEventModel::QuestEventId);
    if (found == m_QuestEventList.end())
        return std::nullopt;
    return (*found)->QuestEventType;
}

Ptr<QuestEventBase> QuestEventManager::GetClearActionQuest() const {
    const auto isClearAction = [](const Ptr<QuestEventBase>& each) {
        return each->Model()->QuestEventId == CLEAR_ACTION_QUESTEVENT_ID;
    };
    if (const auto found = std::ranges::find_if(m_CurrentEventList, isClearAction); found != m_CurrentEventList.end())
        return *found;
    // Between setup and the first update step the wait is still in the queue, so both lists are
    // searched.
    if (const auto found = std::ranges::find_if(m_NextEventQueue, isClearAction); found != m_NextEventQueue.end())
        return *found;
    return nullptr;
}

bool QuestEventManager::IsNotBreakBoss(const WireArray<Ptr<QuestBossLogModel>>& logs) const {
    const Ptr<QuestStageModel> stage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    if (logs.IsAbsent() || !stage || stage->ClearAction != QuestClearAction::DefeatBoss)
        return false;
    const auto found = std::ranges::find_if(m_CurrentEventList, [](const Ptr<QuestEventBase>& each) {
        return each->Model()->QuestEventId == CLEAR_ACTION_QUESTEVENT_ID;
    });
    const auto wait = found != m_CurrentEventList.end() ? found->As<WaitEnemyDefeatQuestEvent>() : nullptr;
    if (!wait || !EnemyManager::IsValid())
        return false;
    std::vector<Ptr<QuestBossLogModel>> remaining(logs.begin(), logs.end());
    int breaks = 0;
    bool isMatched = false;
    for (const Handle<Character>& enemy : EnemyManager::I()->GetGroupEnemyList(wait->Param->GroupId, 0)) {
        const Ptr<EnemyParameter> parameter = enemy ? enemy->Parameter().As<EnemyParameter>() : nullptr;
        if (!parameter || !parameter->EnemyUnitModel)
            continue;
        const int64_t enemyId = parameter->EnemyUnitModel->EnemyId;
        // Searched from the back, so the last log of an id is taken first. With breaks of 2 and
        // then 0 logged for one id, a single enemy takes the 0 and the result is true; two enemies
        // take both logs, sum to 2 and give false.
        const auto log = std::ranges::find_if(remaining.rbegin(), remaining.rend(),
                                              [&](const auto& each) { return each && each->EnemyId == enemyId; });
        if (log == remaining.rend())
            continue;
        breaks += (*log)->BreakCount;
        // `base()` points one past the element of a reverse iterator, so the iterator is advanced
        // first to erase the matched log itself.
        remaining.erase(std::next(log).base());
        isMatched = true;
    }
    // Without a single match the answer is false, so missing logs do not pass for a boss that was
    // not broken.
    return isMatched && breaks == 0;
}

Ptr<WaitEnemyDefeatQuestEventParamModel> QuestEventManager::GetBossDefeatQuestEventParam(
    const WireArray<Ptr<MapEnemyGroupModel>>& groups) {
    const auto boss = std::ranges::find_if(groups, [](const Ptr<MapEnemyGroupModel>& group) {
        return group && group->Behavior == EnemyGroupBehavior::Boss;
    });
    if (boss == groups.end())
        return nullptr;
    // Each unit counts with its `PopCount`: a point with 1 and a point with 2 and 1 give 4. The
    // group's `No` goes along, by which IsNotBreakBoss later lists the group's enemies.
    int32_t count = 0;
    for (const auto& point : (*boss)->MapEnemyPopPoints) {
        for (const auto& unit : point->EnemyUnits)
            count += unit->PopCount;
    }
    const auto param = Make<WaitEnemyDefeatQuestEventParamModel>();
    param->GroupId = (*boss)->No;
    param->Count = count;
    param->IsWaitMerge = true;
    return param;
}

// The delay is that of an event timer: it counts game time, is put off by a pause and ends on a
// tick of the clock. Asked for before the clock is on, it counts from SwitchOn.
Routine QuestEventManager::WaitForTime(float seconds) {
    // Stopping the routine early leaves the timer, which then only clears the abandoned flag.
    struct Flag final : Object {
        bool isWaiting = true;
    };
    const auto flag = Make<Flag>();
    AddEventTimer(seconds, {flag, [flag = flag.Get()] { flag->isWaiting = false; }});
    co_await Engine::WaitUntil([flag] { return !flag->isWaiting; });
}

bool QuestEventManager::IsMapReady() {
    return MapManager::IsValid() && MapManager::I()->Initialized();
}

void QuestEventManager::EnterQueuedEvents() {
    // The queue is looked at afresh on each pass, so events that an OnEnter queues are entered
    // within the same step.
    while (!m_NextEventQueue.empty()) {
        const Ptr<QuestEventBase> questEvent = m_NextEventQueue.front();
        m_NextEventQueue.pop_front();
        // Listed before OnEnter, because an event may complete inside it: CompleteEvent must then
        // find it here to remove it, or a finished event would stay current.
        m_CurrentEventList.push_back(questEvent);
        questEvent->OnEnter();
    }
}

void QuestEventManager::UpdateStep() {
    // Ahead of the checks, because server-clock timers also run during a pause, before the map is
    // ready and while the clock is off.
    m_Clock.FireServerTimeTimers();
    if (m_Clock.IsPauseEvent() || !IsMapReady() || !m_Clock.IsSwitchedOn())
        return;
    EnterQueuedEvents();
    m_Clock.Tick(Engine::Clock::UnscaledDeltaTime());
}

// ReleaseQuestEvent is not called here, so no OnExit runs; the running timers lose their callbacks
// and the clock goes off.
void QuestEventManager::OnRelease() {
    m_Clock.DropCallbacks();
}

} // namespace Velk
