/*
 * Sets which buttons each kind of detail popup offers. The base class holds the common defaults
 * and each constructor changes only the flags that differ for its kind.
 * SetupForGachaShowcaseDetail can then be applied on top, after construction, to override some of
 * them.
 */
#include "outgame/units/details/DetailPopParameter.h"

#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/infos/ModelInfos.h"

namespace Velk {

VELK_REGISTER(DetailPopParameterBase) {}
VELK_REGISTER(DetailPopParameterCharacter) {}
VELK_REGISTER(DetailPopParameterMountMonster) {}
VELK_REGISTER(DetailPopParameterOptionMonster) {}
VELK_REGISTER(DetailPopParameterWeapon) {}
VELK_REGISTER(DetailPopParameterAccessory) {}
VELK_REGISTER(DetailPopParameterMysteriousEgg) {}

void DetailPopParameterBase::SetupForGachaShowcaseDetail() {
    isExistHome = false;
    isExistFavorite = false;
    isExistGachaShowcaseCaution = true;
}

DetailPopParameterCharacter::DetailPopParameterCharacter() {
    showLeftButtons = true;
    isExistZoom = true;
    // The base default is true, so this has to be switched off explicitly.
    isExistFavorite = false;
}

DetailPopParameterMountMonster::DetailPopParameterMountMonster() {
    showLeftButtons = true;
    isExistZoom = true;
    isExistGenerationDiagram = true;
}

// Compares the live mark of the entry at `initialIndex` with the stored one: false before and true
// now gives true, while a mark toggled twice gives false. Without an entry or an owned monster the
// answer is false.
bool DetailPopParameterMountMonster::IsUpdateFavorite() const {
    const Ptr<MountMonsterInfo> info = Info();
    return info && info->UserMountMonster && info->UserMountMonster->IsFavorite != IsPrevFavorite;
}

DetailPopParameterOptionMonster::DetailPopParameterOptionMonster() {
    showLeftButtons = true;
    isExistZoom = true;
}

DetailPopParameterWeapon::DetailPopParameterWeapon() {
    showLeftButtons = true;
}

DetailPopParameterAccessory::DetailPopParameterAccessory() {
    showLeftButtons = true;
}

} // namespace Velk
