/*
 * Declares classes whose fields cover what the loader must convert: small and large integers,
 * combined flags, curves, optionals, maps, lists of a base class and references.
 */
#pragma once

#include "engine/content/DataFile.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Transform.h"

/// Registered classes for the content tests to load.
namespace Engine::ContentSamples {

VELK_ENUM(Sides, None = 0, Left = 1, Right = 2);

struct Trigger : Object {
    float delay = 0;
};

struct KeyTrigger : Trigger {
    std::string key;
};

struct LampSetting : Asset {
    std::uint8_t level = 1;
    std::uint64_t id = 0;
    Sides sides = Sides::None;
    Curve flicker;
    std::optional<float> range;
    std::map<int, std::string> labels;
    std::vector<Ptr<Trigger>> triggers;
    std::vector<Value> extras;
    Ptr<LampSetting> fallback;
    Ptr<DataFile> notes;
};

struct Lamp : Component {
    Color m_Tint;
    Vector2 m_Size;
    // The two handles refer without keeping their objects alive; the Ptr below shares ownership of
    // its setting.
    Handle<Lamp> m_Twin;
    Handle<SceneObject> m_Target;
    Ptr<LampSetting> m_Setting;
};

struct Mount : Transform {};

} // namespace Engine::ContentSamples
