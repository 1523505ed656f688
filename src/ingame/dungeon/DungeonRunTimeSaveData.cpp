/*
 * Writes the party's condition to the local store and puts it back on units later. Saving builds a
 * fresh record from the character manager's party, one slot per unit, and flushes the store.
 * Restoring goes the other way one unit at a time, and finds the slot by the unit's party number,
 * not by its position, so a reordered party still gets the right values. The file-local helpers
 * reach a companion's main skill and treat any missing link on the way as no lock.
 */
#include "ingame/dungeon/DungeonRunTimeSaveData.h"

#include "actors/ai/AISkillInfo.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/status/CharacterStatus.h"
#include "net/store/SaveData.h"

namespace Velk {

namespace {

constexpr SaveData::Key KEY = SaveData::Key::DungeonPlayerStatusSinglePlay;

Ptr<AI::AISkillInfo> MainSkill(const Handle<Character>& companion) {
    // A companion may be gone, have no controller or have no main skill; each case ends in null,
    // which the two helpers below read as a count of 0 or as nothing to restore.
    const Handle<OptionMonsterController> controller =
        companion ? companion->GetComponent<OptionMonsterController>() : nullptr;
    return controller ? controller->GetMainSkill() : nullptr;
}

int32_t UseLockCount(const Handle<Character>& companion) {
    const Ptr<AI::AISkillInfo> skill = MainSkill(companion);
    return skill ? skill->UseLockCount : 0;
}

void RestoreUseLockCount(const Handle<Character>& companion, int32_t count) {
    if (const Ptr<AI::AISkillInfo> skill = MainSkill(companion))
        skill->RestoreUseLockCount(count);
}

} // namespace

VELK_REGISTER(DungeonRunTimeSaveData::PlayerStatus) {
    VELK_FIELDS(no, hp, sp, minionUseLockCountLeft, minionUseLockCountRight);
}

VELK_REGISTER(DungeonRunTimeSaveData) {
    VELK_FIELDS(m_PlayerStatusSet, m_LastPlayingUnitNo);
}

void DungeonRunTimeSaveData::SaveCurrentPlayerStatus() {
    if (!CharacterManager::IsValid())
        return;
    // The record starts from its defaults, so without a current unit the last playing number is
    // stored as 1, and without a party the slots are stored empty.
    const auto record = Make<DungeonRunTimeSaveData>();
    if (const Ptr<PlayerUnitSet> party = CharacterManager::I()->PlayerUnitSet())
        record->UpdatePlayerStatusSet(*party);
    if (const Ptr<PlayerUnit> current = CharacterManager::I()->CurrentPlayerUnit())
        record->m_LastPlayingUnitNo = current->PartyUnitNo;
    SaveData::SetData(KEY, "", record);
    SaveData::Save();
}

Ptr<DungeonRunTimeSaveData> DungeonRunTimeSaveData::Load() {
    return SaveData::GetData<DungeonRunTimeSaveData>(KEY);
}

void DungeonRunTimeSaveData::UpdatePlayerStatusSet(const PlayerUnitSet& party) {
    const std::vector<Ptr<PlayerUnit>>& units = party.Units();
    // Clearing first keeps values of an earlier party out of slots that the loop skips. Units past
    // the third are not recorded.
    m_PlayerStatusSet.assign(SLOT_COUNT, {});
    for (std::size_t slot = 0; slot < m_PlayerStatusSet.size() && slot < units.size(); ++slot) {
        const Ptr<PlayerUnit>& unit = units[slot];
        if (!unit)
            continue;
        PlayerStatus& status = m_PlayerStatusSet[slot];
        status.no = unit->PartyUnitNo;
        // A unit without a player or status keeps its number with 0 hit points, and RestoreStatus
        // kills a unit with such an entry.
        if (const Ptr<CharacterStatus> values = unit->Player ? unit->Player->Status() : nullptr) {
            status.hp = values->Hp();
            status.sp = values->Sp();
        }
        status.minionUseLockCountLeft = unit->HasOptionMonsterLeft() ? UseLockCount(unit->OptionMonsterLeft) : 0;
        status.minionUseLockCountRight = unit->HasOptionMonsterRight() ? UseLockCount(unit->OptionMonsterRight) : 0;
    }
}

const DungeonRunTimeSaveData::PlayerStatus* DungeonRunTimeSaveData::FindStatus(int32_t partyUnitNo) const {
    // Empty slots carry number 0, so the first test keeps a search for 0 from matching one of
    // them.
    for (const PlayerStatus& status : m_PlayerStatusSet)
        if (status.no != 0 && status.no == partyUnitNo)
            return &status;
    return nullptr;
}

void DungeonRunTimeSaveData::RestoreStatus(PlayerUnit& unit) const {
    const PlayerStatus* status = FindStatus(unit.PartyUnitNo);
    // No entry means nothing is touched, including the companions' locks.
    if (!status)
        return;
    if (unit.Player)
        if (const Ptr<CharacterStatus> values = unit.Player->Status()) {
            values->SetHp(status->hp);
            values->SetSp(status->sp);
        }
    if (unit.HasOptionMonsterLeft())
        RestoreUseLockCount(unit.OptionMonsterLeft, status->minionUseLockCountLeft);
    if (unit.HasOptionMonsterRight())
        RestoreUseLockCount(unit.OptionMonsterRight, status->minionUseLockCountRight);
    // Setting the points is followed by an explicit kill for a saved value of 0 or less. It comes
    // last, after the companions have their locks back.
    if (unit.Player && status->hp < 1)
        unit.Player->Kill();
}

} // namespace Velk
