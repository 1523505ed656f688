/*
 * Fills the bindable values of the party top: the crafting flag of the menu and, per unit, a
 * character thumbnail, a mount monster thumbnail and the battle power. Setup also remembers the
 * unit, which UnitNo and the click event read later.
 */
#include "outgame/party/top/PartyTopViewModel.h"

#include "app/shell/GameManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {

VELK_REGISTER(PartyTopViewModel) {}

void PartyTopViewModel::SetupMenuButtons() {
    // IsValid is tested first so that I() is not used without a manager; the flag is then false,
    // as if crafting were unreleased.
    m_IsReleasedItemCreateFlag.Set(GameManager::IsValid() && GameManager::I()->IsUserFlag(UserFlagType::ItemCreate));
}

VELK_REGISTER(PartyTopUnitViewModel) {}

void PartyTopUnitViewModel::Setup(const Ptr<UserPartyUnitModel>& unit) {
    m_Unit = unit;
    const Ptr<UserCharacterModel> character = unit ? unit->UserCharacter() : nullptr;
    if (character) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(character, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false);
        m_Character.Set(thumbnail);
        const Ptr<UserMountMonsterModel> mountMonster = unit->UserMountMonster();
        m_IsMountMonster.Set(mountMonster != nullptr);
        if (mountMonster) {
            const auto monster = Make<ThumbnailViewModel>();
            monster->Setup(mountMonster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
            m_MountMonster.Set(monster);
        }
        m_BattlePower.Set(UIGenericStatus(*unit).BattlePower());
    }
    m_IsPartyUnit.Set(character != nullptr);
}

int32_t PartyTopUnitViewModel::UnitNo() const {
    // 0 stands for no unit.
    return m_Unit ? m_Unit->No : 0;
}

} // namespace Velk
