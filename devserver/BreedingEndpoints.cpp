#include "devserver/BreedingEndpoints.h"

#include "devserver/MonsterIndexEndpoints.h"
#include "devserver/Releases.h"

#include <algorithm>
#include <charconv>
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
    return call.samples.FindMasterRow("mountMonsters", "mountMonsterId", mountMonsterId);
}

/// The elements of an array that a query carries as name[0], name[1]...
std::vector<std::string> QueryArray(const Call& call, const char* name) {
    std::vector<std::string> values;
    for (int index = 0;; ++index) {
        const auto found = call.request.query.find(fmt::format("{}[{}]", name, index));
        if (found == call.request.query.end())
            return values;
        values.push_back(found->second);
    }
}

/// The numbers of an array, or the one number of a plain member, that the query carries under the name.
std::vector<int> QueryNumbers(const Call& call, const char* name) {
    std::vector<std::string> values = QueryArray(call, name);
    if (const auto plain = call.request.query.find(name); plain != call.request.query.end())
        values.push_back(plain->second);
    std::vector<int> numbers;
    for (const std::string& value : values) {
        int number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        call.Require(error == std::errc() && end == value.data() + value.size(), "invalidSearch");
        numbers.push_back(number);
    }
    return numbers;
}

std::vector<std::string> Texts(const Json& sent) {
    std::vector<std::string> texts;
    if (sent.is_array())
        for (const Json& text : sent)
            if (text.is_string())
                texts.push_back(text.get<std::string>());
    return texts;
}

/// The two parents that a request names, male first: the ids as the query or the body carries them.
std::vector<std::string> ParentIds(const Call& call) {
    if (call.request.method == "GET")
        return QueryArray(call, "userMountMonsterIds");
    return Texts(call.body.value("userMountMonsterIds", Json::array()));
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

/// The pair that the ids name, as breeding takes it: a male and a female of the player's, of one grade.
Pair FindPair(Call& call, const std::vector<std::string>& ids) {
    call.Require(ids.size() == 2 && ids[0] != ids[1], "breedingNeedsAPair");
    Pair pair{FindParent(call, ids[0], MALE), FindParent(call, ids[1], FEMALE)};
    call.Require(pair.male.master->value("grade", 0) == pair.female.master->value("grade", 0), "breedingWrongGrade");
    return pair;
}

/// One of the player's monsters and a friend's, male first: of one grade, the player's living and of the player's.
Pair FindFriendPair(Call& call, const std::string& ownId, Json& partner) {
    const Json* partnerMaster = MasterMountMonster(call, partner.value("mountMonsterId", std::int64_t{0}));
    call.Require(partnerMaster != nullptr, "noSuchMountMonster");
    const int partnerGender = partner.value("gender", 0);
    call.Require(partnerGender == MALE || partnerGender == FEMALE, "breedingWrongGender");
    const Parent own = FindParent(call, ownId, partnerGender == MALE ? FEMALE : MALE);
    const Parent other{&partner, partnerMaster};
    const Pair pair = partnerGender == MALE ? Pair{other, own} : Pair{own, other};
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

/// What the birth tells of a kind that the player meets for the first time; nothing for one met before.
std::string EncounterText(const Call& call, std::int64_t mountMonsterId, bool isNew) {
    if (!isNew)
        return {};
    return call.samples.breeding.value("encounterTexts", Json::object()).value(std::to_string(mountMonsterId), "");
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

Json PreviewPair(Call& call, const Pair& pair) {
    const Json& child = Child(call, pair);
    const std::int64_t childId = child.value("mountMonsterId", std::int64_t{0});
    return {{"mountMonsterId", childId},
            {"isNew", IsNewKind(call, childId)},
            {"elementalTypes", PossibleElements(pair)},
            {"generalItemDataSet", Json::object()}};
}

Json Preview(Call& call) {
    return PreviewPair(call, FindPair(call, ParentIds(call)));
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

/// The parameters of a monster record, each with the base value of its kind's master record and its training level.
struct NewbornParameter {
    const char* value;
    const char* base;
    const char* level;
    const char* exp;
};
constexpr NewbornParameter NEWBORN_PARAMETERS[] = {
    {"hp", "baseHp", "hpLevel", "hpExp"},
    {"sp", "baseSp", "spLevel", "spExp"},
    {"attack", "baseAttack", "attackLevel", "attackExp"},
    {"physicalDefense", "basePhysicalDefense", "physicalDefenseLevel", "physicalDefenseExp"},
    {"magicalDefense", "baseMagicalDefense", "magicalDefenseLevel", "magicalDefenseExp"},
    {"elementalPoint", "baseElementalPoint", "elementalPointLevel", "elementalPointExp"},
};
/// How far a new monster's level and each of its parameters may be trained.
constexpr int NEWBORN_MAX_LEVEL = 10;

/// A new monster of that kind: untrained, each parameter at its kind's base value.
Json NewMonster(const Call& call, const Json& kind, const std::string& id, int gender, Json passiveSkills) {
    Json monster = {{"userId", call.account->at("userId")},
                    {"userMountMonsterId", id},
                    {"mountMonsterId", kind.at("mountMonsterId")},
                    {"gender", gender},
                    {"level", 1},
                    {"maxLevel", NEWBORN_MAX_LEVEL},
                    {"parameterMaxLevel", NEWBORN_MAX_LEVEL},
                    {"isNew", true},
                    {"isBreedingAvailable", true},
                    {"obtainedAt", call.Now()},
                    {"passiveSkills", std::move(passiveSkills)}};
    for (const NewbornParameter& parameter : NEWBORN_PARAMETERS) {
        monster[parameter.value] = kind.value(parameter.base, 0);
        monster[parameter.level] = 1;
        monster[parameter.exp] = 0;
    }
    return monster;
}

/// A new monster of that kind, added to the player's.
Json& AddMonster(Call& call, const Json& kind, const std::string& id, int gender, Json passiveSkills) {
    Json& monsters = MountMonsters(call);
    monsters.push_back(NewMonster(call, kind, id, gender, std::move(passiveSkills)));
    return monsters.back();
}

/// The highest level of a flick skill.
constexpr int FLICK_SKILL_MAX_LEVEL = 10;

/// The flick skills that a child is born with: each that its parents hold, one level above the higher parent's.
Json InheritFlickSkills(const Pair& pair) {
    Json skills = Json::array();
    for (const Parent& parent : {pair.male, pair.female})
        for (const Json& skill : parent.record->value("playerSkills", Json::array())) {
            const std::int64_t id = skill.value("playerSkillId", std::int64_t{0});
            const int level = skill.value("level", 1);
            if (id == 0)
                continue;
            const auto held = std::ranges::find_if(
                skills, [id](const Json& each) { return each.value("playerSkillId", std::int64_t{0}) == id; });
            if (held != skills.end())
                (*held)["level"] = std::max(held->value("level", 1), level);
            else
                skills.push_back({{"playerSkillId", id}, {"level", level}});
        }
    for (Json& skill : skills)
        skill["level"] = std::min(skill.value("level", 1) + 1, FLICK_SKILL_MAX_LEVEL);
    return skills;
}

/// How a monster came to the player, as the client numbers it: a bred one has a family tree.
constexpr int RECEIVED_BY_BREEDING = 1;

/// The child, added to the player's: its kind, a gender that alternates with each breeding, and what it inherits of
/// its parents' abilities and flick skills.
Json& MakeChild(Call& call, const Pair& pair, const Json& child, const Inheritance& inheritance) {
    const std::string userId = call.account->at("userId").get<std::string>();
    const int bred = call.account->value("monstersBred", 0) + 1;
    (*call.account)["monstersBred"] = bred;
    Json passiveSkills = Json::array();
    for (const Json& learned : inheritance.learned)
        passiveSkills.push_back(learned.at("passiveSkill"));
    // Taken while the parents' records stand where they are: the child joining the player's monsters may move them.
    Json flickSkills = InheritFlickSkills(pair);
    Json& born = AddMonster(call, child, fmt::format("{}-bred{}", userId, bred), bred % 2 == 1 ? MALE : FEMALE,
                            std::move(passiveSkills));
    born["receiveType"] = RECEIVED_BY_BREEDING;
    born["playerSkills"] = std::move(flickSkills);
    return born;
}

/// A special kind is born of two different kinds of its parents' list in the boot data, and only to a player that its
/// release was given to, as the breeding confirmation holds.
struct SpecialKind {
    const char* parents;
    const char* release;
};

constexpr SpecialKind SPECIAL_KINDS[] = {
    {"diviravParentMountMonsterIds", "BreedDivirav"},
    {"rivadurParentMountMonsterIds", "BreedRivadur"},
};

/// Refuses a pair of two different parents of a special kind that the player may not breed yet. With a friend, the
/// friend must be able to breed it too; `friendMayBreed` says so.
void RequireSpecialKindsReleased(const Call& call, const Pair& pair, bool friendMayBreed) {
    const std::int64_t male = pair.male.master->value("mountMonsterId", std::int64_t{0});
    const std::int64_t female = pair.female.master->value("mountMonsterId", std::int64_t{0});
    if (male == female)
        return;
    const Json boot = call.samples.boot.value("bootMasterDataSet", Json::object());
    for (const SpecialKind& kind : SPECIAL_KINDS) {
        const Json parents = boot.value(kind.parents, Json::array());
        const auto isParent = [&](std::int64_t id) {
            return parents.is_array() && std::ranges::find(parents, Json(id)) != parents.end();
        };
        if (!isParent(male) || !isParent(female))
            continue;
        call.Require(friendMayBreed && HasFlag(*call.account, call.samples.rules.FlagType(kind.release)),
                     "notReleased");
    }
}

/// Breeds the pair: the answer's result, the child as the player now holds it and the player's parents, which leave.
/// The answer names the party units that held a parent, and the farm's slots and record when one did.
Json BreedPair(Call& call, const Pair& pair, bool friendMayBreed = true) {
    call.Require(!pair.male.record->value("isFavorite", false) && !pair.female.record->value("isFavorite", false),
                 "breedingFavorite");
    RequireSpecialKindsReleased(call, pair, friendMayBreed);
    const Json& child = Child(call, pair);
    const bool isNew = IsNewKind(call, child.value("mountMonsterId", std::int64_t{0}));
    const Inheritance inheritance = Inherit(pair);
    // The child joins the player's monsters, which may move the parents' records: their ids are taken first.
    Json parentIds = {pair.male.record->at("userMountMonsterId"), pair.female.record->at("userMountMonsterId")};
    const Json& born = MakeChild(call, pair, child, inheritance);
    const std::string bornId = born.at("userMountMonsterId").get<std::string>();
    Json bornRecord = born;
    RecordParents(call, bornId, parentIds);
    Departure departure = TakeOut(call, parentIds);
    Json monsters = Json::array({std::move(bornRecord)});
    for (Json& parent : departure.monsters)
        monsters.push_back(std::move(parent));
    Json answer = {
        {"result",
         {{"userMountMonsterId", born.at("userMountMonsterId")},
          {"egg", Egg(call, child)},
          {"newMountMonsterEncounterText", EncounterText(call, child.value("mountMonsterId", std::int64_t{0}), isNew)},
          {"levelUpPlayerSkillIds", Json::array()},
          {"levelUpPassiveSkillIds", Json::array()},
          {"isNew", isNew},
          {"newPassiveSkillRarities", Json::array()},
          {"downgradePassiveSkillRarities", Json::array()},
          {"learnPassiveSkills", inheritance.learned},
          {"notLearnPassiveSkills", inheritance.lost}}},
        {"userGeneralItemDataSet", {{"userMountMonsters", std::move(monsters)}}},
        {"userPartyUnits", std::move(departure.partyUnits)},
        {"homeMotions", std::move(departure.homeMotions)}};
    if (departure.farmSlotFreed) {
        const Json& userData = call.Data().at("userDataSet");
        answer["userFarmAssignDataSet"] = userData.at("userFarmAssignDataSet");
        if (const Json farms = userData.value("userFarms", Json::array()); !farms.empty())
            answer["userFarm"] = farms.front();
    }
    return answer;
}

Json Breed(Call& call, const std::vector<std::string>& ids) {
    return BreedPair(call, FindPair(call, ids));
}

Json Complete(Call& call) {
    Json bred = Breed(call, ParentIds(call));
    bred["returnItems"] = Json::array();
    return bred;
}

/// The first living male and female of grade 1 that the player holds, neither a favourite, which the breeding
/// tutorial pairs.
Json TutorialTarget(Call& call) {
    Json ids = Json::array();
    for (const int gender : {MALE, FEMALE}) {
        for (const Json& monster : MountMonsters(call)) {
            const Json* master = MasterMountMonster(call, monster.value("mountMonsterId", std::int64_t{0}));
            if (monster.value("status", 0) != DELETED && monster.value("gender", 0) == gender && master &&
                master->value("grade", 0) == 1 && !monster.value("isFavorite", false)) {
                ids.push_back(monster.at("userMountMonsterId"));
                break;
            }
        }
    }
    call.Require(ids.size() == 2, "breedingNeedsAPair");
    return {{"userMountMonsterIds", std::move(ids)}};
}

Json TutorialComplete(Call& call) {
    const Json request = call.body.value("tutorialRequestBreedingComplete", Json::object());
    return Breed(call, Texts(request.is_object() ? request.value("userMountMonsterIds", Json::array()) : Json()));
}

/// Every pair of the player's living monsters that breeding takes, male first, with the kind of child it gives.
std::vector<std::pair<Pair, const Json*>> BreedablePairs(Call& call) {
    std::vector<Parent> males;
    std::vector<Parent> females;
    for (Json& monster : MountMonsters(call)) {
        const Json* master = MasterMountMonster(call, monster.value("mountMonsterId", std::int64_t{0}));
        if (!master || monster.value("status", 0) == DELETED)
            continue;
        const int gender = monster.value("gender", 0);
        if (gender == MALE)
            males.push_back({&monster, master});
        else if (gender == FEMALE)
            females.push_back({&monster, master});
    }
    std::vector<std::pair<Pair, const Json*>> pairs;
    for (const Parent& male : males)
        for (const Parent& female : females)
            if (male.master->value("grade", 0) == female.master->value("grade", 0)) {
                const Pair pair{male, female};
                pairs.emplace_back(pair, &Child(call, pair));
            }
    return pairs;
}

/// The kinds of child of the grade, mount types and elements asked that the player's pairs give, each once.
Json SearchChild(Call& call) {
    const std::vector<int> grade = QueryNumbers(call, "grade");
    const std::vector<int> mountTypes = QueryNumbers(call, "mountTypes");
    const std::vector<int> elements = QueryNumbers(call, "elementalTypes");
    Json ids = Json::array();
    for (const auto& [pair, child] : BreedablePairs(call)) {
        const Json id = child->value("mountMonsterId", Json());
        if (std::ranges::count(grade, child->value("grade", 0)) > 0 &&
            std::ranges::count(mountTypes, child->value("mountType", 0)) > 0 &&
            std::ranges::count(elements, child->value("elementalType", 0)) > 0 &&
            std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    return {{"mountMonsterIds", std::move(ids)}, {"generalItemDataSet", Json::object()}};
}

/// The player's pairs that give that kind of child, male first.
Json SearchPair(Call& call) {
    const std::vector<int> wanted = QueryNumbers(call, "mountMonsterId");
    Json pairs = Json::array();
    for (const auto& [pair, child] : BreedablePairs(call))
        if (std::ranges::count(wanted, child->value("mountMonsterId", 0)) > 0)
            pairs.push_back(
                {{"userMountMonsterIds",
                  {pair.male.record->at("userMountMonsterId"), pair.female.record->at("userMountMonsterId")}}});
    return {{"pairs", std::move(pairs)}};
}

/// The eggs that the player keeps until they hatch: each names its kind and when it hatches, in Unix seconds, or how
/// long after the registration it does.
Json& Eggs(Call& call) {
    Json& eggs = (*call.account)["eggs"];
    if (!eggs.is_array())
        eggs = Json::array();
    return eggs;
}

bool IsDue(const Call& call, const Json& egg) {
    const std::int64_t registeredAt = call.account->value("registeredAt", std::int64_t{0});
    const std::int64_t hatchAt = egg.value("hatchAt", registeredAt + egg.value("hatchAfter", std::int64_t{0}));
    return call.Now() >= hatchAt;
}

/// The egg status of the player's item set, counting the eggs that have hatched by now.
Json& EggStatus(Call& call, int dueEggs) {
    Json& status = call.Data()["userDataSet"]["userGeneralItemDataSet"]["userMountMonsterEggStatus"];
    status["userId"] = call.account->at("userId");
    status["eggCount"] = dueEggs;
    return status;
}

/// Hatches every egg that is due: each becomes a monster of its kind, presented as a birth from its egg.
Json HatchEgg(Call& call) {
    Json kept = Json::array();
    Json results = Json::array();
    Json born = Json::array();
    const std::string userId = call.account->at("userId").get<std::string>();
    for (Json& egg : Eggs(call)) {
        const Json* kind = MasterMountMonster(call, egg.value("mountMonsterId", std::int64_t{0}));
        if (!IsDue(call, egg) || !kind) {
            kept.push_back(egg);
            continue;
        }
        const bool isNew = IsNewKind(call, kind->value("mountMonsterId", std::int64_t{0}));
        const int hatched = call.account->value("eggsHatched", 0) + 1;
        (*call.account)["eggsHatched"] = hatched;
        // An egg may carry the abilities its monster is born with.
        Json& monster = AddMonster(call, *kind, fmt::format("{}-hatched{}", userId, hatched),
                                   hatched % 2 == 1 ? FEMALE : MALE, egg.value("passiveSkills", Json::array()));
        // An egg may carry the status bonus its monster is born with.
        monster["statusBonusRatioEvaluation"] = egg.value("statusBonusRatioEvaluation", 0);
        born.push_back(monster);
        results.push_back({{"userMountMonsterId", monster.at("userMountMonsterId")},
                           {"egg", Egg(call, *kind)},
                           {"newMountMonsterEncounterText",
                            EncounterText(call, kind->value("mountMonsterId", std::int64_t{0}), isNew)},
                           {"levelUpPlayerSkillIds", Json::array()},
                           {"levelUpPassiveSkillIds", Json::array()},
                           {"isNew", isNew},
                           {"newPassiveSkillRarities", Json::array()},
                           {"downgradePassiveSkillRarities", Json::array()},
                           {"learnPassiveSkills", Json::array()},
                           {"notLearnPassiveSkills", Json::array()}});
    }
    (*call.account)["eggs"] = std::move(kept);
    return {{"results", std::move(results)},
            {"userGeneralItemDataSet",
             {{"userMountMonsters", std::move(born)}, {"userMountMonsterEggStatus", EggStatus(call, 0)}}}};
}

using enum Access;

constexpr Endpoint BREEDING_ENDPOINTS[] = {
    {"GET", "/api/breeding/preview", Bearer, Preview, "FarmBreeding"},
    {"POST", "/api/breeding/complete", Bearer, Complete, "FarmBreeding"},
    {"GET", "/api/breeding/search-child", Bearer, SearchChild, "BreedingSearch"},
    {"GET", "/api/breeding/search-pair", Bearer, SearchPair, "BreedingSearch"},
    {"GET", "/api/tutorial/breeding-target", Bearer, TutorialTarget, {}, "FarmBreed"},
    {"POST", "/api/tutorial/breeding-complete", Bearer, TutorialComplete, {}, "FarmBreed"},
    {"POST", "/api/mount-monster/hatch-egg", Bearer, HatchEgg},
};

} // namespace

bool CompleteMetMountMonster(Call& call, Json& record) {
    const Json* kind = MasterMountMonster(call, record.value("mountMonsterId", std::int64_t{0}));
    if (!kind)
        return false;
    const int met = call.account->value("monstersMet", 0) + 1;
    (*call.account)["monstersMet"] = met;
    Json monster = NewMonster(call, *kind, record.value("userMountMonsterId", std::string()),
                              met % 2 == 1 ? MALE : FEMALE, Json::array());
    for (auto& [member, value] : record.items())
        if (!monster.contains(member))
            monster[member] = value;
    record = std::move(monster);
    return true;
}

void CountDueEggs(Call& call) {
    const Json eggs = call.account->value("eggs", Json::array());
    if (!eggs.is_array() || eggs.empty())
        return;
    EggStatus(call, static_cast<int>(std::ranges::count_if(eggs, [&](const Json& egg) { return IsDue(call, egg); })));
}

Json FriendBreedingPreview(Call& call, const std::string& ownId, Json partner) {
    return PreviewPair(call, FindFriendPair(call, ownId, partner));
}

Json FriendBreed(Call& call, const std::string& ownId, Json partner) {
    // The room friend has no release of a special kind: a friend's room breeds none.
    return BreedPair(call, FindFriendPair(call, ownId, partner), false);
}

int MountMonsterGrade(const Call& call, const Json& monster) {
    const Json* master = MasterMountMonster(call, monster.value("mountMonsterId", std::int64_t{0}));
    return master ? master->value("grade", 0) : 0;
}

std::span<const Endpoint> BreedingEndpoints() {
    return BREEDING_ENDPOINTS;
}

Departure TakeOut(Call& call, const Json& ids) {
    Departure departure;
    const auto named = [&](const Json& id) { return std::ranges::find(ids, id) != ids.end(); };
    for (Json& monster : MountMonsters(call))
        if (named(monster.value("userMountMonsterId", Json()))) {
            monster["status"] = DELETED;
            departure.monsters.push_back(monster);
        }
    Json& userData = call.Data()["userDataSet"];
    Json& units = userData["userPartyDataSet"]["userPartyUnits"];
    if (units.is_array())
        for (Json& unit : units)
            if (named(unit.value("userMountMonsterId", Json()))) {
                unit["userMountMonsterId"] = "";
                departure.partyUnits.push_back(unit);
            }
    Json& slots = userData["userFarmAssignDataSet"]["userMountMonsters"];
    if (slots.is_array())
        for (Json& slot : slots)
            if (named(slot.value("userMountMonsterId", Json()))) {
                slot["userMountMonsterId"] = "";
                departure.farmSlotFreed = true;
            }
    // A motion is played by all of its monsters together: one that a parent took part in ends.
    if (auto motions = call.Data().find("homeMotions"); motions != call.Data().end() && motions->is_array()) {
        Json kept = Json::array();
        for (const Json& motion : *motions)
            if (std::ranges::none_of(motion.value("userMountMonsterIds", Json::array()), named))
                kept.push_back(motion);
        if (kept.size() != motions->size()) {
            *motions = kept;
            departure.homeMotions = std::move(kept);
        }
    }
    return departure;
}

} // namespace DevServer
