#pragma once

#include "ingame/gimmicks/GimmickSetting.h"

namespace Velk {

class Character;
class StatusHolderGimmickObject;
struct HitProcessInfo;

/// An object with hit points that enemies attack and the party defends, or a mission asks to destroy: a battle
/// object built from its status-holder record of the running quest stage. Its look follows its hit points down
/// through damage stages, and `onDied` tells when it is destroyed.
class StatusHolderGimmickSetting
    : public GimmickSettingOf<StatusHolderObjectGimmickParamModel, GimmickType::StatusHolderObject> {
public:
    bool HasCreateGimmick() const override { return true; }
    /// Builds the object from the stage's record of the parameter's id; builds nothing without a running quest stage
    /// or such a record.
    Routine CreateGimmick() override;
    Routine CreateCharacter(Ptr<StatusHolderObjectModel> model);

    const Handle<Character>& Chara() const { return m_Chara; }
    const Ptr<StatusHolderObjectModel>& ObjectModel() const { return m_ObjectModel; }
    /// The anchor of the status window: the object's, or this setting's own transform without an object.
    Handle<Transform> GetStatusUIBase() const;
    void SetSafeState();
    /// The damage stage at these hit points: the stage of the last percentage threshold at or above them, 0 above
    /// them all. Compared in whole numbers, so that 30 of 100 is at 30 %.
    static int32_t StateOfHp(const StatusHolderObjectModel& model, int64_t hp, int64_t hpMax);

    /// Raised when the object is destroyed.
    Action<> onDied;

private:
    VELK_REFLECT(StatusHolderGimmickSetting);
    void WhenStarted() override;
    void WhenDestroyed() override;
    Routine RegisterWhenBuilt();
    void OnDamage(const HitProcessInfo& hit);
    void OnDied();

    Handle<Character> m_Chara;
    Ptr<StatusHolderObjectModel> m_ObjectModel;
    Handle<StatusHolderGimmickObject> m_GimmickObject;
};

} // namespace Velk
