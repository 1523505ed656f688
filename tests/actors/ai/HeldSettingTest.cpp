/*
 * Ticks a one-node tree built from JSON and checks what its held setting gives: the param's
 * constant, the blackboard's value under an overriding key, or an exception when the binding names
 * no slot. The two concrete param types differ only in the key they pass to the shared node
 * template. The node's result comes back through the variable `read`, which every run shares.
 */
#include "actors/ai/HeldSetting.h"
#include "actors/ai/AINode.h"
#include "engine/content/Resources.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"

namespace Velk::AI {
namespace {

int read = 0;

struct HeldProbeParam;

/// Holds one setting through a binding that its class names by `Key`, and writes what a run reads of it.
template <const char* Key>
class HeldProbe final : public InstantTask<HeldProbeParam> {
    void OnPrepare(const HeldProbeParam& param) override;
    bool DoTask() override {
        read = m_Held.Resolve(m_Count, *this);
        return true;
    }

    HeldSetting<int> m_Held;
    ParameterBinding<int> m_Count = Key;
};

struct HeldProbeParam : TaskParam {
    int m_Count = 3;
};

constexpr char SLOT[] = "Count";
// Slot names are matched with their case: this one is spelled like the constant's JSON field, yet
// it names no slot.
constexpr char NO_SLOT[] = "count";

struct NamedProbeParam final : ParamOf<HeldProbe<SLOT>, HeldProbeParam> {};
struct MisnamedProbeParam final : ParamOf<HeldProbe<NO_SLOT>, HeldProbeParam> {};

// Defined only here because it reads a member of HeldProbeParam, which is just forward-declared
// where the class template stands.
template <const char* Key>
void HeldProbe<Key>::OnPrepare(const HeldProbeParam& param) {
    m_Held.Prepare(m_Count, *this, param.m_Count);
}

VELK_REGISTER(HeldProbeParam) {
    VELK_SLOT(m_Count);
}
VELK_REGISTER(NamedProbeParam) {
    RegisterBehaviour(type, {"Test/NamedProbe"});
}
VELK_REGISTER(MisnamedProbeParam) {
    RegisterBehaviour(type, {"Test/MisnamedProbe"});
}

int files = 0;

/// Ticks a tree of the node once and gives what it read.
int RunOnce(const std::string& node) {
    const std::string name = "HeldSettingTree" + std::to_string(++files);
    Resources::Add(name + ".json",
                   R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
    const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
    blackboard->Set("Reach", 7);
    const auto evaluator = Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
    // Cleared so that a tree whose node never ran gives 0, which no expectation accepts, rather
    // than the last run's value.
    read = 0;
    evaluator->Tick();
    return read;
}

TEST(HeldSettingTest, AHeldSettingReadsTheConstantOrItsKeyAndABindingThatNamesNoSlotThrowsAtPrepare) {
    EXPECT_EQ(RunOnce(R"({"type": "NamedProbeParam", "count": 5})"), 5);
    EXPECT_EQ(RunOnce(R"({"type": "NamedProbeParam", "overridables": [{"slot": "Count", "key": "Reach"}]})"), 7);
    EXPECT_THROW(RunOnce(R"({"type": "MisnamedProbeParam"})"), KeyNotFoundException);
}

} // namespace
} // namespace Velk::AI
