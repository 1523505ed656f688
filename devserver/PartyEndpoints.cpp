#include "devserver/PartyEndpoints.h"

#include "devserver/Characters.h"

#include "engine/core/strings/Unicode.h"

#include <algorithm>
#include <set>

namespace DevServer {
namespace {

constexpr int NAME_MAX_LENGTH = 10;
constexpr int UNIT_COUNT = 3;
constexpr int LEADER_NO = 1;
constexpr int TUTORIAL_PARTY_EDIT = 54;
/// The places of a unit that name an owned record, with the list of the user's records that each names.
struct Place {
    const char* field;
    const char* records;
    const char* key;
};
constexpr Place PLACES[] = {
    {"userCharacterId", "userCharacters", "userCharacterId"},
    {"userWeaponId", "userWeapons", "userWeaponId"},
    {"userAccessory1Id", "userAccessories", "userAccessoryId"},
    {"userAccessory2Id", "userAccessories", "userAccessoryId"},
    {"userMountMonsterId", "userMountMonsters", "userMountMonsterId"},
    {"leftUserOptionMonsterId", "userOptionMonsters", "userOptionMonsterId"},
    {"rightUserOptionMonsterId", "userOptionMonsters", "userOptionMonsterId"},
};
constexpr const char* FLICKS[] = {"flickForwardSkillId", "flickLeftSkillId", "flickRightSkillId", "flickBackSkillId"};
/// The flick command types, in the order of FLICKS.
constexpr int FLICK_COMMAND_TYPES[] = {2, 3, 4, 5};

Json& PartyDataSet(Call& call) {
    return call.Data()["userDataSet"]["userPartyDataSet"];
}

Json& Items(Call& call) {
    return call.Data()["userDataSet"]["userGeneralItemDataSet"];
}

Json* FindParty(Call& call, int partyNo) {
    for (Json& party : PartyDataSet(call)["userParties"]) {
        if (party.value("no", 0) == partyNo)
            return &party;
    }
    return nullptr;
}

/// The party's units, by number.
std::vector<Json*> UnitsOf(Call& call, const Json& party) {
    std::vector<Json*> units;
    for (Json& unit : PartyDataSet(call)["userPartyUnits"]) {
        if (unit.value("userPartyId", "") == party.value("userPartyId", ""))
            units.push_back(&unit);
    }
    std::ranges::stable_sort(units, {}, [](const Json* unit) { return unit->value("no", 0); });
    return units;
}

/// Whether the user holds the record still: a character that is playable, any other record that was not sold, spent or
/// bred away, which stays in its list marked deleted.
bool Owns(Call& call, const Place& place, const std::string& id) {
    constexpr int DELETED = 1;
    const bool isCharacter = std::string_view(place.records) == "userCharacters";
    const Json& records = Items(call).value(place.records, Json::array());
    return std::ranges::any_of(records, [&](const Json& record) {
        return record.value(place.key, "") == id &&
               (isCharacter ? IsPlayable(record) : record.value("status", 0) != DELETED);
    });
}

/// A party's name is 1 to 10 units of valid UTF-8 without a control character, as every screen that lists the
/// parties shows it.
void RequireName(Call& call, const std::string& name) {
    namespace Unicode = Engine::Unicode;
    const int length = Unicode::Utf16Length(name);
    call.Require(length >= 1 && length <= NAME_MAX_LENGTH && Unicode::IsValid(name) &&
                     std::ranges::none_of(Unicode::ToUtf32(name), Unicode::IsControl),
                 "invalidPartyName");
}

/// The unit as the design would leave it; the skill slots keep their command types.
Json Designed(const Json& unit, const Json& design) {
    Json result = unit;
    for (const Place& place : PLACES)
        result[place.field] = design.value(place.field, "");
    Json slots = Json::array();
    for (size_t i = 0; i < std::size(FLICKS); ++i)
        slots.push_back({{"commandType", FLICK_COMMAND_TYPES[i]}, {"skillId", design.value(FLICKS[i], 0)}});
    result["playerSkillSlots"] = slots;
    return result;
}

const Json* OwnedRecord(Call& call, const char* records, const char* key, const std::string& id) {
    const Json& items = Items(call);
    const auto list = items.find(records);
    if (list == items.end())
        return nullptr;
    for (const Json& record : *list)
        if (record.value(key, "") == id)
            return &record;
    return nullptr;
}

/// The playable character's master row of the user's character; none when the id names none.
const Json* PlayableCharacterOf(Call& call, const std::string& userCharacterId) {
    const Json* record =
        userCharacterId.empty() ? nullptr : OwnedRecord(call, "userCharacters", "userCharacterId", userCharacterId);
    const auto master = record ? call.samples.playableCharacters.find(record->value("playableCharacterId", 0))
                               : call.samples.playableCharacters.end();
    return master == call.samples.playableCharacters.end() ? nullptr : &master->second;
}

/// The default mount monster of the playable character's mount type, which a unit without a mount monster rides; none
/// without a character.
const Json* DefaultMountMonsterOf(Call& call, const Json* playable) {
    if (!playable)
        return nullptr;
    const auto isDefault = [&](const Json& master) {
        return master.value("isDefault", false) && master.value("mountType", 0) == playable->value("mountType", 0);
    };
    const auto fallback = std::ranges::find_if(call.samples.mountMonsters, isDefault);
    return fallback == call.samples.mountMonsters.end() ? nullptr : &*fallback;
}

/// The skills that the unit's riders grant, as the client offers them for its slots: the character's own, and those
/// that its mount monster has learnt; without a mount monster, the first skill of the default mount monster of the
/// character's mount type.
std::set<int> SkillsOfRiders(Call& call, const Json& unit) {
    std::set<int> skills;
    const Json* playable = PlayableCharacterOf(call, unit.value("userCharacterId", ""));
    if (playable)
        skills.insert(playable->value("playerSkillId", 0));
    const std::string monster = unit.value("userMountMonsterId", "");
    if (monster.empty()) {
        if (const Json* fallback = DefaultMountMonsterOf(call, playable))
            skills.insert(fallback->value("playerSkill1Id", 0));
    } else if (const Json* record = OwnedRecord(call, "userMountMonsters", "userMountMonsterId", monster)) {
        for (const Json& skill : record->value("playerSkills", Json::array()))
            skills.insert(skill.value("playerSkillId", 0));
    }
    skills.erase(0);
    return skills;
}

/// The level that the unit's riders give a skill: the character's skill level when it is the character's own, plus the
/// level that the mount monster has learnt it at; a unit without a mount monster rides its type's default, whose first
/// skill counts at level 1.
int RiderLevel(Call& call, const Json& unit, int skillId) {
    int level = 0;
    const std::string characterId = unit.value("userCharacterId", "");
    const Json* playable = PlayableCharacterOf(call, characterId);
    if (playable && playable->value("playerSkillId", 0) == skillId)
        if (const Json* character = OwnedRecord(call, "userCharacters", "userCharacterId", characterId))
            level += character->value("playerSkillLevel", 0);
    const std::string monster = unit.value("userMountMonsterId", "");
    if (monster.empty()) {
        const Json* fallback = DefaultMountMonsterOf(call, playable);
        if (fallback && fallback->value("playerSkill1Id", 0) == skillId)
            level += 1;
    } else if (const Json* record = OwnedRecord(call, "userMountMonsters", "userMountMonsterId", monster)) {
        for (const Json& skill : record->value("playerSkills", Json::array()))
            if (skill.value("playerSkillId", 0) == skillId) {
                level += skill.value("level", 0);
                break;
            }
    }
    return level;
}

/// The rank of a skill level: that of the range of the boot data that holds it; a level beyond every range takes the
/// highest rank that it has reached, and a level below 1 none.
int RankOf(Call& call, int level) {
    if (level < 1)
        return 0;
    const Json ranges =
        call.samples.boot.value("bootMasterDataSet", Json::object()).value("playerSkillCommonDatas", Json::array());
    int reached = 0;
    for (const Json& range : ranges) {
        if (range.value("minSkillLevel", 0) <= level && level <= range.value("maxSkillLevel", 0))
            return range.value("skillRank", 0);
        if (range.value("minSkillLevel", 0) <= level)
            reached = std::max(reached, range.value("skillRank", 0));
    }
    return reached;
}

/// Gives each skill slot the level that the unit's riders give its skill, the rank of that level, and the powers of the
/// skill's status at that rank; an empty slot keeps only its command type.
void FillSkillSlots(Call& call, Json& unit) {
    for (Json& slot : unit["playerSkillSlots"]) {
        const int skillId = slot.value("skillId", 0);
        const int level = skillId > 0 ? RiderLevel(call, unit, skillId) : 0;
        const int rank = RankOf(call, level);
        slot["skillLevel"] = level;
        slot["skillRank"] = rank;
        const Json* skill =
            skillId > 0 ? call.samples.FindMasterRow("playerSkills", "playerSkillId", skillId) : nullptr;
        const Json* status = nullptr;
        if (skill && skill->contains("statuses"))
            for (const Json& each : skill->at("statuses"))
                if (each.value("rank", 0) == rank) {
                    status = &each;
                    break;
                }
        slot["attackPower"] = status ? status->value("minAttackPower", 0) : 0;
        slot["breakPoint"] = status ? status->value("breakPoint", 0) : 0;
        slot["elementalPower1"] = status ? status->value("minElementalPower1", 0) : 0;
        slot["elementalPower2"] = status ? status->value("minElementalPower2", 0) : 0;
        slot["elementalPower3"] = status ? status->value("minElementalPower3", 0) : 0;
    }
}

/// A skill in a slot is the unit's own: one that its slot held before, or one that its riders grant. Only a design
/// that keeps the riders is held to them, as a unit's slots move with its riders when units change places.
bool HasOwnSkills(Call& call, const Json& before, const Json& after) {
    const bool sameRiders = before.value("userCharacterId", "") == after.value("userCharacterId", "") &&
                            before.value("userMountMonsterId", "") == after.value("userMountMonsterId", "");
    if (!sameRiders)
        return true;
    std::set<int> own = SkillsOfRiders(call, after);
    for (const Json& slot : before.value("playerSkillSlots", Json::array()))
        own.insert(slot.value("skillId", 0));
    for (const Json& slot : after.at("playerSkillSlots")) {
        const int skill = slot.value("skillId", 0);
        if (skill != 0 && !own.contains(skill))
            return false;
    }
    return true;
}

/// The master value of the owned record that the unit's place names; 0 when the place is empty or anything is missing.
int MasterValue(Call& call, const Json& unit, const char* field, const char* records, const char* key, const char* list,
                const char* masterKey, const char* value) {
    const std::string id = unit.value(field, "");
    const Json* record = id.empty() ? nullptr : OwnedRecord(call, records, key, id);
    const Json* master = record ? call.samples.FindMasterRow(list, masterKey, record->value(masterKey, 0LL)) : nullptr;
    return master ? master->value(value, 0) : 0;
}

/// A unit's mount monster is of its character's mount type; a unit without a character holds no mount monster and no
/// weapon. Weapons are not held to their character's type: the sample parties carry weapons of other types.
bool FitsItsCharacter(Call& call, const Json& unit) {
    const std::string character = unit.value("userCharacterId", "");
    const bool hasMonster = !unit.value("userMountMonsterId", "").empty();
    if (character.empty())
        return !hasMonster && unit.value("userWeaponId", "").empty();
    if (!hasMonster)
        return true;
    const Json* playable = PlayableCharacterOf(call, character);
    if (!playable)
        return false;
    return MasterValue(call, unit, "userMountMonsterId", "userMountMonsters", "userMountMonsterId", "mountMonsters",
                       "mountMonsterId", "mountType") == playable->value("mountType", 0);
}

/// Refuses the units unless each names only records of the user, none twice, with a mount monster that fits its
/// character, and the leader holds a character.
void RequireUsable(Call& call, const std::vector<Json>& units) {
    std::set<std::pair<std::string, std::string>> used;
    for (const Json& unit : units) {
        for (const Place& place : PLACES) {
            const std::string id = unit.value(place.field, "");
            if (id.empty())
                continue;
            call.Require(Owns(call, place, id), "invalidPartyUnit");
            call.Require(used.emplace(place.records, id).second, "invalidPartyUnit");
        }
        call.Require(FitsItsCharacter(call, unit), "invalidPartyUnit");
        if (unit.value("no", 0) == LEADER_NO)
            call.Require(!unit.value("userCharacterId", "").empty(), "invalidPartyUnit");
    }
}

Json Answer(Call& call, const Json& party) {
    Json units = Json::array();
    for (const Json* unit : UnitsOf(call, party))
        units.push_back(*unit);
    return {{"userParty", party}, {"userPartyUnits", units}};
}

/// Puts the designs into the party's units, or refuses them whole.
void SaveDesigns(Call& call, const Json& party, const Json& designs) {
    std::vector<Json*> units = UnitsOf(call, party);
    std::vector<Json> designed;
    for (const Json* unit : units)
        designed.push_back(*unit);
    for (const Json& design : designs) {
        const std::string id = design.value("userPartyUnitId", "");
        const auto found =
            std::ranges::find_if(designed, [&](const Json& unit) { return unit.value("userPartyUnitId", "") == id; });
        call.Require(found != designed.end(), "invalidPartyUnit");
        Json after = Designed(*found, design);
        call.Require(HasOwnSkills(call, *found, after), "invalidPartyUnit");
        FillSkillSlots(call, after);
        *found = after;
    }
    RequireUsable(call, designed);
    for (size_t i = 0; i < units.size(); ++i)
        *units[i] = designed[i];
}

/// Saves the designs of the named units and the name, or refuses them whole.
Json EditParty(Call& call) {
    Json* party = FindParty(call, call.Number("partyNo", 0));
    call.Require(party != nullptr, "unknownParty");
    const std::string name = call.Text("name");
    RequireName(call, name);
    SaveDesigns(call, *party, call.body.value("userPartyUnitDesigns", Json::array()));
    (*party)["name"] = name;
    return Answer(call, *party);
}

/// The user's party that holds the unit.
Json* PartyOfUnit(Call& call, const std::string& userPartyUnitId) {
    for (const Json& unit : PartyDataSet(call)["userPartyUnits"]) {
        if (unit.value("userPartyUnitId", "") != userPartyUnitId)
            continue;
        for (Json& party : PartyDataSet(call)["userParties"]) {
            if (party.value("userPartyId", "") == unit.value("userPartyId", ""))
                return &party;
        }
    }
    return nullptr;
}

/// The party tutorial's save: the designs of one party's units, by the rules of the ordinary save; the name stays.
Json TutorialEditParty(Call& call) {
    const Json request = call.body.value("tutorialRequestPartyEdit", Json::object());
    call.Require(request.is_object() && call.NumberIn(request, "tutorialType", 0,
                                                      "tutorialRequestPartyEdit.tutorialType") == TUTORIAL_PARTY_EDIT,
                 "invalidPartyUnit");
    const Json designs = request.value("userPartyUnitDesigns", Json::array());
    call.Require(designs.is_array() && !designs.empty() && designs.at(0).is_object(), "invalidPartyUnit");
    Json* party = PartyOfUnit(call, designs.at(0).value("userPartyUnitId", ""));
    call.Require(party != nullptr, "invalidPartyUnit");
    SaveDesigns(call, *party, designs);
    return {{"userPartyUnits", Answer(call, *party).at("userPartyUnits")}};
}

/// Saves the name and puts the units in the order of their swap numbers, a permutation of 1 to 3.
Json EditPartySimply(Call& call) {
    Json* party = FindParty(call, call.Number("partyNo", 0));
    call.Require(party != nullptr, "unknownParty");
    const std::string name = call.Text("name");
    RequireName(call, name);
    const int order[UNIT_COUNT] = {call.Int("unit1SwapNo", 0), call.Int("unit2SwapNo", 0), call.Int("unit3SwapNo", 0)};
    call.Require(std::ranges::is_permutation(order, std::array{1, 2, 3}), "invalidPartyUnit");
    std::vector<Json*> units = UnitsOf(call, *party);
    call.Require(units.size() == UNIT_COUNT, "invalidPartyUnit");
    std::vector<Json> before;
    for (const Json* unit : units)
        before.push_back(*unit);
    std::vector<Json> after;
    for (int i = 0; i < UNIT_COUNT; ++i) {
        // The unit moves whole, places it leaves empty too; the slot keeps its identity.
        Json moved = before[order[i] - 1];
        for (const char* identity : {"userId", "userPartyUnitId", "userPartyId", "no"})
            moved[identity] = before[i].value(identity, Json());
        after.push_back(std::move(moved));
    }
    RequireUsable(call, after);
    for (int i = 0; i < UNIT_COUNT; ++i)
        *units[i] = after[i];
    (*party)["name"] = name;
    return Answer(call, *party);
}

using enum Access;

constexpr Endpoint PARTY_ENDPOINTS[] = {
    {"POST", "/api/party/edit", Bearer, EditParty, "PartyEdit"},
    {"POST", "/api/party/edit-simply", Bearer, EditPartySimply, "PartyEdit"},
    {"POST", "/api/tutorial/party-edit", Bearer, TutorialEditParty, {}, "MountMonsterPartyEdit"},
};

} // namespace

std::span<const Endpoint> PartyEndpoints() {
    return PARTY_ENDPOINTS;
}

} // namespace DevServer
