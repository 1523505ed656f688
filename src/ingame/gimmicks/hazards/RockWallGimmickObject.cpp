/*
 * Sets up a rock that shelters characters from one enemy attack and can be blown up by others.
 * Placement borrows a sphere from the attack collider cache to sense enemy blows, and a routine
 * opens the rock for contact only after its effects have loaded. Contact grants immunity to the
 * whole attack and leaving takes it away. Depending on the attack, a blow starts the ignition
 * effect or the explosion, which fires a bullet in the shooter's name and returns the rock to the
 * controller. Teardown undoes whatever is still held: effects, immunity and the borrowed sphere.
 */
#include "ingame/gimmicks/hazards/RockWallGimmickObject.h"

#include "actors/character/Character.h"
#include "actors/character/InvincibleModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/registry/Database.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

VELK_REGISTER(RockWallGimmickObject) {
    VELK_FIELDS(m_ModelTransform, m_WholeAttackDamageEffectName, m_WholeAttackShadowEffectName, m_IgnitionEffectName,
                m_ExplosionEffectName, m_ExplosionBulletID, m_TargetGroup, m_SphereCollider, m_DamageColliderRadius);
}

namespace {

constexpr const char* MOVE_NODE = "c_move";
// Turns the layer's index into its bit; an index of 3 would give 8.
constexpr int ENEMY_ATTACK_MASK = 1 << LayerDefine::EnemyAttack;
constexpr float NEAR_ZERO_SQR = 1e-10f;

// 0 stands for no effect, and PlayEffect plays nothing for it.
int HashOf(const std::string& name) {
    return name.empty() ? 0 : EffectManager::NameToHash(name);
}

} // namespace

void RockWallGimmickObject::OnInitialize() {
    m_InvincibleCharacter = nullptr;
    m_WholeAttackDamageEffect = nullptr;
    m_WholeAttackShadowEffect = nullptr;
    m_IgnitionEffect = nullptr;
    if (m_SphereCollider) {
        // Stays off until InstallRoutine has finished loading and turns it on.
        m_SphereCollider->SetEnabled(false);
        // Kept squared so that CanInteractByParam can compare without a root: a radius of 2 is
        // stored as 4.
        m_DefaultColliderRadiusSqr = m_SphereCollider->Radius() * m_SphereCollider->Radius();
    }
    m_WholeAttackDamageEffectHash = HashOf(m_WholeAttackDamageEffectName);
    m_WholeAttackShadowEffectHash = HashOf(m_WholeAttackShadowEffectName);
    m_IgnitionEffectHash = HashOf(m_IgnitionEffectName);
    m_ExplosionEffectHash = HashOf(m_ExplosionEffectName);
}

// Needs the hashes and radius from OnInitialize. The status may be null; the rock then keeps its
// own facing and later explodes without a bullet.
void RockWallGimmickObject::OnSet(Vector3 position, Quaternion rotation, const Ptr<BulletStatus>& status) {
    m_IsEnable = false;
    m_BulletStatus = status;
    m_BulletRotation = rotation;
    const Handle<Transform> own = GetTransform();
    const Handle<Character> owner = status ? status->shooter() : nullptr;
    if (const Handle<Transform> node =
            owner ? TransformExtension::FindChildByName(owner->GetTransform(), MOVE_NODE) : nullptr)
        own->SetRotation(Quaternion::FromToRotation(own->Forward(), -node->Forward()) * own->Rotation());
    // The height passed in is replaced by that of the ground below it.
    own->SetPosition({position.x, InGameManager::GetGroundHeight(position), position.z});
    if (m_ModelTransform) {
        Vector3 angles = m_ModelTransform->LocalEulerAngles();
        // Only the yaw is taken over, so the model keeps its own tilt in x and z.
        angles.y = rotation.EulerAngles().y;
        m_ModelTransform->SetLocalEulerAngles(angles);
    }
    if (AttackColliderCache::IsValid()) {
        m_DamageCollider = AttackColliderCache::I()->GetSphere();
        if (m_DamageCollider) {
            // On the gimmick layer, which every attack volume meets, so that the boss's blows reach it as well as
            // its bullets; a volume meets only the layers it hits and that one.
            m_DamageCollider->GetSceneObject()->SetLayer(LayerDefine::Gimmick);
            m_DamageCollider->GetTransform()->SetPositionAndRotation(own->Position(), Quaternion::Identity());
            m_DamageCollider->SetHandler(nullptr);
            m_DamageCollider->SetLayerMask(ENEMY_ATTACK_MASK);
            // The sphere is borrowed, so both handlers must come off again in OnDeinitialize
            // before it goes back.
            m_DamageCollider->onEnter.Add(this, &RockWallGimmickObject::OnDamageColliderEnter);
            m_DamageCollider->onHit.Add(this, &RockWallGimmickObject::OnDamageColliderHit);
            if (const auto sphere = m_DamageCollider->GetCollider<SphereCollider>()) {
                sphere->SetCenter(Vector3::Zero());
                sphere->SetRadius(m_DamageColliderRadius);
            }
        }
    }
    StartRoutine(InstallRoutine());
}

// Loads the named effects, leaving out empty names, and waits for them, because PlayEffect plays
// only what is cached. One more frame passes before the collider and m_IsEnable go on, so no
// contact is accepted earlier.
Routine RockWallGimmickObject::InstallRoutine() {
    std::vector<std::string> names;
    for (const std::string* name : {&m_WholeAttackDamageEffectName, &m_WholeAttackShadowEffectName,
                                    &m_IgnitionEffectName, &m_ExplosionEffectName})
        if (!name->empty())
            names.push_back(*name);
    if (!names.empty() && EffectManager::IsValid()) {
        const RoutineHandle loading = EffectManager::I()->LoadEffect(std::move(names));
        co_await WaitUntil([loading] { return !loading.IsRunning(); });
    }
    co_await NextFrame();
    if (m_SphereCollider)
        m_SphereCollider->SetEnabled(true);
    m_IsEnable = true;
}

// More than a question: any character closer than the radius is first pushed out level with the
// ground, whatever its group and even before the rock is enabled. With a radius of 2, a character
// 0.5 from the centre is moved 1.5 outwards.
bool RockWallGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    if (!character)
        return false;
    Vector3 offset = character->GetPosition() - GetTransform()->Position();
    offset.y = 0;
    const float sqr = offset.SqrMagnitude();
    if (sqr < m_DefaultColliderRadiusSqr && character->Physics()) {
        const float radius = std::sqrt(m_DefaultColliderRadiusSqr);
        // At the centre itself there is no direction to normalise, so the push goes a full radius
        // along z.
        Vector3 push = sqr <= NEAR_ZERO_SQR ? Vector3{0, 0, radius} : offset.Normalized() * (radius - std::sqrt(sqr));
        character->Physics()->CalcMove(*character, push);
    }
    return m_IsEnable && character->GroupType() == m_TargetGroup;
}

void RockWallGimmickObject::BeginInteraction(const Handle<Character>& character, bool) {
    if (!character)
        return;
    if (const Ptr<InvincibleModule> invincible = character->GetInvincibleModule())
        invincible->AddInvincibleAttackId(ATTACK_ID_WHOLE);
    // Remembered so that the immunity can be withdrawn when the rock goes while the character is
    // still in contact.
    m_InvincibleCharacter = character;
}

void RockWallGimmickObject::EndInteraction(const Handle<Character>& character, bool) {
    if (!character)
        return;
    if (const Ptr<InvincibleModule> invincible = character->GetInvincibleModule())
        invincible->RemoveInvincibleAttackId(ATTACK_ID_WHOLE);
    if (m_InvincibleCharacter == character)
        m_InvincibleCharacter = nullptr;
}

// The exchange empties the member first, so the explosion and the teardown can both call this and
// the immunity is removed just once.
void RockWallGimmickObject::ReleaseInvincibleCharacter() {
    const Handle<Character> character = std::exchange(m_InvincibleCharacter, nullptr);
    if (!character)
        return;
    if (const Ptr<InvincibleModule> invincible = character->GetInvincibleModule())
        invincible->RemoveInvincibleAttackId(ATTACK_ID_WHOLE);
}

// Follows the collider to its attack, data and skill, and ignores whatever lacks one of them. The
// hand and sweep attacks explode the rock at once, the bullet attack only ignites it after
// IGNITION_WAIT, and other attacks do nothing.
void RockWallGimmickObject::OnDamageColliderEnter(const Handle<Collider>& other) {
    const Handle<AttackCollider> attack = other ? other->GetComponent<AttackCollider>() : nullptr;
    const Ptr<AttackData> data = attack ? attack->GetAttackData() : nullptr;
    const Ptr<ISkillModel> skill = data ? data->skill() : nullptr;
    if (!skill)
        return;
    switch (skill->GetEnemyActionId()) {
    case ATTACK_ID_LEFT_HAND:
    case ATTACK_ID_SWEEP:
        Explosion(0);
        break;
    case ATTACK_ID_BULLET:
        Ignition(IGNITION_WAIT);
        break;
    default:
        break;
    }
}

void RockWallGimmickObject::OnDamageColliderHit(const Handle<Collider>&) {
    Explosion(0);
}

// Returns null when there is nothing to play: no name, no manager, or an effect that isn't cached.
// StopEffect accepts that null.
EffectLease RockWallGimmickObject::PlayEffect(int hash) const {
    if (hash == 0 || !EffectManager::IsValid() || !EffectManager::I()->IsCacheEffect(hash))
        return nullptr;
    return EffectManager::I()->Play(hash, GetTransform()->Position(), GetTransform()->Rotation(), Vector3::One());
}

void RockWallGimmickObject::StopEffect(EffectLease& effect) {
    if (effect)
        effect->Release();
    effect = nullptr;
}

// A lease still held means the effect is already running, so a repeated call doesn't stack a
// second one. StopEffect clears the lease, after which it can play again.
void RockWallGimmickObject::WholeAttack() {
    if (!m_WholeAttackDamageEffect)
        m_WholeAttackDamageEffect = PlayEffect(m_WholeAttackDamageEffectHash);
    if (!m_WholeAttackShadowEffect)
        m_WholeAttackShadowEffect = PlayEffect(m_WholeAttackShadowEffectHash);
}

void RockWallGimmickObject::Ignition(float waitTime) {
    StartRoutine(IgnitionRoutine(waitTime));
}

void RockWallGimmickObject::Explosion(float waitTime) {
    StartRoutine(ExplosionRoutine(waitTime));
}

// Goes by the quest events' own timer where that manager exists, and by plain seconds otherwise.
Routine RockWallGimmickObject::WaitOnQuestClock(float seconds) {
    if (QuestEventManager::IsValid())
        co_await QuestEventManager::I()->WaitForTime(seconds);
    else
        co_await WaitSeconds(seconds);
}

Routine RockWallGimmickObject::IgnitionRoutine(float waitTime) {
    co_await WaitOnQuestClock(waitTime);
    StopEffect(m_WholeAttackDamageEffect);
    StopEffect(m_WholeAttackShadowEffect);
    if (!m_IgnitionEffect)
        m_IgnitionEffect = PlayEffect(m_IgnitionEffectHash);
}

Routine RockWallGimmickObject::ExplosionRoutine(float waitTime) {
    co_await WaitOnQuestClock(waitTime);
    StopEffect(m_WholeAttackDamageEffect);
    StopEffect(m_IgnitionEffect);
    ReleaseInvincibleCharacter();
    // Has to come before the return to the controller, because the shot still needs the rock's
    // position and bullet status.
    FireExplosionBullet();
    if (!m_ExplosionEffectName.empty())
        m_ExplosionEffect = PlayEffect(m_ExplosionEffectHash);
    m_IsEnable = false;
    if (MapManager::IsValid() && MapManager::I()->GetDynamicGimmickController())
        MapManager::I()->GetDynamicGimmickController()->Return(this);
}

void RockWallGimmickObject::FireExplosionBullet() {
    // The shooter may be gone by the time the rock explodes; then no bullet is fired. A shooter
    // found here also proves that m_BulletStatus is set for the lines below.
    const Handle<Character> owner = m_BulletStatus ? m_BulletStatus->shooter() : nullptr;
    if (!owner || !owner->Bullet())
        return;
    const int32_t bulletId = m_ExplosionBulletID;
    const Ptr<BulletModel> record = Database::I().Bullets().Find(
        [bulletId](const Ptr<BulletModel>& bullet) { return bullet->BulletId == bulletId; });
    IdList attackActionIds;
    // A missing record only leaves the list of attack actions empty and the shot still goes out,
    // whereas a missing definition further down cancels it.
    if (record)
        attackActionIds.assign(record->AttackActionIds.begin(), record->AttackActionIds.end());
    const auto status = Make<BulletStatus>(owner, m_BulletStatus->skill(), std::move(attackActionIds), nullptr);
    const Ptr<BulletData> definition = BulletManager::IsValid() ? BulletManager::I()->GetBulletData(bulletId) : nullptr;
    if (!definition)
        return;
    owner->Bullet()->Shot(status, definition, GetTransform()->Position() + Vector3{0, EXPLOSION_BULLET_HEIGHT, 0},
                          Quaternion::Identity());
}

void RockWallGimmickObject::OnDeinitialize() {
    StopEffect(m_WholeAttackDamageEffect);
    StopEffect(m_WholeAttackShadowEffect);
    StopEffect(m_IgnitionEffect);
    StopEffect(m_ExplosionEffect);
    ReleaseInvincibleCharacter();
    // The member is emptied first and the handlers are removed before the sphere goes back;
    // otherwise its next user would still trigger this rock.
    if (const Handle<AttackCollider> collider = std::exchange(m_DamageCollider, nullptr)) {
        collider->onEnter.Remove(this, &RockWallGimmickObject::OnDamageColliderEnter);
        collider->onHit.Remove(this, &RockWallGimmickObject::OnDamageColliderHit);
        if (AttackColliderCache::IsValid())
            AttackColliderCache::I()->ReturnSphere(collider);
    }
    m_IsEnable = false;
    // Comes last, so listeners are told once effects, immunity and collider have been given up.
    onDestroy.Invoke(this);
}

} // namespace Velk
