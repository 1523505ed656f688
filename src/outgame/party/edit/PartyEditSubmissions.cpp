/*
 * Applies what the unit change screens submit to the units of the party being edited. A submit
 * method unpacks its parameter, looks for a unit that already holds the chosen item, queues the
 * questions this raises and hands the notification a final action. The queued actions free the
 * item where it was held, the final action puts it on the target, and SaveAndRefresh then saves
 * and resets the units concerned. Exchanging two characters of the party is the exception: it
 * happens at once, without a question or a save here.
 */
#include "app/dialogs/CommonDialogParam.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/edit/ChangeWarningNotification.h"
#include "outgame/party/recommend/PartyRecommendor.h"
#include "outgame/party/unitchange/PartyUnitChangeSubmitParameters.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

/// Played when a weapon or an accessory is put on.
constexpr int32_t EQUIP_SOUND = 1010001;
/// Played when a skill is put on a command.
constexpr int32_t SKILL_SOUND = 1010002;

// A value of another type gives none instead of a wrong cast; the submit methods then return
// without a change.
template <class T>
Ptr<T> ParameterOf(const Value& value) {
    return value.Is<Ptr<T>>() ? value.As<Ptr<T>>() : nullptr;
}

Ptr<CommonDialogParam> Question(TextIdHeading heading, TextIdSystem message) {
    return CommonDialogParam::YesNo(TextHolder::HeadingTxt(heading), TextHolder::SystemTxt(message))->Large();
}

/// Names the item and the unit that holds it.
Ptr<CommonDialogParam> InAnotherUnitQuestion(const std::string& itemName, int32_t unitNo) {
    return CommonDialogParam::YesNo(
               TextHolder::HeadingTxt(TextIdHeading::PartyAlreadyExistInAnotherUnit),
               Format(TextHolder::SystemTxt(TextIdSystem::PartyAlreadyExistInAnotherUnit), itemName, unitNo))
        ->Large();
}

// 0 when there is no unit.
int32_t NoOf(const PartyEditUnitModel& unit) {
    return unit.Unit() ? unit.Unit()->No : 0;
}

bool HoldsCharacter(const PartyEditUnitModel& unit) {
    return unit.Unit() && unit.Unit()->IsExistUserChara();
}

MountType MountTypeOf(const UserCharacterInfo& character) {
    return character.PlayableCharacter ? character.PlayableCharacter->MountType : MountType::None;
}

// The units to reset after a save. The target is listed once even when it is the other unit too,
// so it is not reset twice.
std::vector<Ptr<PartyEditUnitModel>> Touched(const Ptr<PartyEditUnitModel>& target,
                                             const Ptr<PartyEditUnitModel>& other) {
    std::vector<Ptr<PartyEditUnitModel>> units{target};
    if (other && other != target)
        units.push_back(other);
    return units;
}

} // namespace

// Stops at the first match in the order of the units. Callers rely on this: their test notes in a
// captured variable where the item was found, and no later unit can overwrite that note.
Ptr<PartyEditUnitModel> PartyEditScene::FindUnit(const std::function<bool(const UserPartyUnitModel&)>& holds) const {
    for (const Ptr<PartyEditUnitModel>& unit : m_Model->Units())
        if (unit->Unit() && holds(*unit->Unit()))
            return unit;
    return nullptr;
}

// Moves the characters to the front and keeps their order, so that empty units come last. With
// units 1 to 3 as (none, B, C), the exchanges give (B, none, C) and then (B, C, none). Nothing is
// done unless all three units exist.
void PartyEditScene::CompactParty() {
    const Ptr<PartyEditUnitModel> unit1 = m_Model->GetUnit(1);
    const Ptr<PartyEditUnitModel> unit2 = m_Model->GetUnit(2);
    const Ptr<PartyEditUnitModel> unit3 = m_Model->GetUnit(3);
    if (!unit1 || !unit2 || !unit3)
        return;
    // Must come before the check of unit 1. From (none, none, C) it gives (none, C, none), which
    // the next step turns into (C, none, none); without it, C would stop at unit 2.
    if (!HoldsCharacter(*unit2) && HoldsCharacter(*unit3))
        m_Model->ExchangeUnits(unit2, unit3);
    if (!HoldsCharacter(*unit1)) {
        m_Model->ExchangeUnits(unit1, unit2);
        m_Model->ExchangeUnits(unit2, unit3);
    }
}

// Locks the interface, saves, and finishes in the completion callback, so the caller goes on
// before the save is done. The callback captures its arguments by value because it outlives this
// call. The given units are those to reset after a save that did not fail; onSaved runs in either
// case.
void PartyEditScene::SaveAndRefresh(std::vector<Ptr<PartyEditUnitModel>> units, Action<> onSaved, bool resetFirst) {
    // Stays off until the callback turns it on again, so the user cannot start another change
    // during the save.
    SetUIInteractable(false);
    const auto saved = SavePartyUnits();
    saved->ObserveComplete(Action<>(this, [this, saved, units, onSaved, resetFirst] {
        // A failed save leaves the registry as it was: the reset undoes the change on screen too. The save carried
        // every unit changed in the editor, an exchange still waiting among them, so a failed one drops them all:
        // otherwise a unit reset alone could show the member that its exchange partner still holds.
        const bool failed = saved->Succeeded() && saved->GetValue().empty();
        const std::vector<Ptr<PartyEditUnitModel>> dropped = failed ? m_Model->Units() : units;
        const auto reset = [&dropped] {
            for (const Ptr<PartyEditUnitModel>& unit : dropped)
                unit->Reset();
        };
        SetUIInteractable(true);
        // The order matters to onSaved: with resetFirst it sees the units after their reset,
        // otherwise still as they were edited. The character change asks for the former because it
        // rebuilds the stage in onSaved.
        if (resetFirst)
            reset();
        onSaved();
        if (!resetFirst)
            reset();
        // Comes after the reset in both orders, so the inner model is updated from the units in
        // their final state.
        m_Model->UpdateInnerModel();
    }));
}

// There are three ways through: a character already in the party exchanges units at once, a new
// one is set after a possible question about equipment, and no choice empties the unit after a
// question.
bool PartyEditScene::SubmitChangeCharacter(const Value& value) {
    const auto param = ParameterOf<PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter>(value);
    if (!param || !param->unit || !param->unit->Unit())
        return true;
    const Ptr<PartyEditUnitModel> target = param->unit;
    const Ptr<UserCharacterInfo> chosen = param->selectedInfo;
    const Action<> onComplete = param->onComplete;
    const std::string chosenId =
        chosen && chosen->UserCharacter ? std::string(chosen->UserCharacter->UserCharacterId) : std::string();
    // Further down an empty id means removal, so a choice that yields no id has to stop here;
    // otherwise it would empty the unit.
    if (chosen && chosenId.empty())
        return true;
    if (chosen) {
        // A character of the party: the two units exchange everything, saved when the editor is left.
        if (const Ptr<PartyEditUnitModel> holder = FindUnit(
                [&](const UserPartyUnitModel& unit) { return std::string_view(unit.UserCharacterId) == chosenId; })) {
            m_Model->ExchangeUnits(target, holder);
            // The exchange can open a gap: giving the character of unit 1 to an empty unit 3
            // leaves unit 1 empty.
            CompactParty();
            m_Model->UpdateInnerModel();
            RebuildStage();
            onComplete();
            return true;
        }
        // The weapon type follows from the mount type, so the character's mount type alone decides
        // whether both the monster and the weapon still fit.
        const MountType mountType = MountTypeOf(*chosen);
        const WeaponType weaponType = MountTypeExtension::ToWeaponType(mountType);
        const Ptr<UserPartyUnitModel> unit = target->Unit();
        const Ptr<UserMountMonsterModel> monster =
            !unit->UserMountMonsterId.empty() ? unit->UserMountMonster() : nullptr;
        const Ptr<MountMonsterModel> monsterMaster = monster ? monster->MountMonster() : nullptr;
        const Ptr<UserWeaponModel> weapon = !unit->UserWeaponId.empty() ? unit->UserWeapon() : nullptr;
        const Ptr<WeaponModel> weaponMaster = weapon ? weapon->Weapon() : nullptr;
        // Only a known mismatch counts. An empty place, a missing record or a type of None raises
        // no question.
        const bool monsterUnfit =
            monsterMaster && monsterMaster->MountType != MountType::None && monsterMaster->MountType != mountType;
        const bool weaponUnfit =
            weaponMaster && weaponMaster->WeaponType != WeaponType::None && weaponMaster->WeaponType != weaponType;
        // One question covers both cases, and its action replaces the monster and the weapon
        // together, even if just one of them is unfit. The action captures the chosen wrapper,
        // which keeps it alive until the answer.
        if (monsterUnfit || weaponUnfit)
            m_ChangeWarningNotification->Enqueue(
                Question(TextIdHeading::PartyNotMatchWeaponType, TextIdSystem::ConfirmPartyAutoCharacterSet),
                Action<>(this, [this, target, chosen] { FitEquipmentToCharacter(target, *chosen); }));
    } else if (HoldsCharacter(*target)) {
        // The last character of a party stays.
        if (m_Model->GetAssignedUnitCount() < 2)
            return true;
        // Confirming dissolves the unit before the final action clears its character and closes
        // the gap.
        m_ChangeWarningNotification->Enqueue(
            Question(TextIdHeading::PartyUnitRessolution, TextIdSystem::PartyUnitRessolution),
            Action<>(target, [target] { target->DissoluteUnit(); }));
    }
    m_ChangeWarningNotification->Run(Ptr<PartyEditScene>(this), Action<>(this, [this, target, chosenId, onComplete] {
                                         if (!chosenId.empty()) {
                                             // This search runs after the questions, not at the
                                             // time of the submit. A unit found to hold the
                                             // character by then is dissolved, so that the
                                             // character does not end up in two units.
                                             if (const Ptr<PartyEditUnitModel> holder =
                                                     FindUnit([&](const UserPartyUnitModel& unit) {
                                                         return std::string_view(unit.UserCharacterId) == chosenId;
                                                     }))
                                                 holder->DissoluteUnit();
                                             target->SetCharacter(chosenId);
                                             // Comes after SetCharacter and after any refitted
                                             // equipment, so the skills are chosen for the unit as
                                             // it will be saved.
                                             m_Model->SetRecommendedUnitSkillSets(target);
                                         } else {
                                             target->SetCharacter(std::string());
                                         }
                                         CompactParty();
                                         // Closing a gap can move characters between any of the
                                         // units, so all of them are reset, not just the target.
                                         SaveAndRefresh(m_Model->Units(),
                                                        Action<>(this,
                                                                 [this, onComplete] {
                                                                     onComplete();
                                                                     RebuildStage();
                                                                 }),
                                                        true);
                                     }));
    return true;
}

// Gathers the user's monsters and weapons that suit the character and are free, and lets the
// recommender choose among them. It changes the target only in memory; the final action of the
// character change saves it.
void PartyEditScene::FitEquipmentToCharacter(const Ptr<PartyEditUnitModel>& target,
                                             const UserCharacterInfo& character) {
    const MountType mountType = MountTypeOf(character);
    const WeaponType weaponType = MountTypeExtension::ToWeaponType(mountType);
    const std::string userId = m_Model->InnerModel()->UserId();
    const int32_t targetNo = NoOf(*target);
    // Takes the field as a member pointer, so one check serves monster and weapon ids. The
    // target's own number is left out, which keeps what it holds now among the candidates.
    const auto heldElsewhere = [&](auto field, std::string_view id) {
        return std::ranges::any_of(m_Model->Units(), [&](const Ptr<PartyEditUnitModel>& unit) {
            return unit->Unit() && unit->Unit()->No != targetNo && std::string_view((*unit->Unit()).*field) == id;
        });
    };
    std::vector<Ptr<UserMountMonsterModel>> monsters;
    // A candidate belongs to the user, has the Normal status, is of the character's mount type and
    // is not held by another unit. A monster without a master record is passed over, as its type
    // cannot be known.
    for (const Ptr<UserMountMonsterModel>& monster : Database::I().UserMountMonsters()) {
        const Ptr<MountMonsterModel> master = monster->MountMonster();
        if (std::string_view(monster->UserId) == userId && monster->Status == MonsterStatus::Normal && master &&
            master->MountType == mountType &&
            !heldElsewhere(&UserPartyUnitModel::UserMountMonsterId, monster->UserMountMonsterId))
            monsters.push_back(monster);
    }
    std::vector<Ptr<UserWeaponModel>> weapons;
    // The same conditions for weapons, with the Active status and the weapon type derived from the
    // mount type.
    for (const Ptr<UserWeaponModel>& weapon : Database::I().UserWeapons()) {
        const Ptr<WeaponModel> master = weapon->Weapon();
        if (std::string_view(weapon->UserId) == userId && weapon->Status == EquipmentStatus::Active && master &&
            master->WeaponType == weaponType && !heldElsewhere(&UserPartyUnitModel::UserWeaponId, weapon->UserWeaponId))
            weapons.push_back(weapon);
    }
    std::vector<Ptr<UserPartyUnitModel>> result;
    // Just one character is offered, so only the first unit of the result is read.
    PartyRecommendor().CreateRecommendUnits(PartyRecommendor::Condition{}, {character.UserCharacter}, monsters, {},
                                            &weapons, nullptr, result);
    // Without a recommendation the target keeps its present monster and weapon, and the character
    // change still goes on.
    if (result.empty() || !result.front())
        return;
    target->SetMoumon(std::string(result.front()->UserMountMonsterId));
    target->SetWeapon(std::string(result.front()->UserWeaponId));
}

// With nothing chosen the id stays empty, no holder is searched for and no question is asked; the
// final action then sets that empty id on the target.
bool PartyEditScene::SubmitChangeBuddy(const Value& value) {
    const auto param = ParameterOf<PartyUnitChangeCharaMoumonSceneSubmitParameterMoumon>(value);
    if (!param || !param->unit || !param->unit->Unit())
        return true;
    const Ptr<PartyEditUnitModel> target = param->unit;
    const Ptr<UserMountMonsterModel> chosen = param->selectedInfo ? param->selectedInfo->UserMountMonster : nullptr;
    const std::string chosenId = chosen ? std::string(chosen->UserMountMonsterId) : std::string();
    const Action<> onComplete = param->onComplete;
    Ptr<PartyEditUnitModel> other;
    if (chosen) {
        other = FindUnit(
            [&](const UserPartyUnitModel& unit) { return std::string_view(unit.UserMountMonsterId) == chosenId; });
        if (other) {
            const Ptr<MountMonsterModel> master = chosen->MountMonster();
            m_ChangeWarningNotification->Enqueue(
                InAnotherUnitQuestion(master ? std::string(master->Name) : "", NoOf(*other)),
                Action<>(this, [this, other] {
                    // Runs before the final action, so the monster has left its holder when the
                    // target receives it. The holder's skills are chosen anew because they depend
                    // on its monster.
                    other->SetMoumon(std::string());
                    m_Model->SetRecommendedUnitSkillSets(other);
                }));
        }
    }
    m_ChangeWarningNotification->Run(Ptr<PartyEditScene>(this),
                                     Action<>(this, [this, target, other, chosenId, onComplete] {
                                         // The monster is set first, as the skills recommended
                                         // next depend on it.
                                         target->SetMoumon(chosenId);
                                         m_Model->SetRecommendedUnitSkillSets(target);
                                         // The former holder is saved and reset along with the
                                         // target; if there was none, only the target is.
                                         SaveAndRefresh(Touched(target, other), onComplete);
                                     }));
    return true;
}

// Follows the same course as the mount monster, but a unit has two places for option monsters, so
// the side must be known both where the monster is taken from and where it goes.
bool PartyEditScene::SubmitChangeMinion(const Value& value) {
    const auto param = ParameterOf<PartyUnitChangeMinionsSceneSubmitParameter>(value);
    if (!param || !param->unit || !param->unit->Unit())
        return true;
    const Ptr<PartyEditUnitModel> target = param->unit;
    const Ptr<UserOptionMonsterModel> chosen = param->selectedInfo ? param->selectedInfo->UserOptionMonster : nullptr;
    const std::string chosenId = chosen ? std::string(chosen->UserOptionMonsterId) : std::string();
    const OptionMonsterStandType standType = param->standType;
    const Action<> onComplete = param->onComplete;
    Ptr<PartyEditUnitModel> other;
    if (chosen) {
        // The test sets the side when it matches. For a monster on the right of unit 2, the search
        // gives unit 2 and Right, and confirming empties only that place.
        OptionMonsterStandType side = OptionMonsterStandType::None;
        other = FindUnit([&](const UserPartyUnitModel& unit) {
            if (std::string_view(unit.LeftUserOptionMonsterId) == chosenId)
                side = OptionMonsterStandType::Left;
            else if (std::string_view(unit.RightUserOptionMonsterId) == chosenId)
                side = OptionMonsterStandType::Right;
            return side != OptionMonsterStandType::None;
        });
        if (other) {
            // The name comes from the record in the holder's place; if the record or its master is
            // missing, the question is still asked, with an empty name.
            const Ptr<UserOptionMonsterModel> held = other->Unit()->GetOptionMonster(side);
            const Ptr<OptionMonsterModel> master = held ? held->OptionMonster() : nullptr;
            m_ChangeWarningNotification->Enqueue(
                InAnotherUnitQuestion(master ? std::string(master->Name) : "", NoOf(*other)),
                Action<>(other, [other, side] { other->SetOpmon(std::string(), side); }));
        }
    }
    m_ChangeWarningNotification->Run(Ptr<PartyEditScene>(this),
                                     Action<>(this, [this, target, other, chosenId, standType, onComplete] {
                                         // The side is the one the screen asked for, which can
                                         // differ from the side the monster came from. The skills
                                         // are not chosen again, since they do not depend on
                                         // option monsters.
                                         target->SetOpmon(chosenId, standType);
                                         SaveAndRefresh(Touched(target, other), onComplete);
                                     }));
    return true;
}

// Takes the weapon from its holder, if there is one, and then puts it on the target. Whether its
// type suits the character is not checked here.
bool PartyEditScene::SubmitChangeWeapon(const Value& value) {
    const auto param = ParameterOf<PartyUnitChangeEquipmentsSceneSubmitParameterWeapon>(value);
    if (!param || !param->unit || !param->unit->Unit())
        return true;
    const Ptr<PartyEditUnitModel> target = param->unit;
    const Ptr<UserWeaponModel> chosen = param->selectedInfo ? param->selectedInfo->UserWeapon : nullptr;
    const std::string chosenId = chosen ? std::string(chosen->UserWeaponId) : std::string();
    const Action<> onComplete = param->onComplete;
    Ptr<PartyEditUnitModel> other;
    if (chosen) {
        other =
            FindUnit([&](const UserPartyUnitModel& unit) { return std::string_view(unit.UserWeaponId) == chosenId; });
        if (other) {
            const Ptr<WeaponModel> master = chosen->Weapon();
            // The weapon is taken off its holder only on a yes; a no leaves both units as they
            // are.
            m_ChangeWarningNotification->Enqueue(
                InAnotherUnitQuestion(master ? std::string(master->Name) : "", NoOf(*other)),
                Action<>(other, [other] { other->SetWeapon(std::string()); }));
        }
    }
    m_ChangeWarningNotification->Run(Ptr<PartyEditScene>(this),
                                     Action<>(this, [this, target, other, chosenId, onComplete] {
                                         target->SetWeapon(chosenId);
                                         SaveAndRefresh(Touched(target, other), Action<>(this, [chosenId, onComplete] {
                                                            // Taking a weapon off is silent. The sound waits for
                                                            // the save to complete and comes before onComplete.
                                                            if (!chosenId.empty())
                                                                SoundManager::PlaySEforUX(EQUIP_SOUND);
                                                            onComplete();
                                                        }));
                                     }));
    return true;
}

// Works on one of the unit's two accessory places, chosen by the number in the parameter.
bool PartyEditScene::SubmitChangeAccessory(const Value& value) {
    const auto param = ParameterOf<PartyUnitChangeEquipmentsSceneSubmitParameterAccessory>(value);
    // The number counts from 1 and must be within the accessory count before it becomes an index:
    // number 2 gives index 1, while 0 would give -1.
    if (!param || !param->unit || !param->unit->Unit() || param->accessoryNo < 1 ||
        param->accessoryNo > UserPartyUnitModel::ACCESSORY_NUM)
        return true;
    const Ptr<PartyEditUnitModel> target = param->unit;
    const Ptr<UserAccessoryModel> chosen = param->selectedInfo ? param->selectedInfo->UserAccessory : nullptr;
    const std::string chosenId = chosen ? std::string(chosen->UserAccessoryId) : std::string();
    const int32_t index = param->accessoryNo - 1;
    const Action<> onComplete = param->onComplete;
    Ptr<PartyEditUnitModel> other;
    if (chosen) {
        // -1 means not found; the test sets 0 or 1 for the place that holds the accessory. If the
        // target itself holds it in its first place and number 2 was asked for, confirming empties
        // index 0 and the final action fills index 1.
        int32_t heldIndex = -1;
        other = FindUnit([&](const UserPartyUnitModel& unit) {
            if (std::string_view(unit.UserAccessory1Id) == chosenId)
                heldIndex = 0;
            else if (std::string_view(unit.UserAccessory2Id) == chosenId)
                heldIndex = 1;
            return heldIndex >= 0;
        });
        if (other) {
            const Ptr<UserAccessoryModel> held = other->Unit()->GetAccessory(heldIndex);
            const Ptr<AccessoryModel> master = held ? held->Accessory() : nullptr;
            m_ChangeWarningNotification->Enqueue(
                InAnotherUnitQuestion(master ? std::string(master->Name) : "", NoOf(*other)),
                Action<>(other, [other, heldIndex] { other->SetAccessory(std::string(), heldIndex); }));
        }
    }
    m_ChangeWarningNotification->Run(Ptr<PartyEditScene>(this),
                                     Action<>(this, [this, target, other, chosenId, index, onComplete] {
                                         // Runs after the old place has been emptied. In the
                                         // reverse order, choosing the place that already holds
                                         // the accessory would leave it empty.
                                         target->SetAccessory(chosenId, index);
                                         SaveAndRefresh(Touched(target, other), Action<>(this, [chosenId, onComplete] {
                                                            if (!chosenId.empty())
                                                                SoundManager::PlaySEforUX(EQUIP_SOUND);
                                                            onComplete();
                                                        }));
                                     }));
    return true;
}

// Puts a skill on one command of the unit, or takes it off with an id of 0. A skill that is
// already on a slot of this unit is exchanged, so it does not sit on two commands.
bool PartyEditScene::SubmitChangeUnitSkill(const Value& value) {
    const auto param = ParameterOf<PartyUnitChangeFlickSkillSceneSubmitParameter>(value);
    if (!param || !param->unit || !param->unit->Unit())
        return true;
    const Ptr<PartyEditUnitModel> target = param->unit;
    const Ptr<UserPartyUnitModel> unit = target->Unit();
    Ptr<PlayerSkillSlotModel> slot;
    // The slot is found by its command type, not by its position in the list; without such a slot
    // there is nothing to change.
    for (const Ptr<PlayerSkillSlotModel>& each : unit->PlayerSkillSlots)
        if (each && each->CommandType == param->commandType) {
            slot = each;
            break;
        }
    if (!slot)
        return true;
    const int32_t chosenId =
        param->selectedInfo && param->selectedInfo->Skill ? param->selectedInfo->Skill->PlayerSkillId : 0;
    const Action<> onComplete = param->onComplete;
    // A cleared slot has a skill id of 0, so searching with 0 would take an empty slot for one
    // that holds the skill.
    if (chosenId > 0) {
        Ptr<PlayerSkillSlotModel> already;
        for (const Ptr<PlayerSkillSlotModel>& each : unit->PlayerSkillSlots)
            if (each && each->SkillId == chosenId) {
                already = each;
                break;
            }
        if (already)
            m_ChangeWarningNotification->Enqueue(
                Question(TextIdHeading::PartyExchangeSkill, TextIdSystem::PartyExchangeSkill),
                Action<>(target, [already, slot] {
                    // The other slot receives this slot's present skill before the final action
                    // overwrites it. With 5 here and 9 there, choosing 9 first writes 5 there and
                    // then 9 here; in the reverse order the 5 would be lost.
                    already->SkillId = slot->SkillId;
                    already->SkillLevel = slot->SkillLevel;
                    already->SkillRank = slot->SkillRank;
                }));
    }
    m_ChangeWarningNotification->Run(Ptr<PartyEditScene>(this),
                                     Action<>(this, [this, target, slot, chosenId, onComplete] {
                                         slot->SkillId = chosenId;
                                         // Both slots of an exchange belong to the same unit, so
                                         // only the target is reset.
                                         SaveAndRefresh({target}, Action<>(this, [chosenId, onComplete] {
                                                            if (chosenId > 0)
                                                                SoundManager::PlaySEforUX(SKILL_SOUND);
                                                            onComplete();
                                                        }));
                                     }));
    return true;
}

} // namespace Velk
