#pragma once

#include "engine/scene/Component.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class Light;
}

namespace Velk {

/// The visible side of a dungeon teleport point: a light, dark until its area's teleport is switched on, then lit
/// up over a moment with an effect.
class DungeonTeleportPointObject : public Component {
public:
    static constexpr const char* TEMPLATE_NAME = "DungeonTeleportPointLight";

    /// Dark, with its effect loading.
    void Initialize();
    /// Dark; the effect stops.
    void Inactivate();
    /// Plays the effect once and fades the light up.
    void Activate();

    const Handle<Engine::Light>& PointLight() const { return m_PointLight; }

    Handle<Engine::Light> m_PointLight;
    /// Seconds for the light to come up.
    float m_LightOnDuration = 1;
    std::string m_ActiveEffectName;

private:
    VELK_REFLECT(DungeonTeleportPointObject);
    void WhenCreated() override;
    void WhenDestroyed() override { Inactivate(); }
    Routine LightOn();

    float m_IntensityCache = 0;
    EffectLease m_EffectHandler;
    RoutineHandle m_LightOnRoutine;
};

/// Loads, once for a dungeon controller, the template of the teleport points.
class DungeonAssetLoader final : public Object {
public:
    /// Calls back with the held template, none when it cannot be loaded.
    Routine LoadTeleportPointTemplate(Action<Ptr<SceneObject>> onLoaded);
    const Ptr<SceneObject>& TeleportPointTemplate() const { return m_TeleportPointTemplate; }

private:
    Ptr<SceneObject> m_TeleportPointTemplate;
};

} // namespace Velk
