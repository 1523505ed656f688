#include "devserver/UpgradeEndpoints.h"

#include "devserver/Characters.h"

#include <cmath>
#include <set>

namespace DevServer {
namespace {

Json& Attribute(Call& call) {
    return call.Data()["userDataSet"]["userAttribute"];
}

Json& Items(Call& call) {
    return call.Data()["userDataSet"]["userGeneralItemDataSet"];
}

/// The user's own record of that id in a list of the item data set; none when there is none.
Json* FindOwned(Call& call, const char* records, const char* key, const std::string& id) {
    for (Json& record : Items(call)[records])
        if (record.value(key, "") == id && record.value("userId", "") == Attribute(call).value("userId", ""))
            return &record;
    return nullptr;
}

/// How characters of one rarity grow, as the boot master data gives it to the client.
struct Growth {
    float exponent = 0;
    int constant = 0;
    int levelLimit = 0;
    std::vector<int> skillLevels;
    int midLevel = 0;

    /// From level - 1 to level, as the client works it out: the power in single precision, then its ceiling.
    long long Cost(int level) const {
        return static_cast<long long>(std::ceil(std::pow(static_cast<float>(level), exponent))) + constant;
    }

    int Line(int level, int min, int mid, int max) const {
        if (level < midLevel)
            return min + static_cast<int>(std::floor(static_cast<float>(mid - min) / static_cast<float>(midLevel - 1) *
                                                     static_cast<float>(level - 1)));
        if (levelLimit == midLevel)
            return mid;
        return mid +
               static_cast<int>(std::floor(static_cast<float>(max - mid) / static_cast<float>(levelLimit - midLevel) *
                                           static_cast<float>(level - midLevel)));
    }
};

std::optional<Growth> GrowthOf(const Call& call, int rarity) {
    const Json& boot = call.samples.boot.at("bootMasterDataSet");
    for (const Json& row : boot.at("characterUpgradeData").value("characterRarityDependences", Json::array())) {
        if (row.value("rarity", -1) != rarity)
            continue;
        Growth growth{.exponent = row.value("upgradeCostExponent", 0.0f),
                      .constant = row.value("upgradeCostConstant", 0),
                      .levelLimit = row.value("levelLimit", 0),
                      .skillLevels = row.value("playerSkillLevelUpLevels", std::vector<int>()),
                      .midLevel = boot.value("playableCharacterData", Json::object()).value("midLevel", 0)};
        return growth;
    }
    return std::nullopt;
}

/// The levels that `consumed` buys from `level` when it pays for whole levels exactly; none otherwise.
std::optional<int> WholeLevelsBought(const Growth& growth, int level, long long consumed) {
    long long paid = 0;
    for (int next = level + 1; next <= growth.levelLimit; ++next) {
        paid += growth.Cost(next);
        if (paid == consumed)
            return next;
        if (paid > consumed)
            break;
    }
    return std::nullopt;
}

/// The character at its new level: status on the growth lines, and its flick skill one step up for each step level
/// reached above its present skill level.
void RaiseTo(Json& character, const Json& playable, const Growth& growth, int level) {
    character["level"] = level;
    for (const auto& [field, anchor] : CHARACTER_STATUS_LINES)
        // A status whose line the master row lacks stays as it stands rather than falling to nothing.
        if (playable.contains("min" + std::string(anchor)))
            character[field] = growth.Line(level, playable.value("min" + std::string(anchor), 0),
                                           playable.value("mid" + std::string(anchor), 0),
                                           playable.value("max" + std::string(anchor), 0));
    const int base = playable.value("defaultPlayerSkillLevel", 0);
    const int current = character.value("playerSkillLevel", 0);
    int skill = current;
    for (size_t step = 0; step < growth.skillLevels.size(); ++step)
        if (current < base + static_cast<int>(step) + 1 && growth.skillLevels[step] <= level)
            ++skill;
    character["playerSkillLevel"] = skill;
}

Json UpgradeInfo(Call& call) {
    const Json& info = call.samples.upgradeInfo;
    return {{"optionMonsterSkillUpgrades", info.value("optionMonsterSkillUpgrades", Json::array())},
            {"weaponUpgrades", info.value("weaponUpgrades", Json::array())},
            {"accessoryUpgrades", info.value("accessoryUpgrades", Json::array())}};
}

/// The client's numbers are checked, never taken: the experience must pay for whole levels from the stored level, up
/// to the limit and within the pool, and the stored experience must be the one the client last saw.
Json UpgradeCharacter(Call& call) {
    Json* character = FindOwned(call, "userCharacters", "userCharacterId", call.Text("userCharacterId"));
    call.Require(character && IsPlayable(*character), "upgradeRefused");
    const auto playable = call.samples.playableCharacters.find(character->value("playableCharacterId", 0));
    call.Require(playable != call.samples.playableCharacters.end(), "upgradeRefused");
    const std::optional<Growth> growth = GrowthOf(call, playable->second.value("rarity", 0));
    call.Require(growth.has_value(), "upgradeRefused");
    const long long consumed = call.Number("consumedCharacterExp", 0);
    const long long stored = character->value("exp", 0LL);
    Json& attribute = Attribute(call);
    const long long pool = attribute.value("characterExp", 0LL);
    call.Require(call.Number("currentStoredExp", -1) == stored, "upgradeRefused");
    call.Require(consumed > 0 && consumed <= pool, "upgradeRefused");
    const std::optional<int> level = WholeLevelsBought(*growth, character->value("level", 1), consumed);
    call.Require(level.has_value(), "upgradeRefused");

    RaiseTo(*character, playable->second, *growth, *level);
    (*character)["exp"] = stored + consumed;
    attribute["characterExp"] = pool - consumed;
    return {{"userCharacter", *character}, {"userAttribute", attribute}};
}

constexpr int DELETED = 1;

/// The cost of going from the step to the next for monsters of the rarity; none without its row.
std::optional<Json> LimitBreakCost(const Call& call, int rarity, int step) {
    const Json& upgrade = call.samples.boot.at("bootMasterDataSet").value("optionMonsterUpgradeData", Json::object());
    for (const Json& row : upgrade.value("optionMonsterRarityDependences", Json::array())) {
        if (row.value("rarity", -1) != rarity)
            continue;
        for (const Json& byStep : row.value("optionMonsterLimitBreakDependences", Json::array()))
            if (byStep.value("limitBreakStep", -1) == step && byStep.contains("limitBreakCost"))
                return byStep["limitBreakCost"];
    }
    return std::nullopt;
}

int MaxLimitBreakStep(const Call& call) {
    return call.samples.boot.at("bootMasterDataSet")
        .value("optionMonsterUpgradeData", Json::object())
        .value("maxLimitBreakStep", 0);
}

int RarityOfOptionMonster(const Call& call, long long optionMonsterId) {
    for (const Json& master : call.samples.masterLists.value("optionMonsters", Json::array()))
        if (master.value("optionMonsterId", 0LL) == optionMonsterId)
            return master.value("rarity", 0);
    return -1;
}

bool IsInAParty(Call& call, const std::string& id) {
    for (const Json& unit : call.Data()["userDataSet"]["userPartyDataSet"]["userPartyUnits"])
        if (unit.value("leftUserOptionMonsterId", "") == id || unit.value("rightUserOptionMonsterId", "") == id)
            return true;
    return false;
}

/// The target and its materials are checked against the stored records, and the price and step come from the server:
/// the request's money and step are not read.
Json LimitBreakOptionMonster(Call& call) {
    const std::string targetId = call.Text("userOptionMonsterId");
    Json* target = FindOwned(call, "userOptionMonsters", "userOptionMonsterId", targetId);
    call.Require(target && target->value("status", 0) != DELETED, "limitBreakRefused");
    const long long monster = target->value("optionMonsterId", 0LL);
    const int step = target->value("limitBreakStep", 0);
    call.Require(step < MaxLimitBreakStep(call), "limitBreakRefused");
    const std::optional<Json> cost = LimitBreakCost(call, RarityOfOptionMonster(call, monster), step);
    call.Require(cost.has_value(), "limitBreakRefused");
    std::vector<Json*> materials;
    std::set<std::string> seen{targetId};
    const Json consumedIds = call.body.value("consumedUserOptionMonsterIds", Json::array());
    call.RequireDistinct(consumedIds, "consumedUserOptionMonsterIds");
    for (const Json& id : consumedIds) {
        const std::string materialId = id.is_string() ? id.get<std::string>() : std::string();
        call.Require(seen.insert(materialId).second, "limitBreakRefused");
        Json* material = FindOwned(call, "userOptionMonsters", "userOptionMonsterId", materialId);
        call.Require(material && material->value("status", 0) != DELETED, "limitBreakRefused");
        call.Require(material->value("optionMonsterId", 0LL) == monster && material->value("limitBreakStep", 0) == step,
                     "limitBreakRefused");
        call.Require(!material->value("isFavorite", false) && !IsInAParty(call, materialId), "limitBreakRefused");
        materials.push_back(material);
    }
    call.Require(static_cast<int>(materials.size()) == cost->value("costNum", 0), "limitBreakRefused");
    Json& attribute = Attribute(call);
    const long long money = attribute.value("money", 0LL);
    const long long price = cost->value("costMoney", 0LL);
    call.Require(money >= price, "limitBreakRefused");

    (*target)["limitBreakStep"] = step + 1;
    Json consumed = Json::array();
    for (Json* material : materials) {
        (*material)["status"] = DELETED;
        consumed.push_back(*material);
    }
    attribute["money"] = money - price;
    return {{"userOptionMonster", *target}, {"consumedUserOptionMonsters", consumed}, {"userAttribute", attribute}};
}

/// Marks or unmarks the player's own record as a favourite.
template <const char* RECORDS, const char* KEY, const char* ANSWER>
Json ToggleFavorite(Call& call) {
    Json* record = FindOwned(call, RECORDS, KEY, call.Text(KEY));
    call.Require(record && record->value("status", 0) != DELETED, "favoriteRefused");
    (*record)["isFavorite"] = !record->value("isFavorite", false);
    return {{ANSWER, *record}};
}

constexpr char WEAPONS[] = "userWeapons";
constexpr char WEAPON_ID[] = "userWeaponId";
constexpr char WEAPON[] = "userWeapon";
constexpr char ACCESSORIES[] = "userAccessories";
constexpr char ACCESSORY_ID[] = "userAccessoryId";
constexpr char ACCESSORY[] = "userAccessory";
constexpr char MOUNT_MONSTERS[] = "userMountMonsters";
constexpr char MOUNT_MONSTER_ID[] = "userMountMonsterId";
constexpr char MOUNT_MONSTER[] = "userMountMonster";
constexpr char OPTION_MONSTERS[] = "userOptionMonsters";
constexpr char OPTION_MONSTER_ID[] = "userOptionMonsterId";
constexpr char OPTION_MONSTER[] = "userOptionMonster";

using enum Access;

constexpr Endpoint UPGRADE_ENDPOINTS[] = {
    {"GET", "/api/menu/upgrade-info", Bearer, UpgradeInfo},
    {"POST", "/api/character/upgrade", Bearer, UpgradeCharacter},
    {"POST", "/api/option-monster/limit-break", Bearer, LimitBreakOptionMonster},
    {"POST", "/api/weapon/favorite", Bearer, ToggleFavorite<WEAPONS, WEAPON_ID, WEAPON>},
    {"POST", "/api/accessory/favorite", Bearer, ToggleFavorite<ACCESSORIES, ACCESSORY_ID, ACCESSORY>},
    {"POST", "/api/mount-monster/favorite", Bearer, ToggleFavorite<MOUNT_MONSTERS, MOUNT_MONSTER_ID, MOUNT_MONSTER>},
    {"POST", "/api/option-monster/favorite", Bearer,
     ToggleFavorite<OPTION_MONSTERS, OPTION_MONSTER_ID, OPTION_MONSTER>},
};

} // namespace

std::span<const Endpoint> UpgradeEndpoints() {
    return UPGRADE_ENDPOINTS;
}

} // namespace DevServer
