/*
 * Runs a pool of ground pointers. Events from enemies and bullets decide which entry follows which
 * attacker and in what colour; AfterFrameStep then decides each frame whether a taken entry is
 * shown and where it stands. The Attacker handle alone marks an entry as taken, so an entry can be
 * taken and still hidden while its attacker is too near, too far or too far round from the
 * camera's facing. RegisterPlayer must have named the player before an enemy's choice of target
 * can claim a pointer.
 */
#include "ingame/statuswindows/UIEnemyAlert.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/targeting/Targeting.h"
#include "app/animation/SimpleAnimationController.h"
#include "combat/bullets/BulletObject.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(UIEnemyAlert) {
    VELK_FIELDS(m_EnemyTargetAlertPrefab, m_ColorOnTarget, m_ColorOnAttack, m_ColorOnBullet);
}

namespace {

/// A pointed cone of unit height along +y, for a template that brings no mesh of its own.
const Ptr<Mesh>& PointerMesh() {
    // Built on the first call and then shared by each renderer that came without a mesh.
    static const Ptr<Mesh> pointer = [] {
        const Vector2 profile[] = {{0.5f, 0}, {0, 1}};
        return Make<Mesh>(Shapes::Lathe(profile, 16));
    }();
    return pointer;
}

// Sums the channel differences and ignores alpha. Between the default target and attack colours
// only green differs, so the distance is 0.94 - 0.25 = 0.69.
float ColorDistance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Degrees between two rotations, 0 when they are equal within the rotation's tolerance.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    if (Quaternion::Approximately(a, b))
        return 0;
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps a rounding error from making acos return NaN. A dot of 0.5 gives 2 * 60 = 120 degrees.
    return 2 * std::acos(std::min(std::abs(Quaternion::Dot(a, b)), 1.f)) * Math::RAD_TO_DEG;
}

} // namespace

void UIEnemyAlert::WhenCreated() {
    m_EnemyTargetAlertObjectList.reserve(INSTANTIATE_NUM);
    AddTargetAlertObject(INSTANTIATE_NUM);
    if (CharacterManager::IsValid())
        CharacterManager::I()->onCreateEnemy.Add(this, &UIEnemyAlert::RegisterEnemy);
}

// The pointers hang under the game manager's transform, or under none, and not under this
// component, so they are destroyed here one by one.
void UIEnemyAlert::WhenDestroyed() {
    for (const Ptr<AttackAlert>& alert : m_EnemyTargetAlertObjectList)
        if (alert->AttackAlertObj)
            Destroy(alert->AttackAlertObj);
}

// ---- Pointers ----

void UIEnemyAlert::AddTargetAlertObject(int count) {
    // Without a prefab the list does not grow, which GetDeactiveAlertObj detects by comparing
    // sizes.
    if (!m_EnemyTargetAlertPrefab)
        return;
    const Handle<Transform> parent = InGameManager::IsValid() ? InGameManager::I()->GetTransform() : nullptr;
    for (int i = 0; i < count; ++i) {
        const auto alert = Make<AttackAlert>();
        alert->AttackAlertObj = Instantiate(m_EnemyTargetAlertPrefab, parent);
        alert->Animation = alert->AttackAlertObj->GetComponentInChildren<SimpleAnimationController>();
        alert->Renderer = alert->AttackAlertObj->GetComponentInChildren<MeshRenderer>();
        if (alert->Renderer && !alert->Renderer->mesh)
            alert->Renderer->mesh = PointerMesh();
        m_EnemyTargetAlertObjectList.push_back(alert);
        SetAlertColor(alert, AlertColorType::Target, true);
        // CurrentColor already starts at the default target colour, so with that default the call
        // above returns early without touching the material. This write makes the colour reach it
        // in either case.
        WriteColor(*alert);
        alert->AttackAlertObj->SetActive(false);
    }
}

// Returns the first free entry, or grows the pool by one: with all ten taken, the eleventh
// attacker gets a new entry at the back. The entry stays free until Attach is called, so a second
// request before that would return the same one.
Ptr<UIEnemyAlert::AttackAlert> UIEnemyAlert::GetDeactiveAlertObj() {
    for (const Ptr<AttackAlert>& alert : m_EnemyTargetAlertObjectList)
        if (!alert->IsActive())
            return alert;
    const std::size_t made = m_EnemyTargetAlertObjectList.size();
    AddTargetAlertObject(1);
    return m_EnemyTargetAlertObjectList.size() > made ? m_EnemyTargetAlertObjectList.back() : nullptr;
}

Ptr<UIEnemyAlert::AttackAlert> UIEnemyAlert::AlertOf(const Handle<Transform>& attacker) const {
    // Free entries hold an empty Attacker, so an empty handle would otherwise match one of them.
    if (!attacker)
        return nullptr;
    for (const Ptr<AttackAlert>& alert : m_EnemyTargetAlertObjectList)
        if (alert->Attacker == attacker)
            return alert;
    return nullptr;
}

void UIEnemyAlert::Attach(AttackAlert& alert, const Handle<Transform>& attacker) {
    alert.Attacker = attacker;
}

void UIEnemyAlert::Detach(AttackAlert& alert) {
    alert.Attacker = nullptr;
    SetAlertVisible(alert, false);
}

// ---- Enemies and bullets ----

void UIEnemyAlert::RegisterEnemy(const Handle<Character>& enemy) {
    if (!enemy)
        return;
    // A newly set target goes through SetEnemy, which checks whether it is the player; a lost
    // target or a reset frees the pointer without that check.
    if (const Ptr<Targeting>& targeting = enemy->GetTargeting()) {
        targeting->onSetObjectTarget.Add(this, [this, enemy] { SetEnemy(enemy); });
        targeting->onUnsetObjectTarget.Add(this, [this, enemy] { UnsetEnemy(enemy); });
    }
    enemy->onReset.Add(this, [this, enemy] { UnsetEnemy(enemy); });
    enemy->onChangeCurrentSequence.Add(this, [this, enemy] { OnChangeSequence(enemy); });
}

bool UIEnemyAlert::IsTargetToPlayer(const Character& enemy) const {
    const Ptr<Targeting>& targeting = enemy.GetTargeting();
    // The test of m_CurrentCharacter matters: without it, an enemy with no target could compare
    // equal to an unregistered player.
    return targeting && m_CurrentCharacter && targeting->TargetCharacter() == m_CurrentCharacter;
}

void UIEnemyAlert::SetEnemy(const Handle<Character>& enemy) {
    if (!enemy)
        return;
    const Handle<Transform> transform = enemy->Component::GetTransform();
    const Ptr<AttackAlert> alert = AlertOf(transform);
    // Reached when an enemy turns from the player to someone else, in which case the pointer it
    // held goes back to the pool.
    if (!IsTargetToPlayer(*enemy)) {
        if (alert)
            Detach(*alert);
        return;
    }
    // A repeated choice of the player keeps the pointer and its present colour.
    if (alert)
        return;
    if (const Ptr<AttackAlert> free = GetDeactiveAlertObj()) {
        Attach(*free, transform);
        // Set at once, since a reused entry may still carry the colour of its last attacker. The
        // pointer itself appears only when AfterFrameStep finds it in range.
        SetAlertColor(free, enemy->State() == CharacterState::Attack ? AlertColorType::Attack : AlertColorType::Target,
                      true);
    }
}

void UIEnemyAlert::UnsetEnemy(const Handle<Character>& enemy) {
    if (!enemy)
        return;
    if (const Ptr<AttackAlert> alert = AlertOf(enemy->Component::GetTransform()))
        Detach(*alert);
}

void UIEnemyAlert::OnChangeSequence(const Handle<Character>& enemy) {
    if (!enemy)
        return;
    const Ptr<AttackAlert> alert = AlertOf(enemy->Component::GetTransform());
    if (!alert)
        return;
    const Ptr<SequencePlayer>& sequences = enemy->GetSequencePlayer();
    const bool attacking = sequences && sequences->IsCurrentSequenceAttack();
    // A visible pointer fades to the new colour; a hidden one takes it at once, as there is
    // nothing to see fading.
    SetAlertColor(alert, attacking ? AlertColorType::Attack : AlertColorType::Target,
                  !alert->AttackAlertObj || !alert->AttackAlertObj->IsActiveSelf());
}

void UIEnemyAlert::SetBullet(const Handle<BulletObject>& bullet) {
    // Turning away a bullet that is already followed also prevents a second subscription to its
    // onDestroy.
    if (!bullet || AlertOf(bullet->GetTransform()))
        return;
    const Ptr<AttackAlert> alert = GetDeactiveAlertObj();
    if (!alert)
        return;
    Attach(*alert, bullet->GetTransform());
    bullet->onDestroy.Add(this, &UIEnemyAlert::UnsetBullet);
    SetAlertColor(alert, AlertColorType::Bullet, true);
}

void UIEnemyAlert::UnsetBullet(const Handle<BulletObject>& bullet, BulletDestroyReason /*reason*/) {
    if (!bullet)
        return;
    if (const Ptr<AttackAlert> alert = AlertOf(bullet->GetTransform()))
        Detach(*alert);
    bullet->onDestroy.RemoveAll(this);
}

// ---- Colour ----

Color UIEnemyAlert::GetAlertColor(AlertColorType type) const {
    switch (type) {
    case AlertColorType::Target:
        return m_ColorOnTarget;
    case AlertColorType::Attack:
        return m_ColorOnAttack;
    case AlertColorType::Bullet:
        return m_ColorOnBullet;
    }
    return Color::Black();
}

void UIEnemyAlert::WriteColor(AttackAlert& alert) {
    if (alert.Renderer)
        if (const Ptr<Material> material = alert.Renderer->GetMaterial())
            material->SetMainColor(alert.CurrentColor);
}

void UIEnemyAlert::SetAlertColor(const Ptr<AttackAlert>& alert, AlertColorType type, bool immediately) {
    const Color target = GetAlertColor(type);
    // Stored before the early return, because AfterFrameStep reads the type for the height offset
    // even when two types share one colour.
    alert->CurrentAlertType = type;
    if (alert->CurrentColor == target)
        return;
    if (immediately) {
        alert->CurrentColor = target;
        WriteColor(*alert);
        return;
    }
    // The earlier fade is stopped first, or two routines would pull the same colour towards
    // different targets.
    alert->ColorChangeCoroutine.Stop();
    alert->ColorChangeCoroutine = StartRoutine(ColorChange(alert, target, COLOR_CHANGE_SMOOTH));
    // Reached only by a fading change, so a pointer that takes the attack colour at once plays no
    // effect.
    if (type == AlertColorType::Attack)
        PlayAttackEffect(*alert);
}

void UIEnemyAlert::PlayAttackEffect(AttackAlert& alert) {
    if (!EffectManager::IsValid())
        return;
    alert.EffectHandler = EffectManager::I()->GetEffect(InGameEffectDefine::ENEMY_ATTACK_ALERT_EFFECT_HASH);
    if (!alert.EffectHandler)
        return;
    const Handle<Transform>& effect = alert.EffectHandler->GetTransform();
    // Parented to the animated part where there is one, so the effect moves with it; the zero
    // position and identity rotation below then seat it exactly on that part.
    effect->SetParent(alert.Animation ? alert.Animation->GetTransform() : alert.AttackAlertObj->GetTransform(),
                      KeepPose::Local);
    effect->SetLocalPosition(Vector3::Zero());
    effect->SetLocalRotation(Quaternion::Identity());
    alert.EffectHandler->Play();
}

Routine UIEnemyAlert::ColorChange(Ptr<AttackAlert> alert, Color target, float rate) {
    // Ends without reaching the colour once the entry is found free.
    while (alert->IsActive()) {
        // Each frame covers a tenth of what is left, so the length depends on frames and not on
        // seconds. From 0.69 the distance falls to 0.621, then 0.559, and drops below 0.01 after
        // 41 steps.
        alert->CurrentColor = Color::Lerp(alert->CurrentColor, target, rate);
        WriteColor(*alert);
        if (ColorDistance(alert->CurrentColor, target) < COLOR_CHANGE_END)
            co_return;
        co_await NextFrame();
    }
}

// ---- Showing ----

void UIEnemyAlert::SetAlertVisible(AttackAlert& alert, bool visible) {
    const Handle<SceneObject>& object = alert.AttackAlertObj;
    // AfterFrameStep asks for visibility every frame; leaving when nothing changes keeps the
    // animation from restarting each time.
    if (!object || object->IsActiveSelf() == visible)
        return;
    object->SetActive(visible);
    if (visible) {
        if (alert.Animation && !alert.Animation->Entries().empty())
            alert.Animation->Play(alert.Animation->Entries().front().name);
        return;
    }
    // Hiding also stops the attack effect and gives it back, so a pointer shown again starts
    // without it.
    if (alert.EffectHandler) {
        alert.EffectHandler->Stop();
        alert.EffectHandler->Release();
    }
    alert.EffectHandler = nullptr;
}

void UIEnemyAlert::AfterFrameStep() {
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : Handle<Character>();
    if (!player)
        return;
    const Vector3 p = player->Component::GetTransform()->Position();
    const Quaternion yaw = CameraManager::IsValid() ? CameraManager::I()->GetCurrentCameraTransform().horizontalRot
                                                    : Quaternion::Identity();
    for (const Ptr<AttackAlert>& alert : m_EnemyTargetAlertObjectList) {
        if (!alert->IsActive())
            continue;
        Vector3 v = alert->Attacker->Position() - p;
        // Height is dropped, so both the range and the direction are measured on the ground.
        v.y = 0;
        const float distance = v.SqrMagnitude();
        // Compares squares and so needs no root: an offset of (3, 7, 4) gives 9 + 16 = 25, which
        // lies between 16 and 900 and passes. The lower limit also ensures that LookRotation below
        // never gets a zero vector.
        if (distance > CHECK_MAX_DISTANCE_SQR || distance < CHECK_MIN_DISTANCE_SQR) {
            SetAlertVisible(*alert, false);
            continue;
        }
        const Quaternion toward = Quaternion::LookRotation(v);
        if (AngleBetween(yaw, toward) > CHECK_MIN_ANGLE) {
            SetAlertVisible(*alert, false);
            continue;
        }
        SetAlertVisible(*alert, true);
        // All pointers stand at the player's position, so the small lift puts attack pointers
        // above the others where they overlap.
        const Vector3 lift =
            alert->CurrentAlertType == AlertColorType::Attack ? HEIGHT_OFFSET_ON_ATTACK_ALERT : Vector3::Zero();
        alert->AttackAlertObj->GetTransform()->SetPositionAndRotation(p + lift, toward);
    }
}

} // namespace Velk
