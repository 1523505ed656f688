/*
 * Makes or renews the AI data of enemies and companions and runs the frame work their groups
 * share. Initialize has to come first, since new data comes from its builder. Creating an enemy's
 * data finds its group, takes a blackboard from it and enters the data as a member. The group is
 * also listed here, and LateUpdate walks that list to deliver waiting orders before it extends the
 * player's trail. CacheClear empties the list, so a group is updated again only once a later enemy
 * brings it back.
 */
#include "actors/ai/director/AIDirector.h"

#include "actors/ai/AIBuilder.h"
#include "actors/ai/AIData.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/ai/routes/LinkedRouteInfo.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"

namespace Velk::AI {

AIDirector::AIDirector() = default;
AIDirector::~AIDirector() = default;

void AIDirector::Initialize() {
    // The builder marks the director as set up: a second call leaves the trail and the lists as
    // they are.
    if (m_Builder) {
        return;
    }
    m_Builder = Make<AIBuilder>();
    m_GroupAIList.reserve(32);
    m_AIDataCacheList.reserve(64);
    m_EnemyAIs.reserve(32);
    m_RouteInfo = Make<LinkedRouteInfo>(ROUTE_CAPACITY);
}

void AIDirector::Reset() {
    if (m_RouteInfo) {
        m_RouteInfo->Reset();
    }
}

Ptr<AIData> AIDirector::CreateEnemyAIData(const Handle<Character>& chara, const Ptr<VelkBehaviourTree>& behaviourTree,
                                          const Ptr<EnemyPopState>& enemyPopState, const Ptr<AIData>& released) {
    const Ptr<EnemyUnitModel> unit = enemyPopState->EnemyUnitModel();
    const bool isLeader = enemyPopState->IsLeader;
    // A summoned enemy belongs to the group of the first summoner up the chain that has a spawn point.
    Ptr<EnemyPopPointState> point;
    for (Ptr<EnemyPopState> slot = enemyPopState; slot && !point; slot = slot->SummonMaster()) {
        point = slot->EnemyUnitState ? slot->EnemyUnitState->PopPointState() : nullptr;
    }
    const Ptr<EnemyGroupState> groupState = point ? point->EnemyGroupState() : nullptr;
    const Ptr<GroupAI> group = groupState ? groupState->GroupAI : nullptr;
    // Members of one group arrive one by one, so it is listed once; a second entry would run its
    // LateUpdate twice a frame.
    if (group && std::ranges::find(m_GroupAIList, group) == m_GroupAIList.end()) {
        m_GroupAIList.push_back(group);
    }
    const Ptr<Blackboard> previous = released ? released->Blackboard : nullptr;
    const Ptr<Blackboard> blackboard = group ? group->CreateBlackboard(isLeader, previous) : Make<Blackboard>();
    const Ptr<EnemyModel> enemy = unit ? unit->Enemy() : nullptr;
    const int32_t aiId = enemy && enemy->EnemyAi ? enemy->EnemyAi->AiId : 0;
    const int64_t enemyId = unit ? unit->EnemyId : 0;
    if (released) {
        released->Renew(chara, enemyId, aiId, behaviourTree, blackboard, isLeader);
    }
    const Ptr<AIData> data =
        released ? released : m_Builder->CreateAIData(chara, behaviourTree, enemyId, aiId, blackboard, isLeader);
    // Assign reads the leader flag and the blackboard of the data, so it has to follow Renew or
    // CreateAIData.
    if (group) {
        group->Assign(data);
    }
    return data;
}

Ptr<AIData> AIDirector::CreateOptionMonsterAIData(const Handle<Character>& chara,
                                                  const Ptr<VelkBehaviourTree>& behaviourTree, int64_t opMonId,
                                                  int32_t aiId) {
    // A companion is never a leader and is not assigned to a group here, so its board has no
    // parent.
    return m_Builder->CreateAIData(chara, behaviourTree, opMonId, aiId, Make<Blackboard>(), false);
}

void AIDirector::CacheClear() {
    for (const Ptr<AIData>& data : m_AIDataCacheList) {
        data->Release();
    }
    m_AIDataCacheList.clear();
    m_GroupAIList.clear();
}

void AIDirector::RegisterEnemyAI(const Handle<EnemyController>& controller) {
    if (std::ranges::find(m_EnemyAIs, controller) == m_EnemyAIs.end()) {
        m_EnemyAIs.push_back(controller);
    }
}

void AIDirector::UnRegisterEnemyAI(const Handle<EnemyController>& controller) {
    std::erase(m_EnemyAIs, controller);
}

void AIDirector::LateUpdate() {
    // A group may join or leave while the others update; the snapshot keeps its room from frame to frame.
    m_GroupAISnapshot.assign(m_GroupAIList.begin(), m_GroupAIList.end());
    for (const Ptr<GroupAI>& group : m_GroupAISnapshot) {
        group->LateUpdate();
    }
    m_GroupAISnapshot.clear();
    UpdatePrusuitRoute();
}

void AIDirector::UpdatePrusuitRoute() {
    if (!CharacterManager::IsValid() || !m_RouteInfo) {
        return;
    }
    const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter();
    if (!player || player->State() != CharacterState::Move) {
        return;
    }
    const Vector3 position = player->RootTransform()->Position();
    if (!m_RouteInfo->IsValid()) {
        m_RouteInfo->Push(position, 1);
        return;
    }
    // Counts only frames in which the player moves. From 0 it waits six of them and measures on
    // the seventh; after a new point it restarts at 1 and waits five.
    if (m_WaitCounter <= 5) {
        ++m_WaitCounter;
        return;
    }
    // Squared distance, cut to a whole number: a step of 3 and 1 along two axes gives 10 and adds
    // nothing, 3 and 2 gives 13 and adds a point of cost 13.
    const int32_t cost = static_cast<int32_t>((m_RouteInfo->GetLast()->Position() - position).SqrMagnitude());
    if (cost > 10) {
        m_RouteInfo->Push(position, cost);
        m_WaitCounter = 1;
    } else {
        ++m_WaitCounter;
    }
}

} // namespace Velk::AI
