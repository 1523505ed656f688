#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/character/EventTimer.h"
#include "actors/character/InvincibleModule.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class ITargetable;

/// Ends the lying-down loop of a knocked-down character after a short random time. Off by default; on from the
/// first down motion until its reset.
class Down final : public CharacterModule {
public:
    Down() : CharacterModule(Starts::Off) {}

    void CancelEvent();

protected:
    void OnAttach(Character& character) override;
    void OnActive() override { CancelEvent(); }
    void OnDeactive() override { CancelEvent(); }

private:
    void OnChangeSequence();

    Handle<Character> m_Character;
    Ptr<EventTimer::Reservation> m_LoopEndEvent;
};

/// Counts the sources that let a character ignore flinching; on while any is.
class SuperArmor final : public CharacterModule {
public:
    SuperArmor() : CharacterModule(Starts::Off) {}

    void AddSuperArmor();
    void SubSuperArmor();
    void ForceReset();
    int Count() const { return m_Count; }

protected:
    void OnReset() override { m_Count = 0; }

private:
    int m_Count = 0;
};

/// Lets several sources replace the action played for a key; the highest priority of 0 or more wins.
class ForceChangeMotionKeyModule final : public CharacterModule {
public:
    void SetForceChangeKeyName(MotionKey key, std::string motionName, int priority);
    void RemoveForceChangeKeyName(MotionKey key, const std::string& motionName);

protected:
    void OnAttach(Character& character) override;
    void OnReset() override;

private:
    struct ChangeKeyNamePair {
        MotionKey Key;
        std::string MotionName;
        int Priority;
    };
    void Evaluate(MotionKey key);

    Handle<Character> m_Character;
    std::vector<ChangeKeyNamePair> m_ForceChangeKeyList;
};

/// Lets a decoy stand in for the character as a target, and says whether the character may be looked at.
class TargetableSettingModule final : public CharacterModule {
public:
    TargetableSettingModule() : CharacterModule(Starts::Off) {}

    void SetCamouflageTargetPosition(Weak<ITargetable> target);
    void UnsetCamouflageTargetPosition();
    /// When set, the module's reset switches it on.
    void SetForceActive(bool forceActive) { m_IsForceActive = forceActive; }
    Vector3 GetCamouflagePosition();
    Vector3 GetCamouflageBulletPosition();
    const Handle<Transform>& GetCamouflageTargetTransform();

    bool CanLookAt = true;

protected:
    void OnAttach(Character& character) override;
    void OnReset() override;

private:
    Handle<Character> m_Character;
    bool m_IsForceActive = false;
    Weak<ITargetable> m_CamouflageTarget;
};

} // namespace Velk
