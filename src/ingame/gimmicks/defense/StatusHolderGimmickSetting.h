#pragma once

#include "ingame/gimmicks/GimmickSetting.h"

namespace Velk {

class Character;

/// An object that the party defends: a character built from its status-holder record.
class StatusHolderGimmickSetting
    : public GimmickSettingOf<StatusHolderObjectGimmickParamModel, GimmickType::StatusHolderObject> {
public:
    bool HasCreateGimmick() const override { return true; }
    Routine CreateGimmick() override;
    const Handle<Character>& Chara() const { return m_Chara; }

    /// Raised when the object is destroyed.
    Action<> onDied;

private:
    VELK_REFLECT(StatusHolderGimmickSetting);

    Handle<Character> m_Chara;
};

} // namespace Velk
