#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"

#include "actors/character/Character.h"

namespace Velk {

VELK_REGISTER(StatusHolderGimmickSetting) {}

Routine StatusHolderGimmickSetting::CreateGimmick() {
    VELK_PENDING("StatusHolderGimmickSetting::CreateGimmick");
    return {};
}

} // namespace Velk
