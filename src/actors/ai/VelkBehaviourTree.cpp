#include "actors/ai/VelkBehaviourTree.h"

#include "actors/ai/AIController.h"
#include "actors/ai/targets/TargetConditions.h"
#include "actors/ai/targets/TargetLists.h"
#include "actors/ai/tasks/ActionTask.h"
#include "actors/ai/tasks/AttackTask.h"
#include "actors/ai/tasks/LookDirectionTask.h"
#include "actors/ai/tasks/ReturnHomeTask.h"
#include "actors/ai/tasks/SetTargetTask.h"
#include "actors/character/Character.h"
#include "framework/bt/nodes/BlackboardBehaviours.h"
#include "framework/bt/nodes/Composites.h"
#include "framework/bt/runtime/Decorator.h"

namespace Velk {

VELK_REGISTER(BTParameter) {
    VELK_FIELDS(BehaviorChangeTimingHpRateList);
}

} // namespace Velk

namespace Velk::AI {

VELK_REGISTER(VelkBehaviourTree) {
    VELK_FIELDS(BTParameter);
}

namespace {

/// The kinds whose nodes keep nothing from one run to the next that their reset leaves behind. A kind that counts,
/// remembers or holds across runs joins only with a reset that clears it.
template <class... Params>
bool IsOneOf(const Nivora::BT::BehaviourParam& param) {
    return ((typeid(param) == typeid(Params)) || ...);
}

bool IsRewindable(const Nivora::BT::BehaviourParam& param) {
    using namespace Nivora::BT;
    using namespace Nivora::BT::FoundationBehaviours;
    using namespace Nivora::BT::BlackboardBehaviours;
    return IsOneOf<RootParam, SequenceParam, SelectorParam, BoolConditionalParam, WriteBoolTaskParam, ActionTaskParam,
                   AttackTaskParam, LookDirectionTaskParam, SetTargetTaskParam, SearchOperationTaskParam,
                   ReturnHomeTaskParam, TargetDistanceCondParam, InitialPositionDistanceCondParam,
                   InitTypeTargetListParam, FilterTargetListByCanTargetParam, TargetListDistanceCondParam,
                   TargetListNearDistanceCondParam>(param);
}

} // namespace

bool VelkBehaviourTree::CanRewind() const {
    if (!m_CanRewind) {
        const Params nodes = GetAllNodes();
        m_CanRewind = Root() && std::ranges::all_of(nodes, [](const Ptr<Nivora::BT::BehaviourParam>& node) {
                          return node && IsRewindable(*node);
                      });
    }
    return *m_CanRewind;
}

} // namespace Velk::AI
