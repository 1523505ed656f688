/*
 * Collects the ids of field party units that hold an upgraded thing and later removes and
 * recreates those units. The constructor records the leader's position, facing and unit number,
 * the Add methods fill the id set, and UpdateUpgradeUnit resolves the ids to current units and
 * passes their records to LoadParty. LoadParty waits for all creations before it restores the
 * leader, since the active unit may be among those recreated.
 */
#include "outgame/upgrade/UpgradeItemUpdater.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/scene/Transform.h"
#include "outgame/party/PartyEditScene.h"

namespace Velk {
namespace {

// Returns a copy of the list, so callers can loop over it while the party itself changes; it is
// empty when there is no manager or unit set.
std::vector<Ptr<PlayerUnit>> CurrentUnits() {
    if (!CharacterManager::HasCurrent() || !CharacterManager::I()->PlayerUnitSet())
        return {};
    return CharacterManager::I()->PlayerUnitSet()->PlayerUnits();
}

bool SameOptionMonster(const Ptr<UserOptionMonsterModel>& held, const UserOptionMonsterModel& model) {
    return held && held->UserOptionMonsterId == model.UserOptionMonsterId &&
           held->OptionMonsterId == model.OptionMonsterId;
}

} // namespace

// Without a player character the position and facing keep their defaults and the unit number stays
// 0.
UpgradeItemUpdater::UpgradeItemUpdater(bool hasCurrentPlayerCharacter) {
    if (!hasCurrentPlayerCharacter || !CharacterManager::HasCurrent())
        return;
    CharacterManager& characters = *CharacterManager::I();
    if (const Handle<Character> player = characters.CurrentPlayerCharacter()) {
        m_LeaderCharacterPosition = player->GetTransform()->Position();
        m_CharacterForward = player->GetTransform()->Forward();
    }
    if (const Ptr<PlayerUnit> unit = characters.CurrentPlayerUnit())
        m_CurrentUnitNo = unit->PartyUnitNo;
}

// Only units now in the field are tested. The set keeps each id once, so a unit whose character
// and weapon were both upgraded is rebuilt a single time.
void UpgradeItemUpdater::AddUnitsWhere(const std::function<bool(const UserPartyUnitModel&)>& holds) {
    for (const Ptr<PlayerUnit>& unit : CurrentUnits())
        if (unit && unit->UserPartyUnit && holds(*unit->UserPartyUnit))
            m_ChangeUserUnitId.insert(std::string(unit->UserPartyUnit->UserPartyUnitId));
}

void UpgradeItemUpdater::AddIfAssignUnitCharacter(const UserCharacterModel& model) {
    m_IsUpgradeCharacter = true;
    AddUnitsWhere([&](const UserPartyUnitModel& unit) { return unit.UserCharacterId == model.UserCharacterId; });
}

void UpgradeItemUpdater::AddIfAssignUnitWeapon(const UserWeaponModel& model) {
    m_IsUpgradeWeapon = true;
    AddUnitsWhere([&](const UserPartyUnitModel& unit) { return unit.UserWeaponId == model.UserWeaponId; });
}

void UpgradeItemUpdater::AddIfAssignUnitAccessory(const UserAccessoryModel& model) {
    m_IsUpgradeAccessory = true;
    AddUnitsWhere([&](const UserPartyUnitModel& unit) {
        // Either accessory slot is enough for a match.
        return unit.UserAccessory1Id == model.UserAccessoryId || unit.UserAccessory2Id == model.UserAccessoryId;
    });
}

void UpgradeItemUpdater::AddIfAssignUnitMountMonster(const UserMountMonsterModel& model) {
    m_IsUpgradeMountMonster = true;
    AddUnitsWhere([&](const UserPartyUnitModel& unit) {
        if (unit.UserMountMonsterId != model.UserMountMonsterId)
            return false;
        const Ptr<UserMountMonsterModel> held = unit.UserMountMonster();
        // The master id must match as well as the user's own id, and a unit whose mount record
        // cannot be found does not count.
        return held && held->MountMonsterId == model.MountMonsterId;
    });
}

void UpgradeItemUpdater::AddIfAssignUnitOptionMonster(const UserOptionMonsterModel& model) {
    m_IsUpgradeOptionMonster = true;
    AddUnitsWhere([&](const UserPartyUnitModel& unit) {
        return SameOptionMonster(unit.LeftUserOptionMonster(), model) ||
               SameOptionMonster(unit.RightUserOptionMonster(), model);
    });
}

Routine UpgradeItemUpdater::UpdateUpgradeUnit(Action<> onComplete) {
    // With nothing touched the party is left alone and the callback runs straight away.
    if (!m_ChangeUserUnitId.empty()) {
        std::vector<Ptr<UserPartyUnitModel>> modified;
        const std::vector<Ptr<PlayerUnit>> units = CurrentUnits();
        // Ids are looked up again among the current units, so one that has left the field since it
        // was noted is skipped.
        for (const std::string& id : m_ChangeUserUnitId)
            for (const Ptr<PlayerUnit>& unit : units)
                if (unit && unit->UserPartyUnit && std::string_view(unit->UserPartyUnit->UserPartyUnitId) == id)
                    modified.push_back(unit->UserPartyUnit);
        co_await LoadParty(std::move(modified));
    }
    onComplete();
}

Routine UpgradeItemUpdater::LoadParty(std::vector<Ptr<UserPartyUnitModel>> modifiedUnits) {
    if (!CharacterManager::HasCurrent())
        co_return;
    CharacterManager& characters = *CharacterManager::I();
    const Ptr<PlayerUnitSet> party = characters.PlayerUnitSet();
    party->ResetUnitOrderInSafetySpot(true);
    // Shared with the creation callbacks, which each hold a reference, so the counter does not
    // depend on this routine's frame.
    auto pending = std::make_shared<int>(0);
    for (const Ptr<UserPartyUnitModel>& unit : modifiedUnits) {
        // The old unit goes first, even when its slot now has no character; such a slot is then
        // left without a replacement.
        party->RemoveUnitInSafetySpot(unit->No, false);
        if (unit->UserCharacterId.empty())
            continue;
        // Counted before the call, so a callback that runs at once still balances. With three
        // units, one lacking a character, the count reaches at most 2 and the wait ends when it is
        // back at 0.
        ++*pending;
        characters.CreatePartyUnit(unit, [pending](const Ptr<PlayerUnit>&) { --*pending; }, {});
    }
    co_await WaitWhile([pending] { return *pending > 0; });
    // The list is read after the wait, and the leader is found by unit number because its unit
    // object may have been replaced.
    for (const Ptr<PlayerUnit>& unit : party->PlayerUnits()) {
        if (!unit || unit->PartyUnitNo != m_CurrentUnitNo)
            continue;
        party->SetActiveUnit(unit);
        if (const Handle<Character> player = unit->Player) {
            // Physics and transform are both given the recorded position, so the two agree on
            // where the leader stands.
            if (player->Physics())
                player->Physics()->SetPosition(m_LeaderCharacterPosition);
            player->GetTransform()->SetPosition(m_LeaderCharacterPosition);
            player->LookDirectionImmediately(m_CharacterForward, false);
        }
        break;
    }
    // Sent last, when the units are in place and the active one is set; it goes out even if no
    // unit matched the recorded number.
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(PartyEditScene::Event::ChangePartyMember);
}

} // namespace Velk
