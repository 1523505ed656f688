/*
 * Lets an attack cancel bullets that it touches. CreateHitInfo turns a touched collider into a hit
 * on the bullet owning it, or an invalid one, and OnHit then decides whether that bullet is told
 * of the contact. The attack may itself come from a bullet, whose data Initialize keeps; without
 * one, the checks on the handler's own data are skipped.
 */
#include "combat/bullets/BulletHitHandler.h"

#include "actors/character/Character.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackData.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletObject.h"
#include "combat/bullets/BulletStatus.h"

namespace Velk {

namespace {

CharacterGroup GroupOf(const BulletStatus& status) {
    // A bullet without a shooter counts as an object's.
    return status.shooter() ? status.shooter()->GroupType() : CharacterGroup::Object;
}

/// Whether an opposing attack of that type cancels the bullet, by the bullet's ignore flags.
bool IsCancelledBy(const BulletData& data, AttackType attackType) {
    // With one flag set, only that attack type is spared. With both set, an attack that is neither
    // physical nor magical still cancels.
    if (!data.m_IgnoreHitDeleteFromPhysicalAttack && !data.m_IgnoreHitDeleteFromMagicalAttack)
        return true;
    switch (attackType) {
    case AttackType::MagicalAttack:
        return !data.m_IgnoreHitDeleteFromMagicalAttack;
    case AttackType::PhysicalAttack:
        return !data.m_IgnoreHitDeleteFromPhysicalAttack;
    default:
        return true;
    }
}

} // namespace

void BulletHitHandler::Initialize(const Handle<BulletObject>& bullet, const Handle<Character>& character) {
    m_BulletObject = bullet;
    m_BulletData = bullet ? bullet->GetBulletData() : nullptr;
    m_Character = character;
}

void BulletHitHandler::Clear() {
    m_Character = nullptr;
    m_BulletData = nullptr;
    m_BulletObject = nullptr;
}

HitInfo BulletHitHandler::CreateHitInfo(const Handle<Collider>& other) {
    if (!other)
        return HitInfo::Invalid();
    // The collider may sit on a child of the bullet, and inactive objects are searched too.
    const Handle<BulletObject> bullet = other->GetSceneObject()->GetComponentInParent<BulletObject>(Inactive::Include);
    if (!bullet)
        return HitInfo::Invalid();
    const Ptr<BulletStatus> status = bullet->GetBulletStatus();
    // Without a character of its own the handler accepts bullets of any group.
    if (!status || (m_Character && !CharacterOpponentUtility::IsOpponent(m_Character->GroupType(), GroupOf(*status))))
        return HitInfo::Invalid();
    return {Ptr<IHitHandler>(this), other, bullet.Pin(), status};
}

void BulletHitHandler::OnHit(const HitInfo& hitInfo, AttackCollider& collider) {
    auto* bullet = dynamic_cast<BulletObject*>(hitInfo.IdentityObject.Get());
    const Ptr<BulletData> data = bullet ? bullet->GetBulletData() : nullptr;
    const Ptr<BulletStatus> status = bullet ? bullet->GetBulletStatus() : nullptr;
    const Ptr<AttackData>& attackData = collider.GetAttackData();
    // One ignore flag on either side, or on the attack data, is enough to stop both ways of
    // cancelling below.
    if (!data || !status || (m_BulletData && m_BulletData->m_IgnoreHitAttack) || data->m_IgnoreHitAttack ||
        (attackData && attackData->isIgnoreHitAttack))
        return;
    if (data->m_IsAttackHitDelete) {
        const int layer = collider.GetSceneObject()->Layer();
        // Tests the bit of the attack's layer in the mask: layer 10 passes if the mask contains
        // 1024.
        const bool opponentAttack =
            (CharacterOpponentUtility::ToOpponentAttackLayerMask(GroupOf(*status)) >> layer) & 1;
        // Missing attack data counts as type None, which the ignore flags do not spare.
        if (opponentAttack && IsCancelledBy(*data, attackData ? attackData->AttackType() : AttackType::None)) {
            bullet->OnHitAttackCollider(collider.Collider);
            // Returning here keeps the bullet from being told twice of one contact.
            return;
        }
    }
    // The second way needs a flag on both bullets and looks at neither the layer nor the attack
    // type, so it can still apply when the first one declined.
    if (m_BulletData && data->m_IsCheckVanishedOnHit && m_BulletData->m_IsCheckVanishingOtherBullet)
        bullet->OnHitAttackCollider(collider.Collider);
}

} // namespace Velk
