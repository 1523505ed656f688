#include "actors/enemies/EnemyController.h"

#include "actors/ai/AIData.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/AIDirector.h"
#include "actors/ai/perception/AISearchOperation.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/attack/HitProcessInfo.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "ingame/map/MapEnemyPopPointModelExtensions.h"

namespace Velk {

VELK_REGISTER(EnemyController) {}

const BTParameter* EnemyController::GetBTParameter() const {
    return m_BehaviourTree ? &m_BehaviourTree->BTParameter : nullptr;
}

void EnemyController::Initialize(const Handle<Character>& character, const Ptr<EnemyPopState>& popState) {
    m_PopState = popState;
    Ptr<AI::AIData> data = Data();
    if (data) {
        data->Reset(character, popState->EnemyUnitModel(), popState->IsLeader, nullptr);
    } else if (EnemyManager::IsValid() && EnemyManager::I()->GetAIDirector()) {
        data = EnemyManager::I()->GetAIDirector()->CreateEnemyAIData(character, m_BehaviourTree, popState);
    }
    if (!data) {
        return;
    }
    AI::AIController::Initialize(data);
    SetupAI();
    SearchOperation = Make<AI::AISearchOperation>(character, m_SearchOpBehaviourTree, data);
    const Ptr<EnemyPopPointState> point =
        popState->EnemyUnitState ? popState->EnemyUnitState->PopPointState() : nullptr;
    if (point) {
        InitialWayPoint = Make<AI::WayPoint>(MapEnemyPopPointModelExtensions::GetPosition(*point->EnemyPopPointModel));
    } else if (const Handle<Character> leader = Leader()) {
        InitialWayPoint = Make<AI::WayPoint>(leader->GetTransform()->Position());
    } else {
        InitialWayPoint = Make<AI::WayPoint>(GetTransform(), true);
    }
}

void EnemyController::OnInitialize() {
    const Ptr<EnemyUnitModel> unit = m_PopState ? m_PopState->EnemyUnitModel() : nullptr;
    const Ptr<EnemyModel> enemy = unit ? unit->Enemy() : nullptr;
    m_AIParameter = enemy ? Ptr<IAIParameter>(enemy->EnemyAi) : nullptr;
    m_ActionInfo.clear();
    if (enemy) {
        for (const Ptr<EnemyActionModel>& action : enemy->EnemyActions) {
            if (action) {
                m_ActionInfo.push_back(Make<AI::AISkillInfo>(Ptr<ISkillModel>(action), 0));
            }
        }
    }
    if (EnemyManager::IsValid() && EnemyManager::I()->GetAIDirector()) {
        EnemyManager::I()->GetAIDirector()->RegisterEnemyAI(this);
    }
}

void EnemyController::SetUpBlackboard() {
    const Ptr<AI::AIData>& data = Data();
    if (!data || !data->Blackboard) {
        return;
    }
    data->Blackboard->Set(AI::AI_IS_WAIT_DISCOVERED_KEY, true);
    data->Blackboard->Set(AI::AI_IS_DISCOVERED_KEY, false);
    if (AITargetList) {
        AITargetList->Items.clear();
    }
    data->Blackboard->Set(AI::AI_TARGET_KEY, AI::TargetRef());
}

void EnemyController::Release() {
    if (EnemyManager::IsValid() && EnemyManager::I()->GetAIDirector()) {
        EnemyManager::I()->GetAIDirector()->UnRegisterEnemyAI(this);
    }
    AI::AIController::Release();
    SearchOperation = nullptr;
}

bool EnemyController::IsHitDamageBy(const HitProcessInfo& info) {
    if (!m_IsIgnoreHitDamageByOpmon) {
        return true;
    }
    const Handle<Character> from = info.fromCharacter;
    return !(from && from->CharacterType() == CharacterParameter::CharacterType::OptionMonster);
}

void EnemyController::OnUpdate(float deltaTime) {
    AI::AIController::OnUpdate(deltaTime);
    TickSkillInfo(deltaTime);
}

} // namespace Velk
