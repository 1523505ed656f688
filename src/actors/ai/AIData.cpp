/*
 * Keeps an actor's AI state and ticks its behaviour tree evaluator on a staggered schedule. Set
 * binds the data to an actor, Renew and Reset make it over for another life, and Release ends a
 * life while leaving tree and evaluator in place. Tick asks the schedule, runs the evaluator and
 * moves the count on. A node may call back into Start or Release meanwhile, so m_EvalState and
 * IsActive decide which evaluator is kept and whether another round follows.
 */
#include "actors/ai/AIData.h"

#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterParameter.h"
#include "actors/hate/HateModule.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "framework/bt/runtime/Evaluator.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk::AI {

void AIData::Set(const Handle<Character>& chara, int64_t enemyId, int32_t aiId,
                 const Ptr<VelkBehaviourTree>& behaviourTree, const Ptr<Nivora::VisualScripting::Blackboard>& bb,
                 bool isLeader) {
    Chara = chara;
    m_EnemyId = enemyId;
    AiId = aiId;
    Tree = behaviourTree;
    Blackboard = bb;
    IsLeader = isLeader;
    IsActive = true;
    Species = chara && chara->Parameter() ? chara->Parameter()->Species() : MonsterSpecies::None;
    WriteBlackboard();
}

void AIData::Renew(const Handle<Character>& chara, int64_t enemyId, int32_t aiId,
                   const Ptr<VelkBehaviourTree>& behaviourTree, const Ptr<Nivora::VisualScripting::Blackboard>& bb,
                   bool isLeader) {
    // Checked before Set overwrites Tree, because the comparison needs the tree the evaluator was
    // made for. Two null trees compare equal, hence the separate null test.
    if (Eval && (behaviourTree != Tree || !behaviourTree || !behaviourTree->CanRewind())) {
        Start(nullptr);
    }
    Group = nullptr;
    IsAttacking = false;
    ThinkingAcceleration = 0;
    TickWeight = DEFAULT_TICK_WEIGHT;
    m_TickCount = 0;
    Set(chara, enemyId, aiId, behaviourTree, bb, isLeader);
}

void AIData::WriteBlackboard() {
    if (Blackboard) {
        // The lambda captures a plain pointer: the data holds the blackboard, and a Ptr captured
        // here would close a cycle of owners.
        Blackboard->SetProvider<Ptr<AIData>>("AIData", {this, [this] { return Ptr<AIData>(this); }});
    }
}

void AIData::Reset(const Handle<Character>& chara, const Ptr<EnemyUnitModel>& unit, bool isLeader,
                   const Ptr<Nivora::VisualScripting::Blackboard>& newBB) {
    Chara = chara;
    IsLeader = isLeader;
    m_EnemyId = unit ? unit->EnemyId : 0;
    if (Eval) {
        if (newBB) {
            Eval->Reset(newBB, nullptr, nullptr);
        } else {
            Eval->Reset(nullptr, nullptr, nullptr);
            WriteBlackboard();
        }
    } else if (!newBB && Blackboard) {
        Blackboard->Clear();
        WriteBlackboard();
    }
    IsActive = true;
    Species = chara && chara->Parameter() ? chara->Parameter()->Species() : MonsterSpecies::None;
}

void AIData::Restart() {
    if (Chara) {
        if (const Ptr<HateModule>& hate = Chara->Hate()) {
            hate->ClearTarget();
        }
        Chara->MoveEnd();
        if (const Ptr<SequencePlayer>& sequences = Chara->GetSequencePlayer()) {
            sequences->Reset();
        }
        if (const Ptr<CharacterEffectPlayer>& effects = Chara->EffectPlayer()) {
            effects->Clear();
        }
    }
    if (Eval) {
        Eval->Restart();
    }
}

void AIData::Release() {
    IsActive = false;
    if (const Ptr<GroupAI> group = Group.Pin()) {
        group->Release(this);
    }
    Group = nullptr;
    Chara = nullptr;
}

bool AIData::IsSame(const EnemyUnitModel& unit) const {
    const Ptr<EnemyModel> enemy = unit.Enemy();
    return enemy && enemy->EnemyAi && AiId == enemy->EnemyAi->AiId;
}

bool AIData::CheckTickSchedule() const {
    const Character* const chara = Chara.Get();
    // With weight 3 and id 7 the remainder is zero at counts 1, 4 and 7, so at equal counts actors
    // with neighbouring ids think in different frames.
    return chara && IsScheduledFor(chara->UniqueId());
}

void AIData::Start(Ptr<Evaluator> eval) {
    if ((m_EvalState & EVAL_TICKING) && !(m_EvalState & EVAL_REPLACED)) {
        m_ReplacedEval = std::move(Eval);
        m_EvalState |= EVAL_REPLACED;
    }
    Eval = std::move(eval);
}

[[gnu::always_inline]] inline void AIData::TickEvaluators() {
    // Only Start lets go of the evaluator, and it keeps the one that ticks: after the first replacement, the
    // evaluator in the field is no longer the one that ticks, and the one put aside goes once its tick returns.
    struct Ticking {
        AIData& data;
        explicit Ticking(AIData& ticking) : data(ticking) { data.m_EvalState = EVAL_TICKING; }
        // Also runs when a tick throws, so the flags cannot stay set and make later ticks look
        // nested.
        ~Ticking() {
            if (data.m_EvalState & EVAL_REPLACED) {
                data.m_ReplacedEval = nullptr;
            }
            data.m_EvalState = 0;
        }
    } ticking(*this);
    // Acceleration 2 gives three ticks, 0 gives one and -1 none. IsActive and Eval are tested
    // again before each round, since the last one may have released the AI or started a null
    // evaluator.
    for (int32_t ticks = 0; IsActive && Eval && ticks < ThinkingAcceleration + 1; ++ticks) {
        Eval->TickHeld();
        // The next round ticks the replacement, so the flag is cleared for Start to put that one
        // aside in turn.
        if (m_EvalState & EVAL_REPLACED) {
            m_ReplacedEval = nullptr;
            m_EvalState = EVAL_TICKING;
        }
    }
}

void AIData::Tick(bool force) {
    // A node may end this AI's life and make its controller let go of the data: it is held until the tick is over,
    // and a released AI ticks no more.
    const Ptr<AIData> self = this;
    if (force || CheckTickSchedule()) {
        if (m_EvalState & EVAL_TICKING) {
            // A tick within a tick holds its evaluators itself.
            for (int32_t ticks = 0; IsActive && Eval && ticks < ThinkingAcceleration + 1; ++ticks) {
                Eval->Tick();
            }
        } else {
            TickEvaluators();
        }
    }
    // Counted whether or not the AI thought; otherwise an unscheduled AI would keep the same
    // remainder and not come due.
    ++m_TickCount;
}

} // namespace Velk::AI
