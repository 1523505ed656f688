#pragma once

#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "framework/bt/runtime/Conditional.h"
#include "framework/bt/runtime/Task.h"
#include "framework/visualscripting/BlackboardAccessor.h"

namespace Velk {
class Character;
class OptionMonsterController;
} // namespace Velk

namespace Velk::AI {

class AIController;
using namespace Nivora::BT;
using Nivora::VisualScripting::BlackboardAccessor;
using Nivora::VisualScripting::OverridableBase;
using Nivora::VisualScripting::ParameterBinding;

/// The default keys of the settings that name the AI's own objects.
inline OverridableBase OwnerKey() {
    return OverridableBase::Const(AI_OWNER_KEY);
}
inline OverridableBase ControllerKey() {
    return OverridableBase::Const(AI_CTRL_KEY);
}
inline OverridableBase OpmonControllerKey() {
    return OverridableBase::Const(AI_OPMON_CTRL_KEY);
}
inline OverridableBase LeaderCharacterKey() {
    return OverridableBase::Const(AI_LEADER_CHARACTER_KEY);
}

using OwnerAccessor = BlackboardAccessor<Handle<Character>>;
using ControllerAccessor = BlackboardAccessor<Handle<AIController>>;
using OpmonControllerAccessor = BlackboardAccessor<Handle<OptionMonsterController>>;
using TargetAccessor = BlackboardAccessor<TargetRef>;
using TargetListAccessor = BlackboardAccessor<Ptr<AITargetList>>;

/// The game time in seconds, as the AI's deadlines count it.
float GameTime();
/// The duration of the last frame.
float FrameTime();
/// A fraction in [0, 1) from the running evaluator's generator.
float RandomFraction();

} // namespace Velk::AI
