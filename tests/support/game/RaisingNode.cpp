/*
 * Registers a behaviour-tree task that throws each time it is updated.
 */
#include "support/game/RaisingNode.h"

#include "actors/ai/AINode.h"

namespace Testing {
namespace {

using namespace Velk::AI;

// Declared ahead because the task's base names its parameter and the parameter's base names the
// task.
struct RaisingNodeParam;

class RaisingNode final : public InstantTask<RaisingNodeParam> {
    bool DoTask() override { throw Engine::InvalidOperationException("a broken node"); }
};

struct RaisingNodeParam final : ParamOf<RaisingNode, TaskParam> {};

VELK_REGISTER(RaisingNodeParam) {
    RegisterBehaviour(type, {"Test/RaisingNode"});
}

} // namespace
} // namespace Testing
