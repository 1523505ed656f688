#include "devserver/BreedingEndpoints.h"

#include <algorithm>
#include <fmt/format.h>

namespace DevServer {
namespace {

constexpr int MALE = 1;
constexpr int FEMALE = 2;
/// A monster's status once it is sold or released.
constexpr int DELETED = 1;

Json& MountMonsters(Call& call) {
    Json& monsters = call.Data()["userDataSet"]["userGeneralItemDataSet"]["userMountMonsters"];
    if (!monsters.is_array())
        monsters = Json::array();
    return monsters;
}

const Json* MasterMountMonster(const Call& call, std::int64_t mountMonsterId) {
    const auto found = std::ranges::find_if(call.samples.mountMonsters, [&](const Json& master) {
        return master.value("mountMonsterId", std::int64_t{0}) == mountMonsterId;
    });
    return found == call.samples.mountMonsters.end() ? nullptr : &*found;
}

/// The two parents that a request names, male first: the ids as the query or the body carries them.
std::vector<std::string> ParentIds(const Call& call) {
    std::vector<std::string> ids;
    if (call.request.method == "GET") {
        for (int index = 0;; ++index) {
            const auto found = call.request.query.find(fmt::format("userMountMonsterIds[{}]", index));
            if (found == call.request.query.end())
                break;
            ids.push_back(found->second);
        }
    } else if (const Json sent = call.body.value("userMountMonsterIds", Json::array()); sent.is_array()) {
        for (const Json& id : sent)
            if (id.is_string())
                ids.push_back(id.get<std::string>());
    }
    return ids;
}

struct Parent {
    Json* record;
    const Json* master;
};

/// One of the player's living monsters with its master record, or a refusal.
Parent FindParent(Call& call, const std::string& id, int gender) {
    Json& monsters = MountMonsters(call);
    const auto found = std::ranges::find_if(
        monsters, [&](const Json& monster) { return monster.value("userMountMonsterId", "") == id; });
    call.Require(found != monsters.end() && found->value("status", 0) != DELETED, "noSuchMountMonster");
    call.Require(found->value("gender", 0) == gender, "breedingWrongGender");
    const Json* master = MasterMountMonster(call, found->value("mountMonsterId", std::int64_t{0}));
    call.Require(master != nullptr, "noSuchMountMonster");
    return {&*found, master};
}

struct Pair {
    Parent male;
    Parent female;
};

/// The pair that the request names, as breeding takes it: a male and a female of the player's, of one grade.
Pair FindPair(Call& call) {
    const std::vector<std::string> ids = ParentIds(call);
    call.Require(ids.size() == 2 && ids[0] != ids[1], "breedingNeedsAPair");
    Pair pair{FindParent(call, ids[0], MALE), FindParent(call, ids[1], FEMALE)};
    call.Require(pair.male.master->value("grade", 0) == pair.female.master->value("grade", 0), "breedingWrongGrade");
    return pair;
}

/// What the pair gives: the recipe's child, or else the male's kind one grade up, or else the male's own kind.
const Json& Child(const Call& call, const Pair& pair) {
    const std::int64_t male = pair.male.master->value("mountMonsterId", std::int64_t{0});
    const std::int64_t female = pair.female.master->value("mountMonsterId", std::int64_t{0});
    for (const Json& recipe : call.samples.breeding.value("recipes", Json::array())) {
        if (recipe.value("male", std::int64_t{-1}) == male && recipe.value("female", std::int64_t{-1}) == female) {
            if (const Json* child = MasterMountMonster(call, recipe.value("child", std::int64_t{0})))
                return *child;
        }
    }
    const int nextGrade = pair.male.master->value("grade", 0) + 1;
    const auto older = std::ranges::find_if(call.samples.mountMonsters, [&](const Json& master) {
        return master.value("monsterId", 0) == pair.male.master->value("monsterId", -1) &&
               master.value("grade", 0) == nextGrade;
    });
    return older != call.samples.mountMonsters.end() ? *older : *pair.male.master;
}

/// Whether the player has never held a monster of that kind, sold ones included.
bool IsNewKind(Call& call, std::int64_t mountMonsterId) {
    return std::ranges::none_of(MountMonsters(call), [&](const Json& monster) {
        return monster.value("mountMonsterId", std::int64_t{0}) == mountMonsterId;
    });
}

/// The elements that the child may take: those of its parents' kinds, each once, in order.
Json PossibleElements(const Pair& pair) {
    std::vector<int> elements;
    for (const Json* master : {pair.male.master, pair.female.master}) {
        const int element = master->value("elementalType", 0);
        if (element != 0 && std::ranges::find(elements, element) == elements.end())
            elements.push_back(element);
    }
    std::ranges::sort(elements);
    return elements;
}

Json Preview(Call& call) {

    const Pair pair = FindPair(call);
    const Json& child = Child(call, pair);
    const std::int64_t childId = child.value("mountMonsterId", std::int64_t{0});
    return {{"mountMonsterId", childId},
            {"isNew", IsNewKind(call, childId)},
            {"elementalTypes", PossibleElements(pair)},
            {"generalItemDataSet", Json::object()}};
}

/// The egg that a child of that rarity hatches from: the table's, or else its first.
Json Egg(const Call& call, const Json& child) {
    const Json eggs = call.samples.breeding.value("eggs", Json::array());
    const int rarity = child.value("rarity", 1);
    const auto found = std::ranges::find_if(eggs, [&](const Json& egg) { return egg.value("rarity", 0) == rarity; });
    Json egg = found != eggs.end() ? *found : eggs.empty() ? Json::object() : eggs.front();
    egg["rarity"] = rarity;
    egg["elementalType"] = child.value("elementalType", 0);
    return egg;
}

struct Inheritance {
    Json learned = Json::array();
    Json lost = Json::array();
};

/// Each parent hands its first filled passive skill down; its others are lost.
Inheritance Inherit(const Pair& pair) {
    Inheritance inheritance;
    for (const Parent& parent : {pair.male, pair.female}) {
        bool handedDown = false;
        for (const Json& skill : parent.record->value("passiveSkills", Json::array())) {
            if (skill.value("passiveSkillId", 0) == 0)
                continue;
            Json result = {{"parentUserMountMonsterId", parent.record->at("userMountMonsterId")},
                           {"passiveSkill", skill},
                           {"isDowngrade", false}};
            (handedDown ? inheritance.lost : inheritance.learned).push_back(std::move(result));
            handedDown = true;
        }
    }
    return inheritance;
}

/// The new monster, added to the player's: its kind, a gender that alternates with each breeding, and what it inherits.
Json& MakeChild(Call& call, const Json& child, const Inheritance& inheritance) {
    const std::string userId = call.account->at("userId").get<std::string>();
    const int bred = call.account->value("monstersBred", 0) + 1;
    (*call.account)["monstersBred"] = bred;
    Json passiveSkills = Json::array();
    for (const Json& learned : inheritance.learned)
        passiveSkills.push_back(learned.at("passiveSkill"));
    Json& monsters = MountMonsters(call);
    monsters.push_back({{"userId", userId},
                        {"userMountMonsterId", fmt::format("{}-bred{}", userId, bred)},
                        {"mountMonsterId", child.at("mountMonsterId")},
                        {"gender", bred % 2 == 1 ? MALE : FEMALE},
                        {"level", 1},
                        {"maxLevel", 10},
                        {"isNew", true},
                        {"isBreedingAvailable", true},
                        {"obtainedAt", call.Now()},
                        {"passiveSkills", std::move(passiveSkills)}});
    return monsters.back();
}

Json Complete(Call& call) {
    const Pair pair = FindPair(call);
    call.Require(!pair.male.record->value("isFavorite", false) && !pair.female.record->value("isFavorite", false),
                 "breedingFavorite");
    const Json& child = Child(call, pair);
    const bool isNew = IsNewKind(call, child.value("mountMonsterId", std::int64_t{0}));
    const Inheritance inheritance = Inherit(pair);
    const Json& born = MakeChild(call, child, inheritance);
    const Json& userData = call.Data().at("userDataSet");
    return {
        {"result",
         {{"userMountMonsterId", born.at("userMountMonsterId")},
          {"egg", Egg(call, child)},
          {"newMountMonsterEncounterText", ""},
          {"levelUpPlayerSkillIds", Json::array()},
          {"levelUpPassiveSkillIds", Json::array()},
          {"isNew", isNew},
          {"newPassiveSkillRarities", Json::array()},
          {"downgradePassiveSkillRarities", Json::array()},
          {"learnPassiveSkills", inheritance.learned},
          {"notLearnPassiveSkills", inheritance.lost}}},
        {"userPartyUnits", userData.value("userPartyDataSet", Json::object()).value("userPartyUnits", Json::array())},
        {"userGeneralItemDataSet", {{"userMountMonsters", Json::array({born})}}},
        {"returnItems", Json::array()},
        {"homeMotions", Json::array()}};
}

using enum Access;

constexpr Endpoint BREEDING_ENDPOINTS[] = {
    {"GET", "/api/breeding/preview", Bearer, Preview},
    {"POST", "/api/breeding/complete", Bearer, Complete},
};

} // namespace

std::span<const Endpoint> BreedingEndpoints() {
    return BREEDING_ENDPOINTS;
}

} // namespace DevServer
