/*
 * Prepares an enemy's AI for each life of its actor, runs it, and puts reusable parts aside for
 * the next. Initialize resets the data in place or has the AI director create it, offering what
 * KeepForNextLife saved, and then settles the search operation and the initial way point. Release
 * takes the enemy off the director's register and stops the search. The director may be absent, so
 * each use of it is guarded.
 */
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
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/attack/HitProcessInfo.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "framework/bt/runtime/Evaluator.h"
#include "ingame/map/MapEnemyPopPointModelExtensions.h"

namespace Velk {

VELK_REGISTER(EnemyController) {}

EnemyController::~EnemyController() {
    ReplaceSearchOperation(nullptr);
}

const BTParameter* EnemyController::GetBTParameter() const {
    // The pointer leads into the behaviour tree, so it must not outlive that tree, for instance
    // across SetBehaviourTree.
    return m_BehaviourTree ? &m_BehaviourTree->BTParameter : nullptr;
}

void EnemyController::Initialize(const Handle<Character>& character, const Ptr<EnemyPopState>& popState) {
    m_PopState = popState;
    // Both are taken out of their members at once, so that what was kept serves one initialization
    // at most, whichever branch follows.
    const Ptr<AI::AIData> released = std::exchange(m_ReleasedData, nullptr);
    const Ptr<AI::AISearchOperation> releasedSearch = std::exchange(m_ReleasedSearch, nullptr);
    Ptr<AI::AIData> data = Data();
    if (data) {
        data->Reset(character, popState->EnemyUnitModel(), popState->IsLeader, nullptr);
        m_ReleasedView = nullptr;
    } else if (EnemyManager::IsValid() && EnemyManager::I()->GetAIDirector()) {
        data = EnemyManager::I()->GetAIDirector()->CreateEnemyAIData(character, m_BehaviourTree, popState, released);
    }
    if (!data) {
        m_ReleasedView = nullptr;
        // Without data, the search operation and the initial way point are left as they were.
        return;
    }
    AI::AIController::Initialize(data);
    SetupAI();
    // A kept search is reused only if it accepts the new character, tree and data; otherwise a new
    // one is built.
    if (releasedSearch && releasedSearch->Renew(character, m_SearchOpBehaviourTree, data)) {
        ReplaceSearchOperation(releasedSearch);
    } else {
        ReplaceSearchOperation(Make<AI::AISearchOperation>(character, m_SearchOpBehaviourTree, data));
    }
    const Ptr<EnemyPopPointState> point =
        popState->EnemyUnitState ? popState->EnemyUnitState->PopPointState() : nullptr;
    // The start is the unit's own spawn point if it has one, else the place where the leader
    // stands at this moment, else the controller's own transform.
    if (point) {
        InitialWayPoint = Make<AI::WayPoint>(MapEnemyPopPointModelExtensions::GetPosition(*point->EnemyPopPointModel));
    } else if (const Handle<Character> leader = Leader()) {
        InitialWayPoint = Make<AI::WayPoint>(leader->RootTransform()->Position());
    } else {
        InitialWayPoint = Make<AI::WayPoint>(GetTransform(), true);
    }
}

void EnemyController::OnInitialize() {
    const Ptr<EnemyUnitModel> unit = m_PopState ? m_PopState->EnemyUnitModel() : nullptr;
    const Ptr<EnemyModel> enemy = unit ? unit->Enemy() : nullptr;
    m_AIParameter = enemy ? Ptr<IAIParameter>(enemy->EnemyAi) : nullptr;
    // The actor can be initialized again, and the actions of its last life would otherwise pile
    // up.
    m_ActionInfo.clear();
    if (enemy) {
        for (const Ptr<EnemyActionModel>& action : enemy->EnemyActions) {
            if (action) {
                // Null actions get no slot, so a slot's index can be lower than the index of its
                // action in EnemyActions.
                m_ActionInfo.push_back(Make<AI::AISkillInfo>(Ptr<ISkillModel>(action), 0));
            }
        }
    }
    // An enemy's actions are no companion skills: their slots have no cool time, so that a use leaves none to count
    // down, and the frame need not walk them.
    m_SlotsCoolDown =
        std::ranges::any_of(m_ActionInfo, [](const Ptr<AI::AISkillInfo>& slot) { return slot->CoolTime > 0; });
    if (EnemyManager::IsValid() && EnemyManager::I()->GetAIDirector()) {
        // Paired with UnRegisterEnemyAI in Release.
        EnemyManager::I()->GetAIDirector()->RegisterEnemyAI(this);
    }
}

void EnemyController::SetUpBlackboard() {
    const Ptr<AI::AIData>& data = Data();
    if (!data || !data->Blackboard) {
        return;
    }
    // Each setup starts undiscovered and without a target, so that nothing noticed in an earlier
    // life carries over.
    data->Blackboard->Set(AI::AI_IS_WAIT_DISCOVERED_KEY, true);
    data->Blackboard->Set(AI::AI_IS_DISCOVERED_KEY, false);
    if (AITargetList) {
        AITargetList->Items.clear();
    }
    data->Blackboard->Set(AI::AI_TARGET_KEY, AI::TargetRef());
}

void EnemyController::KeepForNextLife() {
    const Ptr<AI::AIData>& data = Data();
    // Data, evaluator, a tree that can be rewound and the view are all needed; if one is lacking,
    // nothing is put aside here.
    if (!data || !data->Eval || !data->Tree || !data->Tree->CanRewind() || !ViewInfo) {
        return;
    }
    try {
        // What runs ends now, while the actor and its group are still there for the nodes that let go of them.
        data->Eval->Rewind();
        if (SearchOperation) {
            SearchOperation->Rewind();
        }
    } catch (const std::exception& error) {
        VelkLog::AI().Error("[AI] The tree of {0} could not be put aside: {1}", GetSceneObject()->Name(), error.what());
        // Returning before the assignments below keeps a partly rewound tree from being offered to
        // the next life.
        data->Start(nullptr);
        return;
    }
    m_ReleasedData = data;
    m_ReleasedView = ViewInfo;
    m_ReleasedSearch = SearchOperation;
}

void EnemyController::Release() {
    if (EnemyManager::IsValid() && EnemyManager::I()->GetAIDirector()) {
        EnemyManager::I()->GetAIDirector()->UnRegisterEnemyAI(this);
    }
    AI::AIController::Release();
    // A search that was put aside is stopped here as well, but m_ReleasedSearch still holds it for
    // renewal.
    ReplaceSearchOperation(nullptr);
}

// Passing null stops the held search and leaves none; passing the one already held lets it run on.
void EnemyController::ReplaceSearchOperation(Ptr<AI::AISearchOperation> operation) {
    // The search operator holds the search it started rather than asking for it on every frame: one let go of is
    // stopped, so that it ticks it no more.
    if (SearchOperation && SearchOperation != operation) {
        SearchOperation->Stop();
    }
    SearchOperation = std::move(operation);
}

bool EnemyController::IsHitDamageBy(const HitProcessInfo& info) {
    if (!m_IsIgnoreHitDamageByOpmon) {
        return true;
    }
    const Handle<Character> from = info.fromCharacter;
    // A hit without a source character still counts; with the flag set, only those from an
    // OptionMonster are refused.
    return !(from && from->CharacterType() == CharacterParameter::CharacterType::OptionMonster);
}

void EnemyController::OnUpdate(float deltaTime) {
    AI::AIController::OnUpdate(deltaTime);
    // m_SlotsCoolDown is worked out in OnInitialize, so slots given a cool time afterwards would
    // not be counted down here.
    if (m_SlotsCoolDown) {
        TickSkillInfo(deltaTime);
    }
}

} // namespace Velk
