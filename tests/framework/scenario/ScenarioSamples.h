/*
 * Declares a Probe with scalar, string, enumeration, list, struct and object members, and a Leaf
 * with a derived Bud, so that a member declared as Leaf can hold either class.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

/// Script classes for the reader's and writer's tests, registered under "ScenarioSamples.".
namespace ScenarioSamples {

using namespace Engine;

VELK_ENUM(Mood, None = 0, Idle = 1, Angry = 2);

// Differs from zero, so that a member left untouched can be told from one that was cleared.
inline const Color DEFAULT_TINT{0.5f, 0.25f, 1, 1};

class Leaf : public Object {
public:
    std::int32_t Count = 0;
    std::string Text;
};

class Bud final : public Leaf {
public:
    bool Open = false;
};

class Probe final : public Object {
public:
    std::int32_t Number = 0;
    float Ratio = 0;
    bool Flag = false;
    std::string Name;
    // The type is qualified because the member has the same name.
    ScenarioSamples::Mood Mood = Mood::None;
    std::vector<std::int32_t> List;
    Vector3 Place;
    Color Tint = DEFAULT_TINT;
    Ptr<Leaf> Child;
    std::vector<Ptr<Leaf>> Leaves;
};

} // namespace ScenarioSamples

namespace Nivora::Scenario {
namespace Samples = ::ScenarioSamples;
}
