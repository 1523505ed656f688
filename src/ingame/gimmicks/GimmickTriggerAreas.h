#pragma once

#include "engine/math/Color.h"
#include "engine/physics/Collider.h"

namespace Engine {
class Light;
class Material;
class MeshRenderer;
class SphereCollider;
} // namespace Engine

namespace Velk {

class Character;

/// Tells when the current player character's own collider enters, stays in and leaves its trigger.
class GimmickActionPoint : public Component, public ITriggerListener {
public:
    Action<Handle<Character>> onEnter;
    Action<Handle<Character>> onStay;
    Action<Handle<Character>> onExit;

    void WhenTriggerEntered(Handle<Collider> other) override { Report(other, onEnter); }
    void WhenTriggerStayed(Handle<Collider> other) override { Report(other, onStay); }
    void WhenTriggerExited(Handle<Collider> other) override { Report(other, onExit); }

private:
    VELK_REFLECT(GimmickActionPoint);
    void WhenCreated() override;
    static void Report(const Handle<Collider>& other, const Action<Handle<Character>>& listeners);
};

/// A sphere that a gimmick places around itself, and that tells every collider that enters or leaves it.
class GimmickExtraTriggerArea : public Component, public ITriggerListener {
public:
    void Setup(Vector3 position, float range);

    Action<Handle<Collider>> OnEnter;
    Action<Handle<Collider>> OnExit;

    void WhenTriggerEntered(Handle<Collider> other) override { OnEnter.Invoke(other); }
    void WhenTriggerExited(Handle<Collider> other) override { OnExit.Invoke(other); }

private:
    VELK_REFLECT(GimmickExtraTriggerArea);
};

/// Something a gimmick does once, when its moment comes.
class AdditionalGimmickBehaviour : public Component {
public:
    virtual void Run() = 0;
};

class ChangeEffectAdditionalGimmickBehaviour : public AdditionalGimmickBehaviour {
public:
    /// Switches the first objects off and the second on.
    void Run() override;

private:
    VELK_REFLECT(ChangeEffectAdditionalGimmickBehaviour);

    std::vector<Handle<SceneObject>> m_BeforeEffectObjs;
    std::vector<Handle<SceneObject>> m_AfterEffectObjs;
};

class ChangeMaterialColorAdditionalGimmickBehaviour : public AdditionalGimmickBehaviour {
public:
    /// At once, or over the duration.
    void Run() override;

private:
    VELK_REFLECT(ChangeMaterialColorAdditionalGimmickBehaviour);
    void WhenCreated() override;
    Routine Fade();

    Handle<MeshRenderer> m_TargetMeshRenderer;
    Ptr<Material> m_TargetMaterial;
    Color m_ChangedColor = Color::Black();
    float m_Duration = 0;
    Ptr<Material> m_CopiedMaterial;
};

class LightOnAdditionalGimmickBehaviour : public AdditionalGimmickBehaviour {
public:
    /// Gives the light back its intensity from before the gimmick dimmed it.
    void Run() override;

private:
    VELK_REFLECT(LightOnAdditionalGimmickBehaviour);
    void WhenCreated() override;

    Handle<Light> m_TargetLight;
    float m_IntensityOnAwake = 0;
    float m_IntensityCache = 0;
};

} // namespace Velk
