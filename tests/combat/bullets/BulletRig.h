/*
 * Sets up the scene the bullet tests share: a running BulletManager, a player character that
 * shoots, and helpers for definitions, statuses, ground and aim points. A test derives from the
 * rig, adjusts a definition and calls Shoot, which takes a bullet from the manager and starts it
 * with a new status of the shooter. The manager and shooter exist, and one frame has run, before a
 * test body begins.
 */
#pragma once

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/ITargetable.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletObject.h"
#include "combat/bullets/BulletStatus.h"
#include "combat/status/CharacterStatus.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {

/// A point that bullets can aim at.
class AimPoint final : public Component, public ITargetable {
public:
    const Handle<Transform>& GetTransform() const override { return Component::GetTransform(); }
    Vector3 GetPosition() const override { return GetTransform()->Position(); }
    Vector3 GetBulletTargetPosition() const override { return GetPosition(); }
    // No character stands behind the point, so whatever aims at it has to cope with null here.
    Handle<Character> GetCharacter() const override { return nullptr; }
    bool CanTarget() const override { return true; }
    bool CanLookAt() const override { return true; }
    // Measures on the ground plane and leaves height out. For a point at (0, 4, 10) seen from the
    // origin it gives 100, not 116.
    float GetSqrMagnitude(const Vector3& point) const override {
        const Vector3 d = point - GetPosition();
        return d.x * d.x + d.z * d.z;
    }
    float GetTargetRadius() const override { return 0; }
    float GetTargetUIRadius() const override { return 0; }

    static Handle<ITargetable> At(Vector3 position) {
        const auto object = SceneObject::Create("AimPoint");
        object->GetTransform()->SetPosition(position);
        return Handle<ITargetable>(object->AddComponent<AimPoint>());
    }
};

/// A bullet manager, a shooter of the given group at the origin facing +z, and one physics step a frame.
struct BulletRig : testing::Test {
    BulletRig() {
        // The step length is global clock state, so each fixture sets it before any frame runs.
        Clock::SetFixedDeltaTime(1.0f / 60);
        manager = SceneObject::Create("Bullets")->AddComponent<BulletManager>();
        shooter = Shooter("Shooter", CharacterGroup::Player);
        ::Testing::RunFrames(1);
    }

    static Handle<Character> Shooter(const char* name, CharacterGroup group) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Make<CharacterStatus>(1000, 100, 120, 10, ElementalType::None, 80, 10, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                Make<PlayerParameter>(), nullptr);
        // A BulletStatus takes its group and the layers it may hit from this value, so it has to
        // be set before the first shot.
        character->SetGroupType(group);
        return character;
    }

    /// A definition of the kind that ends on nothing but its life time.
    template <class T>
    static Ptr<T> Definition(float speed = 10, float lifeTime = 5) {
        const Ptr<T> data = Make<T>();
        data->m_Speed = speed;
        data->m_LifeTime = lifeTime;
        // Only ground and object contacts are switched off. The character flag keeps its default,
        // so a test whose bullet should pass through enemies has to clear it itself.
        data->m_IsGroundHitDelete = false;
        data->m_IsObjectHitDelete = false;
        data->m_SphereColliderData.m_Radius = 0.1f;
        data->m_GroundCollisionDetectSetting.m_Radius = 0.1f;
        return data;
    }

    // Each call makes a new status, so bullets from separate calls count as separate targets for a
    // hit handler. A null target makes the status use the shooter's current one.
    Ptr<BulletStatus> Status(Handle<ITargetable> target = nullptr) const {
        return Make<BulletStatus>(shooter, nullptr, IdList{}, std::move(target));
    }

    // Goes straight to the manager, past the launcher. The result is null when the manager has no
    // bullet for the definition, as with a plain BulletData.
    Handle<BulletObject> Shoot(const Ptr<BulletData>& data, Vector3 position = {},
                               Quaternion rotation = Quaternion::Identity(), Handle<ITargetable> target = nullptr) {
        const Handle<BulletObject> bullet = manager->Get(data);
        if (bullet)
            bullet->Shot(Status(std::move(target)), data, position, rotation);
        return bullet;
    }

    /// A flat ground whose top is at height 0.
    static Handle<SceneObject> Ground() {
        const auto ground = SceneObject::Create("Ground");
        ground->SetLayer(LayerDefine::Ground);
        // The box is 1 high, so a centre at -0.5 puts its top at -0.5 + 0.5 = 0.
        ground->GetTransform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
        return ground;
    }

    Handle<BulletManager> manager;
    Handle<Character> shooter;
};

} // namespace Velk
