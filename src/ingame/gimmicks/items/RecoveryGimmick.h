/*
 * Declares the setting that connects a recovery gimmick's model with its scene object, and the
 * object that reacts to attacks, heals and comes back. The object keeps a handle to its setting
 * for the reuse time.
 */
#pragma once

#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Velk {

class BreakableRecoveryGimmickObject;

/// A pot or crate that an attack of the player breaks: it heals every living member of the party.
class BreakableRecoveryGimmickSetting
    : public GimmickSettingOf<RecoveryObjectGimmickParamModel, GimmickType::RecoveryObject> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;
    Handle<AttackInteractionObject> GetTargetableObject() const override;

private:
    VELK_REFLECT(BreakableRecoveryGimmickSetting);

    Handle<BreakableRecoveryGimmickObject> m_GimmickObject;
};

class BreakableRecoveryGimmickObject : public AttackInteractionObject {
public:
    void SetGimmickSetting(const Handle<BreakableRecoveryGimmickSetting>& setting);
    bool CanInteractByParam(const Ptr<AttackData>& attackData, CharacterGroup group) override;
    void Interact(const Ptr<AttackData>& attackData, bool isRemoteExecute) override;
    void Recovery();
    void OnReuse();
    // Removes the object outright, with no effect, heal or reuse timer.
    void RestoreInteract() override { Destroy(GetSceneObject()); }

    int32_t RecoveryValue() const { return m_RecoveryValue; }
    bool IsBreakable() const { return m_Breakable; }

private:
    VELK_REFLECT(BreakableRecoveryGimmickObject);
    void WhenStarted() override;
    void WhenDestroyed() override;

    std::string m_BreakEffectName;
    // Interact plays ids above 0 only, so the default means no sound.
    int32_t m_BreakSoundId = -1;
    // WhenStarted replaces this with the assigned value on a quest stage or in a dungeon or
    // shrine.
    int32_t m_RecoveryValue = 0;
    // False from a break until OnReuse.
    bool m_Breakable = true;
    // 0 means that no reuse timer is pending.
    uint32_t m_ReuseTimerId = 0;
    Handle<BreakableRecoveryGimmickSetting> m_GimmickSetting;
};

} // namespace Velk
