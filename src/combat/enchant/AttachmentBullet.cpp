/*
 * Runs two effects that change something about a character for as long as they last: a bullet
 * fired by the granting character, and another node arrangement. The bullet effect counts its
 * delay down in OnUpdate, fires through Shoot, then follows the owner's visibility by subscription
 * and watches the bullet until it is gone. The status made for the first shot links these steps: a
 * bullet is treated as this effect's own only while it carries that status. Deactivation lets go
 * of the bullet but keeps the status for another shot; deinitialization clears both.
 */
#include "combat/enchant/AttachmentBullet.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/NodeSettingModule.h"
#include "actors/character/OptionalModule.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/visual/VisualAssetData.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/BulletObject.h"
#include "combat/bullets/BulletStatus.h"
#include "data/skills/ISkillModel.h"
#include "engine/core/Log.h"

namespace Velk {

namespace {

constexpr float MILLISECONDS = 0.001f;

} // namespace

bool AttachmentBullet::IsOwnerVisible() const {
    const Handle<Character> owner = Owner();
    return owner && owner->GetCharacterRenderer() && owner->GetCharacterRenderer()->IsVisible();
}

bool AttachmentBullet::IsBulletFlying() const {
    // The status is compared too, because an active bullet object that carries another status is
    // no longer this effect's shot.
    return m_Bullet && m_Bullet->GetSceneObject()->IsActiveSelf() && m_Bullet->GetBulletStatus() == m_BulletStatus;
}

void AttachmentBullet::OnInitialize() {
    m_IsShoot = false;
    m_HasFired = false;
    // OtherValue1 is the delay in milliseconds: 1500 waits 1.5 seconds, while 0 or less fires here
    // at once, without the visibility check that OnUpdate makes.
    if (Param && Param->OtherValue1 < 1)
        Shoot();
    else
        m_DelayTimer = Param ? static_cast<float>(Param->OtherValue1) * MILLISECONDS : 0;
}

void AttachmentBullet::OnUpdate(float deltaTime) {
    if (!m_IsShoot) {
        m_DelayTimer -= deltaTime;
        // The timer keeps falling below 0 while the owner is hidden, so an overdue shot goes out
        // on the first update that sees the owner.
        if (m_DelayTimer <= 0 && IsOwnerVisible())
            Shoot();
        return;
    }
    // A shot that fired nothing leaves the effect to run out its time.
    if (m_HasFired && IsOwnerVisible() && !IsBulletFlying())
        End();
}

void AttachmentBullet::Shoot() {
    if (!m_Grantor) {
        End();
        return;
    }
    // Set before the checks below, so that a shot that fails one of them is not tried again at
    // each update.
    m_IsShoot = true;
    const Handle<Character> owner = Owner();
    if (!owner)
        return;
    if (const Ptr<VisualAssetData> decoration = Decoration();
        decoration && decoration->m_SpecialAttackBulletInfo.HasSpecialAttackBullet()) {
        const VisualAssetData::BulletInfo& info = decoration->m_SpecialAttackBulletInfo;
        if (!Param->Skill) {
            EngineLog::Error(
                "[AttachmentBullet] このスキルに関しては、スキル情報がないものからの付与は認められていません。");
            return;
        }
        const IdList& attackActions = Param->Skill->GetBulletAttackActionIds(info.Index);
        if (attackActions.empty()) {
            EngineLog::Error("[AttachmentBullet] バレッドの攻撃情報が見つかりませんでした。");
            return;
        }
        if (!m_BulletStatus)
            m_BulletStatus = Make<BulletStatus>(m_Grantor, Param->Skill, attackActions, nullptr);
        if (!m_Grantor->IsDead() && m_Grantor->Bullet()) {
            const Handle<Transform>& standing = owner->RootTransform();
            Vector3 launch = owner->GetBulletTargetPosition();
            // The launch point is the owner's target position unless the named node is found under
            // the root.
            if (!info.NodeName.empty())
                if (const Handle<Transform> node = TransformExtension::FindChildByName(standing, info.NodeName))
                    launch = node->Position();
            m_Bullet = m_Grantor->Bullet()->Shot(m_BulletStatus, info.BulletData, launch,
                                                 Quaternion::LookRotation(standing->Forward()));
            m_HasFired = m_HasFired || static_cast<bool>(m_Bullet);
        }
    }
    if (const Ptr<CharacterRenderer> renderer = owner->GetCharacterRenderer())
        m_VisibleSubscription = renderer->OnChangeVisible.Subscribe(this, &AttachmentBullet::OnChangeVisible);
}

void AttachmentBullet::OnChangeVisible(bool visible) {
    if (m_Bullet && m_Bullet->GetBulletStatus() == m_BulletStatus)
        m_Bullet->GetSceneObject()->SetActive(visible);
}

void AttachmentBullet::OnDeinitialize() {
    // This must come before the fields are cleared, since IsBulletFlying compares the bullet with
    // m_BulletStatus.
    if (IsBulletFlying())
        m_Bullet->Vanish();
    m_Bullet = nullptr;
    m_BulletStatus = nullptr;
    m_VisibleSubscription.Dispose();
}

void AttachmentBullet::OnDeactive() {
    if (m_Bullet && m_Bullet->GetBulletStatus() == m_BulletStatus)
        m_Bullet->Release(true);
    m_Bullet = nullptr;
}

void AttachmentBullet::OnActive() {
    // Reactivation fires again only for a character that granted the effect to itself, and not
    // while the earlier bullet still flies.
    if (!IsBulletFlying() && m_Grantor && m_Grantor == Owner())
        Shoot();
}

void NodeSettingChange::OnInitialize() {
    const Handle<Character> owner = Owner();
    const Ptr<NodeSettingModule> module = owner ? owner->Optional().NodeSettingModule.Module() : nullptr;
    if (!module) {
        End();
        return;
    }
    module->ChangeNodeSetting(Param ? Param->OtherValue1 : 0);
}

void NodeSettingChange::OnDeinitialize() {
    const Handle<Character> owner = Owner();
    // Goes back to the default arrangement, not to the one in use before the effect began.
    if (const Ptr<NodeSettingModule> module = owner ? owner->Optional().NodeSettingModule.Module() : nullptr)
        module->ChangeDefaultNodeSetting();
}

} // namespace Velk
