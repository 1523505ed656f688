/*
 * Answers the requests that teach passive skills to a monster through owned characters, shorten a
 * trainer's cool time, fill a monster's empty slots in one go, and redraw its slots for money. The
 * handlers find their records in the Json behind call.Data() and edit them in place through
 * pointers and references, then answer with the changed records. Each paid action first passes its
 * checks through Require, then pays with SpendMoney or SpendOrbs, and only then changes slots or
 * cool times. The code after a Require relies on it not returning when the condition is false.
 * Single training and auto-complete share CanTeach, Teach and StartCoolTime, while the tutorial
 * routes unwrap a nested request and run the same Train or Lot.
 */
#include "devserver/PassiveSkillEndpoints.h"

#include "devserver/Characters.h"
#include "devserver/Draws.h"
#include "devserver/Wallet.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace DevServer {
namespace {

/// The statuses of records that training and draws take.
constexpr int MONSTER_NORMAL = 0;
/// A skill trainable on any mount.
constexpr int ANY_MOUNT = 0;
/// The cost types of a draw handle that this server's client pays with.
constexpr int COST_MONEY = 5;
/// The item type of money in a draw's list of what it takes.
constexpr int ITEM_MONEY = 4;
/// The tutorials that train and draw.
constexpr int TUTORIAL_TRAINING = 43;
constexpr int TUTORIAL_GACHA = 46;

// Returns a reference into the account's data, so whatever a caller writes through it changes the
// account itself and not a copy.
Json& ItemData(Call& call) {
    return call.Data()["userDataSet"]["userGeneralItemDataSet"];
}

std::string Me(const Call& call) {
    return call.Data()["userDataSet"]["userAttribute"].value("userId", "");
}

// Finds a monster by id only if its record names this user and its status is normal; a record
// without a status counts as normal. The pointer leads into the userMountMonsters array and goes
// stale once that array grows or shrinks. Null means not found, and callers turn that into a
// refusal.
Json* OwnedMonster(Call& call, const std::string& id) {
    const std::string me = Me(call);
    for (Json& monster : ItemData(call)["userMountMonsters"])
        if (monster.value("userMountMonsterId", "") == id && monster.value("userId", "") == me &&
            monster.value("status", MONSTER_NORMAL) == MONSTER_NORMAL)
            return &monster;
    return nullptr;
}

// Works like OwnedMonster, but IsPlayable takes the place of the status test. The pointer is into
// the userCharacters array, so nothing may add or remove characters while it is held.
Json* OwnedCharacter(Call& call, const std::string& id) {
    const std::string me = Me(call);
    for (Json& character : ItemData(call)["userCharacters"])
        if (character.value("userCharacterId", "") == id && character.value("userId", "") == me &&
            IsPlayable(character))
            return &character;
    return nullptr;
}

/// The member of a document, or an empty array when it has none; unlike `value`, it copies nothing.
const Json& ListOf(const Json& document, const char* name) {
    // Static because the function returns a reference: a local empty array would be gone by the
    // time the caller read it.
    static const Json none = Json::array();
    const auto found = document.find(name);
    return found != document.end() ? *found : none;
}

// An unknown monster gives 0, the same value as ANY_MOUNT. Since skills are compared as "any mount
// or equal", such a monster matches just the skills that fit any mount.
int MountTypeOf(const Call& call, const Json& monster) {
    const Json* master =
        call.samples.FindMasterRow("mountMonsters", "mountMonsterId", monster.value("mountMonsterId", 0LL));
    return master ? master->value("mountType", 0) : 0;
}

// Gives -1 for a skill that the master data lacks, or that has no rarity there, so that it doesn't
// pass for a skill of rarity 0.
int SkillRarity(const Call& call, int passiveSkillId) {
    const Json* skill = call.samples.FindMasterRow("passiveSkills", "passiveSkillId", passiveSkillId);
    return skill ? skill->value("rarity", -1) : -1;
}

/// The skills that the character could teach a slot of that rarity on a monster of that mount type, in master order.
std::vector<int> FittingSkills(const Call& call, const Json& character, int rarity, int mountType) {
    std::vector<int> fitting;
    // A character without an entry in playableCharacters can teach nothing, so the result is empty
    // and CanTeach answers no.
    const auto master = call.samples.playableCharacters.find(character.value("playableCharacterId", 0));
    if (master == call.samples.playableCharacters.end())
        return fitting;
    for (const Json& skill : master->second.value("trainablePassiveSkills", Json::array())) {
        const int skillMount = skill.value("mountType", ANY_MOUNT);
        const int id = skill.value("passiveSkillId", 0);
        if ((skillMount == ANY_MOUNT || skillMount == mountType) && SkillRarity(call, id) == rarity)
            fitting.push_back(id);
    }
    return fitting;
}

// Reads the list that Teach appends to. A monster without the list has had no trainer, and entries
// that aren't strings are passed over, because get would throw on them.
bool HasTrained(const Json& monster, const std::string& characterId) {
    for (const Json& trained : monster.value("trainedUserCharacterIds", Json::array()))
        if (trained.is_string() && trained.get<std::string>() == characterId)
            return true;
    return false;
}

// Creates the array on first use, so callers can iterate or append without checking. Appending may
// move the records, so a pointer from CoolTimeOf must not be used after a push_back here.
Json& CoolTimes(Call& call) {
    Json& trainings = call.Data()["userDataSet"]["userPassiveSkillTrainings"];
    if (!trainings.is_array())
        trainings = Json::array();
    return trainings;
}

Json* CoolTimeOf(Call& call, const std::string& characterId) {
    for (Json& training : CoolTimes(call))
        if (training.value("userCharacterId", "") == characterId)
            return &training;
    return nullptr;
}

// The comparison is strict: a cool time whose endAt equals the present moment is already over.
// ReduceCoolTime depends on this when it sets endAt to now. A character with no record is free.
bool InCoolTime(Call& call, const std::string& characterId) {
    const Json* training = CoolTimeOf(call, characterId);
    return training && training->value("endAt", std::int64_t{0}) > call.Now();
}

// Falls back to a static empty object when either level is missing, so lookups in the result find
// nothing instead of failing.
const Json& TrainingDataSet(const Call& call) {
    static const Json none = Json::object();
    const auto boot = call.samples.boot.find("bootMasterDataSet");
    if (boot == call.samples.boot.end())
        return none;
    const auto found = boot->find("passiveSkillTrainingDataSet");
    return found != boot->end() ? *found : none;
}

// The row for a slot rarity holds both the training's moneyCost and its coolTime. The pointer
// stays usable after return, because ListOf hands out either the sample data or its own static
// array, not a temporary.
const Json* PriceRow(const Call& call, int rarity) {
    return SampleData::FindRow(ListOf(TrainingDataSet(call), "rarityDependences"), "rarity", rarity);
}

/// A slot that training may fill: one of the monster's, empty, of the rarity that the client believes it has.
Json& EmptySlot(Call& call, Json& monster, const Json& slotNo, int rarity) {
    Json& slots = monster["passiveSkills"];
    // A request without slotNo arrives here as null and is refused by the integer test, before get
    // could throw on it.
    call.Require(slotNo.is_number_integer() && slots.is_array(), "trainingRefused");
    const std::int64_t index = slotNo.get<std::int64_t>();
    // Slot numbers count from 0: a monster with three slots accepts 0, 1 and 2. The check on the
    // signed value has to precede the cast, which would turn -1 into a huge index.
    call.Require(index >= 0 && index < static_cast<std::int64_t>(slots.size()), "trainingRefused");
    Json& slot = slots[static_cast<std::size_t>(index)];
    // An id of 0 or less, or none at all, marks an empty slot. Comparing the rarity ensures that
    // the price and cool time looked up for the sent rarity belong to the slot that is really
    // filled.
    call.Require(slot.value("passiveSkillId", 0) <= 0 && slot.value("rarity", -1) == rarity, "trainingRefused");
    return slot;
}

/// Whether the character may teach the monster now: not taught it before, out of cool time, with a fitting skill.
bool CanTeach(Call& call, const Json& monster, const Json& character, int rarity) {
    const std::string id = character.value("userCharacterId", "");
    return !HasTrained(monster, id) && !InCoolTime(call, id) &&
           !FittingSkills(call, character, rarity, MountTypeOf(call, monster)).empty();
}

/// Teaches the slot one of the character's fitting skills, drawn, and records the trainer. Returns the skill.
int Teach(Call& call, Json& monster, Json& slot, const Json& character) {
    // The list must not be empty, which CanTeach has established for the same character, rarity
    // and monster. It is drawn from by position, so with three fitting skills the index is 0, 1 or
    // 2. The slot keeps its rarity, and only its skill id is written.
    const std::vector<int> fitting =
        FittingSkills(call, character, slot.value("rarity", -1), MountTypeOf(call, monster));
    const int learned = fitting.at(static_cast<std::size_t>(Draws(*call.account).Below(std::ssize(fitting))));
    slot["passiveSkillId"] = learned;
    // This entry is what makes HasTrained refuse the same character for this monster later on.
    monster["trainedUserCharacterIds"].push_back(character.at("userCharacterId"));
    return learned;
}

/// Starts the trainer's cool time by the slot rarity's row. Returns the record.
Json StartCoolTime(Call& call, const std::string& characterId, int rarity) {
    const Json* row = PriceRow(call, rarity);
    // With now at 1000 and a coolTime of 3600, endAt becomes 4600. Without a row the cool time
    // ends at once.
    const std::int64_t endAt = call.Now() + (row ? row->value("coolTime", std::int64_t{0}) : 0);
    Json record = {{"userId", Me(call)}, {"userCharacterId", characterId}, {"endAt", endAt}};
    // Overwrites an existing record so that each character keeps a single one. CoolTimeOf returns
    // the first match, so a second record appended behind an expired one would go unseen.
    if (Json* held = CoolTimeOf(call, characterId))
        *held = record;
    else
        CoolTimes(call).push_back(record);
    return record;
}

// Serves both the plain and the tutorial route, which differ in where the request object sits and
// in what the answer keeps. The rarity comes from the request, is used to find the price row, and
// is then confirmed against the slot by EmptySlot.
Json Train(Call& call, const Json& request) {
    call.Require(request.is_object(), "trainingRefused");
    Json* monster = OwnedMonster(call, request.value("userMountMonsterId", ""));
    Json* character = OwnedCharacter(call, request.value("userCharacterId", ""));
    call.Require(monster && character, "trainingRefused");
    const int rarity = static_cast<int>(call.NumberIn(request, "rarity", -1));
    const Json* row = PriceRow(call, rarity);
    call.Require(row != nullptr, "trainingRefused");
    // Every check comes before any change, so that a refusal changes nothing.
    Json& slot = EmptySlot(call, *monster, request.value("slotNo", Json()), rarity);
    // Comes after EmptySlot, when the sent rarity is known to equal the slot's. Teach reads the
    // rarity from the slot, so it sees the same non-empty list of skills that was tested here.
    call.Require(CanTeach(call, *monster, *character, rarity), "trainingRefused");
    const std::int64_t price = row->value("moneyCost", std::int64_t{0});
    // Paying precedes Teach, so if the payment throws, the slot, the trainer list and the cool
    // time are still as they were.
    const Json attribute = SpendMoney(call, price);
    const int learned = Teach(call, *monster, slot, *character);
    const Json coolTime = StartCoolTime(call, character->value("userCharacterId", ""), rarity);
    return {{"userMountMonster", *monster},
            {"userPassiveSkillTraining", coolTime},
            {"passiveSkillId", learned},
            {"userAttribute", attribute}};
}

Json TrainPassiveSkill(Call& call) {
    return Train(call, call.body);
}

// The training itself is the ordinary one, with the same price and checks. Removing the cool time
// from the answer doesn't undo it: the record that StartCoolTime wrote stays in the account.
Json TutorialTrainPassiveSkill(Call& call) {
    const Json request = call.body.value("tutorialRequestPassiveSkillTrain", Json::object());
    call.Require(request.is_object() &&
                     call.NumberIn(request, "tutorialType", 0, "tutorialRequestPassiveSkillTrain.tutorialType") ==
                         TUTORIAL_TRAINING,
                 "trainingRefused");
    Json answer = Train(call, request);
    answer.erase("userPassiveSkillTraining");
    return answer;
}

std::int64_t GoldOf(Call& call) {
    return ItemData(call).value("currentGold", Json::object()).value("gold", std::int64_t{0});
}

Json ReduceCoolTime(Call& call) {
    const std::string characterId = call.Text("userCharacterId");
    call.Require(OwnedCharacter(call, characterId) && InCoolTime(call, characterId), "coolTimeRefused");
    // The client must state the gold that the account really holds; a missing count becomes -1 and
    // doesn't match a balance of zero or more.
    call.Require(call.Number("currentGoldCount", -1) == GoldOf(call), "coolTimeRefused");
    // The pointer needs no null check, since InCoolTime has just found a record for this
    // character.
    const std::int64_t left = CoolTimeOf(call, characterId)->value("endAt", std::int64_t{0}) - call.Now();
    const std::int64_t perMinute = TrainingDataSet(call).value("coolTimeReductionRequiredGoldPerMinutes", 0LL);
    // Started minutes are charged in full: 61 seconds left give (61 + 59) / 60 = 2 minutes, 60
    // seconds give 1. At 10 gold a minute, 61 seconds cost 20.
    const std::int64_t price = (left + 59) / 60 * perMinute;
    // The client may name more than the price but not less. The remaining time shrinks while a
    // request is under way, so its figure can be slightly high; the price computed here is what
    // gets charged.
    call.Require(call.Number("requiredGoldCount", -1) >= price, "coolTimeRefused");
    const Json gold = SpendOrbs(call, price);
    Json* training = CoolTimeOf(call, characterId);
    (*training)["endAt"] = call.Now();
    return {{"userPassiveSkillTraining", *training}, {"currentGold", gold}};
}

// Refers to the slot by index and to the character by pointer into userCharacters, so a pairing is
// valid only while neither array is resized.
struct Pairing {
    std::size_t slot;
    Json* character;
};

/// Each empty slot in order takes the first character that may teach it and that no earlier slot took.
std::vector<Pairing> Pairings(Call& call, Json& monster) {
    std::vector<Pairing> pairs;
    // CanTeach alone can't prevent a double booking, because no cool time starts until
    // AutoComplete acts on the pairs. If characters A and B both fit slots 0 and 1, slot 0 takes
    // A, and this set makes slot 1 pass over A and take B.
    std::set<std::string> used;
    Json& slots = monster["passiveSkills"];
    if (!slots.is_array())
        return pairs;
    const std::string me = Me(call);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (slots[index].value("passiveSkillId", 0) > 0)
            continue;
        const int rarity = slots[index].value("rarity", -1);
        for (Json& character : ItemData(call)["userCharacters"]) {
            const std::string id = character.value("userCharacterId", "");
            if (character.value("userId", "") != me || !IsPlayable(character) || used.contains(id) ||
                !CanTeach(call, monster, character, rarity))
                continue;
            used.insert(id);
            pairs.push_back({index, &character});
            // Stops at the first match. A slot for which no character is left gets no pair, so the
            // result can be shorter than the number of empty slots.
            break;
        }
    }
    return pairs;
}

Json AutoCompletePreview(Call& call) {
    const auto id = call.request.query.find("userMountMonsterId");
    Json* monster = id != call.request.query.end() ? OwnedMonster(call, id->second) : nullptr;
    call.Require(monster != nullptr, "trainingRefused");
    Json characters = Json::array();
    // Uses the same pairing as AutoComplete but neither pays nor teaches. As long as the account
    // and the cool times don't change in between, both arrive at the same characters.
    for (const Pairing& pair : Pairings(call, *monster))
        characters.push_back({{"rarity", (*monster)["passiveSkills"][pair.slot].value("rarity", 0)},
                              {"userCharacterId", pair.character->at("userCharacterId")}});
    return {{"passiveSkillTrainingCharacters", std::move(characters)}};
}

Json AutoComplete(Call& call) {
    Json* monster = OwnedMonster(call, call.Text("userMountMonsterId"));
    call.Require(monster != nullptr, "trainingRefused");
    const Json attributeBefore = call.Data()["userDataSet"]["userAttribute"];
    call.Require(call.Number("currentMoney", -1) == attributeBefore.value("money", 0LL), "trainingRefused");
    // The pairs are computed anew instead of being taken from the request, so a character whose
    // cool time began after the preview isn't used.
    const std::vector<Pairing> pairs = Pairings(call, *monster);
    call.Require(!pairs.empty(), "trainingRefused");
    std::int64_t price = 0;
    for (const Pairing& pair : pairs) {
        const Json* row = PriceRow(call, (*monster)["passiveSkills"][pair.slot].value("rarity", -1));
        // Every pair must have a price row before anything is paid, so one unpriced slot refuses
        // the whole request and no slot is filled halfway. Two slots costing 100 and 300 are paid
        // as one sum of 400.
        call.Require(row != nullptr, "trainingRefused");
        price += row->value("moneyCost", std::int64_t{0});
    }
    const Json attribute = SpendMoney(call, price);
    Json learned = Json::array();
    for (const Pairing& pair : pairs) {
        Json& slot = (*monster)["passiveSkills"][pair.slot];
        learned.push_back(Teach(call, *monster, slot, *pair.character));
        // Reading the rarity after Teach is fine, as Teach changes only the skill id. The pointers
        // in the pairs also hold, because the new record goes into the cool time array and not
        // into userCharacters.
        StartCoolTime(call, pair.character->value("userCharacterId", ""), slot.value("rarity", -1));
    }
    return {{"userMountMonster", *monster}, {"passiveSkillIds", std::move(learned)}, {"userAttribute", attribute}};
}

// The ability draw.

const Json& Handles(const Call& call) {
    static const Json none = Json::array();
    const auto found = call.samples.passiveSkillGacha.find("handles");
    return found != call.samples.passiveSkillGacha.end() ? *found : none;
}

Json GachaInfo(Call& call) {
    return {{"handles", Handles(call)}, {"gachaTicketId", 0}};
}

/// The skills that the draw can give a monster of that mount type.
std::vector<int> DrawPool(const Call& call, int mountType) {
    std::vector<int> pool;
    for (const Json& entry : call.samples.passiveSkillGacha.value("pool", Json::array())) {
        const int entryMount = entry.value("mountType", ANY_MOUNT);
        // The same mount rule as in training, but without a rarity condition. An entry listed
        // twice stays in the pool twice and so takes up two of the positions drawn from.
        if (entryMount == ANY_MOUNT || entryMount == mountType)
            pool.push_back(entry.value("passiveSkillId", 0));
    }
    return pool;
}

Json Lot(Call& call, const Json& request, bool tutorial) {
    call.Require(request.is_object(), "drawRefused");
    const Json* handle = SampleData::FindRow(Handles(call), "passiveSkillGachaHandleId",
                                             call.NumberIn(request, "passiveSkillGachaHandleId", 0));
    // Both the draw and its locks must be priced in money, because the two are added into one sum
    // below.
    call.Require(handle && handle->value("costType", 0) == COST_MONEY && handle->value("lockCostType", 0) == COST_MONEY,
                 "drawRefused");
    Json* monster = OwnedMonster(call, request.value("userMountMonsterId", ""));
    call.Require(monster && (*monster)["passiveSkills"].is_array(), "drawRefused");
    Json& slots = (*monster)["passiveSkills"];
    std::set<std::int64_t> locks;
    const Json sentLocks = request.value("lockPassiveSkillIndexList", Json::array());
    call.Require(sentLocks.is_array(), "drawRefused");
    for (const Json& lock : sentLocks) {
        call.Require(lock.is_number_integer(), "drawRefused");
        const std::int64_t index = lock.get<std::int64_t>();
        // The insert refuses an index sent twice. Otherwise a repeated lock would collapse in the
        // set and the count charged would differ from the list sent.
        call.Require(index >= 0 && index < static_cast<std::int64_t>(slots.size()) && locks.insert(index).second,
                     "drawRefused");
    }
    // At least one slot must stay unlocked, so nobody pays for a draw that changes nothing. A
    // monster with no slots is refused too, as 0 is not less than 0.
    call.Require(locks.size() < slots.size(), "drawRefused");
    // With a cost of 1000 and a lockCost of 500, locking two slots makes 1000 + 500 * 2 = 2000.
    const std::int64_t price =
        handle->value("cost", std::int64_t{0}) + handle->value("lockCost", std::int64_t{0}) * std::ssize(locks);
    const Json& attribute = call.Data()["userDataSet"]["userAttribute"];
    const Json items = request.value("userGeneralItems", Json::array());
    call.Require(items.is_array() && items.size() == 1, "drawRefused");
    const Json& money = items[0];
    // The client's single item must state exactly this price and the account's present money. A
    // missing count or currentCount defaults to -1 and so fails against amounts of zero or more.
    call.Require(money.value("type", 0) == ITEM_MONEY && money.value("count", std::int64_t{-1}) == price &&
                     money.value("currentCount", std::int64_t{-1}) == attribute.value("money", 0LL),
                 "drawRefused");
    const std::vector<int> pool = DrawPool(call, MountTypeOf(call, *monster));
    // Checked before paying, since the draw below needs at least one entry to choose from.
    call.Require(!pool.empty(), "drawRefused");
    const Json spent = SpendMoney(call, price);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (locks.contains(static_cast<std::int64_t>(index)))
            continue;
        const int drawn = pool.at(static_cast<std::size_t>(Draws(*call.account).Below(std::ssize(pool))));
        // Replaces the whole slot, so its rarity becomes that of the drawn skill, unlike training,
        // which keeps the slot's rarity. Drawn skills aren't taken out of the pool, so two slots
        // can receive the same one.
        slots[index] = {{"rarity", SkillRarity(call, drawn)}, {"passiveSkillId", drawn}};
    }
    // The slots are copied into the answer after the loop, so the result lists locked and redrawn
    // slots together in their order.
    Json answer = {{"passiveSkillGachaResults", Json::array({{{"no", 1}, {"passiveSkillStatuses", slots}}})},
                   {"userGeneralItemDataSet", {{"userAttribute", spent}}},
                   {"userMountMonster", *monster},
                   {"inactivePassiveSkills", monster->value("inactivePassiveSkills", Json::array())},
                   {"passiveSkillGachaHandles", Handles(call)}};
    if (!tutorial) {
        answer["originalPassiveSkillGachaResultNo"] = 1;
        answer["isDetermined"] = true;
    }
    return answer;
}

Json GachaLot(Call& call) {
    return Lot(call, call.body, false);
}

// Hands the nested object to Lot, so the tutorial draw is paid for and stored like any other; its
// answer just lacks the two members that Lot adds outside the tutorial.
Json TutorialGachaLot(Call& call) {
    const Json request = call.body.value("tutorialRequestPassiveSkillGachaLot", Json::object());
    call.Require(request.is_object() &&
                     call.NumberIn(request, "tutorialType", 0, "tutorialRequestPassiveSkillGachaLot.tutorialType") ==
                         TUTORIAL_GACHA,
                 "drawRefused");
    return Lot(call, request, true);
}

using enum Access;

constexpr Endpoint PASSIVE_SKILL_ENDPOINTS[] = {
    {"POST", "/api/passive-skill-training/train", Bearer, TrainPassiveSkill, "PassiveSkillTraining"},
    {"POST", "/api/tutorial/passive-skill-train", Bearer, TutorialTrainPassiveSkill, {}, "PassiveSkillTraining"},
    {"POST", "/api/passive-skill-training/reduce-cool-time", Bearer, ReduceCoolTime, "PassiveSkillTraining"},
    {"GET", "/api/passive-skill-training/auto-complete-preview", Bearer, AutoCompletePreview,
     "PassiveSkillTrainingAutoComplete"},
    {"POST", "/api/passive-skill-training/auto-complete", Bearer, AutoComplete, "PassiveSkillTrainingAutoComplete"},
    {"GET", "/api/passive-skill-gacha/info", Bearer, GachaInfo, "PassiveSkillGacha"},
    {"POST", "/api/passive-skill-gacha/lot", Bearer, GachaLot, "PassiveSkillGacha"},
    {"POST", "/api/tutorial/passive-skill-gacha-lot", Bearer, TutorialGachaLot, {}, "PassiveSkillGacha"},
};

} // namespace

// The span points at a constant array with static storage, so it stays valid for the life of the
// program and the caller owns nothing.
std::span<const Endpoint> PassiveSkillEndpoints() {
    return PASSIVE_SKILL_ENDPOINTS;
}

} // namespace DevServer
