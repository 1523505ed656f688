#pragma once

#include "combat/enchant/EnchantEffectParameter.h"

namespace Velk {

class BulletObject;
class BulletStatus;

/// Makes the granting character fire its decoration's special-attack bullet onto the character that got the effect,
/// after the effect's delay and while that character is seen; the bullet shows and hides with it, and the effect
/// ends once the seen character's bullet is gone.
class AttachmentBullet final : public EnchantEffectModule {
public:
    explicit AttachmentBullet(Handle<Character> grantor) : m_Grantor(std::move(grantor)) {}

    bool IsShoot() const { return m_IsShoot; }
    const Handle<BulletObject>& Bullet() const { return m_Bullet; }

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnActive() override;
    void OnDeactive() override;
    void OnUpdate(float deltaTime) override;

private:
    void Shoot();
    void OnChangeVisible(bool visible);
    bool IsOwnerVisible() const;
    bool IsBulletFlying() const;

    Handle<Character> m_Grantor;
    float m_DelayTimer = 0;
    Handle<BulletObject> m_Bullet;
    Ptr<BulletStatus> m_BulletStatus;
    bool m_IsShoot = false;
    bool m_HasFired = false;
    Subscription m_VisibleSubscription;
};

/// Switches the character's model to another node arrangement for the effect's time.
class NodeSettingChange final : public EnchantEffectModule {
protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
};

} // namespace Velk
