#include "outgame/farm/buddy/FarmInfos.h"

#include "data/monsters/UserMountMonsterModel.h"

namespace Velk {

FarmMountMonsterInfo::FarmMountMonsterInfo(Ptr<UserMountMonsterModel> monster) : UserMountMonster(std::move(monster)) {
    if (UserMountMonster)
        AssignedStatus->UpdateAssignedStatus(*UserMountMonster);
}

void FarmMountMonsterInfo::Set(int32_t deckNo) {
    if (AssignedStatus->IsAssignedDeck())
        return;
    AssignedStatus->Set(deckNo);
    onValueChanged(Ptr<FarmMountMonsterInfo>(this));
}

void FarmMountMonsterInfo::Unset() {
    if (!AssignedStatus->IsAssignedDeck())
        return;
    AssignedStatus->Unset();
    onValueChanged(Ptr<FarmMountMonsterInfo>(this));
}

} // namespace Velk
