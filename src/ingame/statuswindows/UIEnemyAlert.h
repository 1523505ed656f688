#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class MeshRenderer;
} // namespace Engine

namespace Velk {

class BulletObject;
class Character;
class SimpleAnimationController;
enum class BulletDestroyReason : int32_t;

/// Warns of the enemies that have chosen the local player character as their target, and of bullets flying at it:
/// a pointer at the character's feet turned towards each attacker between 4 and 30 units away on the ground and
/// within 120 degrees of the camera's facing. It is yellow while the enemy only targets, red-orange while it
/// attacks, and magenta for a bullet.
class UIEnemyAlert : public Component {
public:
    VELK_MEMBER_ENUM(AlertColorType, Target = 0, Attack = 1, Bullet = 2);

    /// One pointer; free while it follows nothing.
    class AttackAlert final : public Object {
    public:
        /// Follows something that still exists.
        bool IsActive() const { return static_cast<bool>(Attacker); }

        Handle<Transform> Attacker;
        Handle<SceneObject> AttackAlertObj;
        Handle<SimpleAnimationController> Animation;
        Handle<MeshRenderer> Renderer;
        EffectLease EffectHandler;
        Color CurrentColor{1, 0.94f, 0.01f, 1};
        RoutineHandle ColorChangeCoroutine;
        AlertColorType CurrentAlertType = AlertColorType::Target;
    };

    static constexpr int INSTANTIATE_NUM = 10;
    static constexpr float CHECK_MAX_DISTANCE_SQR = 900;
    static constexpr float CHECK_MIN_DISTANCE_SQR = 16;
    static constexpr float CHECK_MIN_ANGLE = 120;
    /// The share of the colour still to go that a fade takes each frame.
    static constexpr float COLOR_CHANGE_SMOOTH = 0.1f;
    /// A fade ends once red, green and blue together lie closer than this.
    static constexpr float COLOR_CHANGE_END = 0.01f;
    static constexpr Vector3 HEIGHT_OFFSET_ON_ATTACK_ALERT{0, 0.01f, 0};

    void RegisterPlayer(const Handle<Character>& character) { m_CurrentCharacter = character; }
    void UnregisterPlayer() { m_CurrentCharacter = nullptr; }
    /// Follows a created enemy's choice of target, its resets and its attacks.
    void RegisterEnemy(const Handle<Character>& enemy);
    /// A pointer for an enemy that targets the local player; none for one that targets another.
    void SetEnemy(const Handle<Character>& enemy);
    void UnsetEnemy(const Handle<Character>& enemy);
    /// A pointer follows the bullet until it is destroyed; nothing when one already does.
    void SetBullet(const Handle<BulletObject>& bullet);
    void UnsetBullet(const Handle<BulletObject>& bullet, BulletDestroyReason reason);
    bool IsTargetToPlayer(const Character& enemy) const;
    /// Black for a kind outside the three.
    Color GetAlertColor(AlertColorType type) const;

    const std::vector<Ptr<AttackAlert>>& Alerts() const { return m_EnemyTargetAlertObjectList; }
    /// The pointer that follows this transform, or none.
    Ptr<AttackAlert> AlertOf(const Handle<Transform>& attacker) const;

private:
    VELK_REFLECT(UIEnemyAlert);
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrameStep() override;

    void AddTargetAlertObject(int count);
    Ptr<AttackAlert> GetDeactiveAlertObj();
    void Attach(AttackAlert& alert, const Handle<Transform>& attacker);
    void Detach(AttackAlert& alert);
    void OnChangeSequence(const Handle<Character>& enemy);
    void SetAlertColor(const Ptr<AttackAlert>& alert, AlertColorType type, bool immediately);
    void PlayAttackEffect(AttackAlert& alert);
    Routine ColorChange(Ptr<AttackAlert> alert, Color target, float rate);
    void SetAlertVisible(AttackAlert& alert, bool visible);
    static void WriteColor(AttackAlert& alert);

    Handle<SceneObject> m_EnemyTargetAlertPrefab;
    Color m_ColorOnTarget{1, 0.94f, 0.01f, 1};
    Color m_ColorOnAttack{1, 0.25f, 0.01f, 1};
    Color m_ColorOnBullet{1, 0.01f, 0.94f, 1};
    std::vector<Ptr<AttackAlert>> m_EnemyTargetAlertObjectList;
    Handle<Character> m_CurrentCharacter;
};

} // namespace Velk
