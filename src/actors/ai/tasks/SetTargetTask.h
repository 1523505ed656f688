#pragma once

#include "actors/ai/AINode.h"
#include "actors/ai/HeldSetting.h"
#include "actors/targeting/SearchOperator.h"

namespace Velk::AI {

struct SetTargetTaskParam;
struct SearchOperationTaskParam;

/// Chooses the AI's target by a rule and publishes it.
class SetTargetTask final : public InstantTask<SetTargetTaskParam> {
public:
    VELK_MEMBER_ENUM(TargetType, Target = 0, LeaderTarget = 1, Leader = 2, Myself = 3, InitialPosition = 4, Lost = 5);

private:
    void OnPrepare(const SetTargetTaskParam& param) override;
    bool DoTask() override;

    // What every run reads, together on the line after the base's last, which a run does not touch: where the owner,
    // the list, the target and the found flag lay at the last read, and the setting. The handles lie after them, read
    // only when a key is no longer where it was.
    enum Key : std::size_t {
        OWNER,
        LIST,
        TARGET,
        IS_DISCOVERED
    };
    alignas(64) Nivora::VisualScripting::BlackboardHeads<4> m_Heads;
    HeldSetting<TargetType> m_HeldTargetType;

    OwnerAccessor m_Owner;
    TargetListAccessor m_TargetList = std::string(AI_TARGET_LIST_KEY);
    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
    BlackboardAccessor<bool> m_IsDiscovered;
    /// Only for a leader's target.
    BlackboardAccessor<Handle<Character>> m_Leader = std::string(AI_LEADER_CHARACTER_KEY);

    ControllerAccessor m_AICtrl;
    ParameterBinding<TargetType> m_TargetType = "TargetType";
};

struct SetTargetTaskParam final : ParamOf<SetTargetTask, TaskParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    OverridableBase IsDiscovered = OverridableBase::Const(AI_IS_DISCOVERED_KEY);
    SetTargetTask::TargetType TargetType = SetTargetTask::TargetType::Target;
};

/// Runs the owner's target search to its answer.
class SearchOperationTask final : public ContinuousTask<SearchOperationTaskParam>, public ISearchTargetReciver {
public:
    void OnRecieve(bool result, ITargetable* target) override;

private:
    void OnPrepare(const SearchOperationTaskParam& param) override;
    void InitializeTask() override;
    void DoTask() override;

    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    bool m_IsFinished = false;
};

struct SearchOperationTaskParam final : ParamOf<SearchOperationTask, TaskParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
};

} // namespace Velk::AI
