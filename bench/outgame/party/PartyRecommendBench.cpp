/*
 * Compares the time to recommend a party with the time to compute the battle power of the same
 * candidates one by one. MakeStock fills the registry and returns the owned characters, mount
 * monsters and weapons; both sides then read that one stock. The player must be signed in under
 * the id that the records carry.
 */
#include "data/battle/BattleRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "outgame/party/recommend/PartyRecommendor.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "support/Figure.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

// The texts of the reports spell out 100, so they have to change along with this number.
constexpr int COUNT = 100;
constexpr int MOUNT_TYPES = 3;

// The three vectors run in parallel: entries with the same index have the same mount type, 1 +
// index % 3. The status loops rely on this and compare indexes instead of looking types up.
struct Stock {
    std::vector<Ptr<UserCharacterModel>> characters;
    std::vector<Ptr<UserMountMonsterModel>> mountMonsters;
    std::vector<Ptr<UserWeaponModel>> weapons;
};

/// 100 characters, mount monsters and weapons spread over three mount types, each a little stronger than the last.
Stock MakeStock() {
    Database::I().SetCombatPowerCoefficient(Testing::Record<CombatPowerCoefficientModel>(
        R"({"HpCoefficient": 0.1, "HpFixedValue": 10, "AttackCoefficient": 1, "AttackFixedValue": 10,
            "PhysicalDefenseCoefficient": 0.5, "MagicalDefenseCoefficient": 0.5, "ElementalPointCoefficient": 0.5,
            "Correction": 1})"));
    Stock stock;
    // One mount monster and one weapon master record for each type, with the type as its id. The
    // owned ones below can then use their type number directly as MountMonsterId and WeaponId.
    for (int type = 1; type <= MOUNT_TYPES; ++type) {
        const std::string number = std::to_string(type);
        Testing::Store<MountMonsterModel>(R"({"MountMonsterId": )" + number + R"(, "MountType": )" + number +
                                          R"(, "Rarity": 3, "Grade": 1})");
        Testing::Store<WeaponModel>(R"({"WeaponId": )" + number + R"(, "WeaponType": )" + number + R"(, "Rarity": 3})");
    }
    for (int index = 0; index < COUNT; ++index) {
        const std::string id = std::to_string(index);
        // With 100 entries over three types, type 1 gets 34 (indexes 0, 3, up to 99) and types 2
        // and 3 get 33 each.
        const std::string type = std::to_string(1 + index % MOUNT_TYPES);
        const std::string value = std::to_string(100 + index);
        Testing::Store<PlayableCharacterModel>(R"({"PlayableCharacterId": )" + std::to_string(1000 + index) +
                                               R"(, "CharacterId": )" + std::to_string(1000 + index) +
                                               R"(, "MountType": )" + type + R"(, "Rarity": 3})");
        // Index 7 gives user character c7 of playable character 1007, with mount type 2 and 107
        // for its Hp, Attack and both defenses. Each character has its own master record, since
        // the mount type is kept there.
        stock.characters.push_back(Testing::Store<UserCharacterModel>(
            R"({"UserId": "me", "UserCharacterId": "c)" + id + R"(", "PlayableCharacterId": )" +
            std::to_string(1000 + index) + R"(, "Status": 1, "Level": 10, "Hp": )" + value +
            R"(, "Sp": 100, "Attack": )" + value + R"(, "PhysicalDefense": )" + value + R"(, "MagicalDefense": )" +
            value + "}"));
        stock.mountMonsters.push_back(Testing::Store<UserMountMonsterModel>(
            R"({"UserId": "me", "UserMountMonsterId": "m)" + id + R"(", "MountMonsterId": )" + type + R"(, "Hp": )" +
            value + R"(, "Sp": 50, "Attack": )" + value + R"(, "PhysicalDefense": 50, "MagicalDefense": 50})"));
        stock.weapons.push_back(Testing::Store<UserWeaponModel>(R"({"UserId": "me", "UserWeaponId": "w)" + id +
                                                                R"(", "WeaponId": )" + type + R"(, "Attack": )" +
                                                                value + "}"));
    }
    return stock;
}

VELK_BENCHMARK(PartyRecommend) {
    Testing::SignIn("me");
    const Stock stock = MakeStock();
    const std::vector<Ptr<UserOptionMonsterModel>> noOptionMonsters;
    // Writes to a volatile cannot be dropped, so both lambdas feed their results into it to keep
    // the compiler from removing the work being timed.
    volatile std::size_t sink = 0;
    const auto recommend = [&] {
        std::vector<Ptr<UserPartyUnitModel>> result;
        PartyRecommendor().CreateRecommendUnits({}, stock.characters, stock.mountMonsters, noOptionMonsters,
                                                &stock.weapons, nullptr, result);
        sink = sink + result.size();
    };
    // The same candidates' statuses by plain calls: every character with each mount monster and weapon of its type,
    // or none.
    const auto statuses = [&] {
        int64_t total = 0;
        // One unit is reused for all candidates, so each loop must set its own id on every pass,
        // also when it is empty; otherwise the last mount monster or weapon would carry over to
        // the next candidate.
        UserPartyUnitModel unit;
        for (int c = 0; c < COUNT; ++c) {
            unit.UserCharacterId = stock.characters[c]->UserCharacterId;
            // Starting at -1 adds the candidate without a mount monster. A type 1 character thus
            // has 35 x 35 pairs of mount monster and weapon, the others 34 x 34, which makes 34 x
            // 1,225 + 66 x 1,156 = 117,946 statuses in all.
            for (int m = -1; m < COUNT; ++m) {
                if (m >= 0 && m % MOUNT_TYPES != c % MOUNT_TYPES)
                    continue;
                unit.UserMountMonsterId = m >= 0 ? std::string(stock.mountMonsters[m]->UserMountMonsterId) : "";
                for (int w = -1; w < COUNT; ++w) {
                    if (w >= 0 && w % MOUNT_TYPES != c % MOUNT_TYPES)
                        continue;
                    unit.UserWeaponId = w >= 0 ? std::string(stock.weapons[w]->UserWeaponId) : "";
                    total += UIGenericStatus(unit).BattlePower();
                }
            }
        }
        sink = sink + static_cast<std::size_t>(total);
    };
    const auto [recommendTime, statusTime] = Bench::TimeAlternately(recommend, statuses);
    // Both sides have already run for the timing above, so they are warm when counted. There is no
    // early return: the ratio is reported when profiling too.
    if (Bench::IsProfiling()) {
        Bench::Profiled("recommend from 100 characters, mount monsters and weapons", recommend);
        Bench::Profiled("the same candidates' statuses", statuses);
    }
    // Both sides cover the same candidates, so the ratio shows what the recommendation adds to the
    // bare statuses, not how it grows with the stock.
    Bench::ReportRatio("recommend a party from 100 characters, 100 mount monsters and 100 weapons, against the "
                       "statuses of the same candidates by plain calls",
                       recommendTime, statusTime, 3);
}

} // namespace
} // namespace Velk
