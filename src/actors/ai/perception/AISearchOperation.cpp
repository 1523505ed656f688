#include "actors/ai/perception/AISearchOperation.h"

#include "actors/ai/AIData.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/character/Character.h"
#include "actors/targeting/Targeting.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Context.h"

namespace Velk::AI {

AISearchOperation::AISearchOperation(const Handle<Character>& owner, const Ptr<VelkBehaviourTree>& tree,
                                     const Ptr<AIData>& aIData)
    : m_AiData(aIData), m_Owner(owner) {
    if (tree && aIData && aIData->Blackboard) {
        try {
            m_Eval = Make<Nivora::BT::Evaluator>(tree, aIData->Blackboard);
        } catch (const std::exception& error) {
            VelkLog::AI().Error("[AI] The search tree could not be built: {0}", error.what());
        }
    }
}

AISearchOperation::~AISearchOperation() = default;

void AISearchOperation::Rewind() {
    if (m_Eval) {
        m_Eval->Rewind();
    }
}

bool AISearchOperation::Renew(const Handle<Character>& owner, const Ptr<VelkBehaviourTree>& tree,
                              const Ptr<AIData>& aiData) {
    if (!m_Eval || !tree || m_Eval->Tree().Get() != tree.Get() || !tree->CanRewind() || owner != m_Owner || !aiData ||
        !aiData->Blackboard) {
        return false;
    }
    m_AiData = aiData;
    m_Eval->SetContext(Make<Nivora::VisualScripting::Context>(aiData->Blackboard, m_Eval->GetRandom()));
    m_IsSearchedSlot = {};
    m_TargetSlot = {};
    IsRunning = false;
    return true;
}

void AISearchOperation::StartSearchTarget() {
    IsRunning = true;
    if (const Ptr<AIData> data = m_AiData.Pin(); data && data->Blackboard) {
        data->Blackboard->Set(AI_IS_SEARCHED_KEY, false, m_IsSearchedSlot);
    }
}

bool AISearchOperation::TickSearchTarget(ITargetable*& target) {
    target = nullptr;
    // Every enemy that searches passes here on every frame: the tree reports on its own blackboard, the data's, which
    // its evaluator's context holds and its tick has just read, so that the data itself is not visited.
    if (!m_Eval) {
        return false;
    }
    // The found flag, read after the tick, arrives meanwhile.
    m_IsSearchedSlot.PrefetchEntry();
    try {
        // Its caller keeps this search alive, and the search its evaluator, which only the failure below lets go of.
        m_Eval->TickHeld();
    } catch (const std::exception& error) {
        Fail(error);
        return false;
    }
    Nivora::VisualScripting::Blackboard* const blackboard = m_Eval->GetBlackboard().Get();
    return blackboard && blackboard->Get<bool>(AI_IS_SEARCHED_KEY, m_IsSearchedSlot) && Find(*blackboard, target);
}

std::size_t AISearchOperation::TickLines(std::span<const void*> out) const {
    if (out.empty())
        return 0;
    out.front() = &IsRunning;
    return m_Eval ? 1 + m_Eval->TickLines(out.subspan(1)) : 1;
}

void AISearchOperation::Fail(const std::exception& error) {
    // A search tree that raises ends this search for the life, with one error: the enemy stops looking.
    VelkLog::AI().Error("[AI] The search of {0} stops: {1}",
                        m_Owner ? m_Owner->GetSceneObject()->Name() : std::string(), error.what());
    m_Eval = nullptr;
    IsRunning = false;
}

bool AISearchOperation::Find(const Nivora::VisualScripting::Blackboard& blackboard, ITargetable*& target) {
    target = AsTargetable(blackboard.Get<TargetRef>(AI_TARGET_KEY, m_TargetSlot));
    if (m_Owner) {
        if (const Ptr<Targeting>& targeting = m_Owner->GetTargeting()) {
            targeting->SetTarget(ToTargetHandle(target));
        }
    }
    IsRunning = false;
    return true;
}

} // namespace Velk::AI
