#pragma once

#include "actors/targeting/ITargetable.h"
#include "data/GameEnums.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

namespace Velk {

class AttackData;
class Character;

/// One weak point of an enemy: its number, the points left and what hurts it.
struct EnemyWeakPoint final : Object {
    int No = 0;
    int WeakPointHp = 0;
    int MaxWeakPointHp = 0;
    MountType WeakMountType = MountType::None;
    ComboCommandType WeakCommandType = ComboCommandType::None;
    /// Hit during the current sequence.
    bool isDamaged = false;
    int TotalBrokenCount = 0;
};

/// A row of gauge marks, one per point.
class WeakPointGauge : public Component {
public:
    void SetGaugeNum(int count);

    int GaugeLength = 0;
    std::vector<Handle<SceneObject>> OnGaugeObjects;
    std::vector<Handle<SceneObject>> OffGaugeObjects;

private:
    VELK_REFLECT(WeakPointGauge);
};

/// A weak-point marker on an enemy's body: a targetable object with a gauge of points, the icon of the mount type
/// that can hurt it and the arrow of the flick that breaks it at once.
class WeakPointObject : public Component, public ITargetable {
public:
    void OnActive(ComboCommandType weakCommandType);
    void OnDeactive(bool immediate);
    void SetMarker(const Handle<Character>& character, const Ptr<EnemyWeakPoint>& weakPoint);
    void SetMarker(const Handle<Character>& character, int maxWeakPointHp, int weakPointHp, MountType weakMountType,
                   ComboCommandType weakCommandType);
    void UpdateWeakPointHp();
    void UpdateWeakPointHp(int currentHp);
    void SetActiveGauge(int length);
    void PlayBreakEffect();
    void PlayAllBreakEffect();
    void RemoveActiveEffect();
    void LookAt();
    /// Whether the hit counted.
    bool OnHit(const Handle<Character>& fromCharacter, const Ptr<AttackData>& attackData);
    const Ptr<Velk::EnemyWeakPoint>& EnemyWeakPoint() const { return m_EnemyWeakPoint; }
    bool IsActive() const { return m_IsActive; }

    const Handle<Transform>& GetTransform() const override;
    Vector3 GetPosition() const override;
    Vector3 GetBulletTargetPosition() const override { return GetPosition(); }
    Handle<Character> GetCharacter() const override { return m_Character; }
    bool CanTarget() const override;
    bool CanLookAt() const override;
    float GetSqrMagnitude(const Vector3& point) const override;
    float GetTargetRadius() const override;
    float GetTargetUIRadius() const override { return GetTargetRadius(); }

    Handle<Collider> m_Collider;
    std::vector<Handle<WeakPointGauge>> m_Gauges;
    Handle<Image> m_WeaponTypeImage;
    Handle<Image> m_WeakTextIcon;
    Handle<SceneObject> m_WeakArrow;
    std::vector<Ptr<Sprite>> m_WeaponTypeIconList;
    Color m_EnableIconColor = Color::White();
    Color m_DisableIconColor = Color::Gray();
    Handle<Transform> m_Offset;
    Handle<CanvasGroup> m_CanvasGroup;
    float m_FadeOutTime = 0.3f;

    std::function<bool(const Handle<Character>&, const Ptr<AttackData>&, WeakPointObject&)> onHit;
    Action<Handle<WeakPointObject>> onDeactive;

private:
    VELK_REFLECT(WeakPointObject);
    void AfterFrameStep() override;
    void WhenDisabled() override;
    Routine FadeOut();
    void FinishDeactive();
    void PlayAtOffset(int hash);

    Ptr<Velk::EnemyWeakPoint> m_EnemyWeakPoint;
    bool m_IsActive = false;
    EffectLease m_ActiveEffect;
    EffectLease m_ActiveLoopEffect;
    Handle<Character> m_Character;
    RoutineHandle m_FadeoutCoroutine;
    Handle<WeakPointGauge> m_CurrentActiveGauge;
};

} // namespace Velk
