#include "devserver/UpgradeEndpoints.h"

#include <cmath>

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

constexpr const char* STATUS_LINES[][2] = {
    {"hp", "Hp"},
    {"sp", "Sp"},
    {"attack", "Attack"},
    {"physicalDefense", "PhysicalDefense"},
    {"magicalDefense", "MagicalDefense"},
    {"elementalPoint", "ElementalPoint"},
};

/// The character at its new level: status on the growth lines, and its flick skill one step up for each step level
/// reached above its present skill level.
void RaiseTo(Json& character, const Json& playable, const Growth& growth, int level) {
    character["level"] = level;
    for (const auto& [field, anchor] : STATUS_LINES)
        character[field] =
            growth.Line(level, playable.value("min" + std::string(anchor), 0),
                        playable.value("mid" + std::string(anchor), 0), playable.value("max" + std::string(anchor), 0));
    const int base = playable.value("defaultPlayerSkillLevel", 0);
    const int current = character.value("playerSkillLevel", 0);
    int skill = current;
    for (size_t step = 0; step < growth.skillLevels.size(); ++step)
        if (current < base + static_cast<int>(step) + 1 && growth.skillLevels[step] <= level)
            ++skill;
    character["playerSkillLevel"] = skill;
}

Json UpgradeInfo(Call&) {
    return {{"optionMonsterSkillUpgrades", Json::array()},
            {"weaponUpgrades", Json::array()},
            {"accessoryUpgrades", Json::array()}};
}

/// The client's numbers are checked, never taken: the experience must pay for whole levels from the stored level, up
/// to the limit and within the pool, and the stored experience must be the one the client last saw.
Json UpgradeCharacter(Call& call) {
    Json* character = FindOwned(call, "userCharacters", "userCharacterId", call.Text("userCharacterId"));
    call.Require(character && character->value("status", 0) == 1, "upgradeRefused");
    const auto playable = call.samples.playableCharacters.find(character->value("playableCharacterId", 0));
    call.Require(playable != call.samples.playableCharacters.end(), "upgradeRefused");
    const std::optional<Growth> growth = GrowthOf(call, playable->second.value("rarity", 0));
    call.Require(growth.has_value(), "upgradeRefused");
    const long long consumed = call.body.value("consumedCharacterExp", 0LL);
    const long long stored = character->value("exp", 0LL);
    Json& attribute = Attribute(call);
    const long long pool = attribute.value("characterExp", 0LL);
    call.Require(call.body.value("currentStoredExp", -1LL) == stored, "upgradeRefused");
    call.Require(consumed > 0 && consumed <= pool, "upgradeRefused");
    const std::optional<int> level = WholeLevelsBought(*growth, character->value("level", 1), consumed);
    call.Require(level.has_value(), "upgradeRefused");

    RaiseTo(*character, playable->second, *growth, *level);
    (*character)["exp"] = stored + consumed;
    attribute["characterExp"] = pool - consumed;
    return {{"userCharacter", *character}, {"userAttribute", attribute}};
}

using enum Access;

constexpr Endpoint UPGRADE_ENDPOINTS[] = {
    {"GET", "/api/menu/upgrade-info", Bearer, UpgradeInfo},
    {"POST", "/api/character/upgrade", Bearer, UpgradeCharacter},
};

} // namespace

std::span<const Endpoint> UpgradeEndpoints() {
    return UPGRADE_ENDPOINTS;
}

} // namespace DevServer
