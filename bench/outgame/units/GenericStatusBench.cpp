/*
 * Measures what building a status record and reading its battle power costs for 1,000 party units,
 * against making the two calculator calls directly. The stock of units is built once, before
 * timing, and both sides walk the same list in the same order. Each side adds its battle powers to
 * one shared sum. The two times are reported as a ratio held against a limit of 2.
 */
#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/battle/BattleRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "support/Figure.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr int UNITS = 1000;

/// Party units of a character riding a mount monster, each with records of its own, in the registry.
std::vector<Ptr<UserPartyUnitModel>> Units() {
    const auto coefficients = Make<CombatPowerCoefficientModel>();
    coefficients->HpCoefficient = 1;
    coefficients->AttackCoefficient = 2;
    coefficients->ElementalPointCoefficient = 1;
    coefficients->Correction = 1;
    // The coefficients go into the registry before a unit exists, so both timed sides work under
    // the same ones.
    Database::I().SetCombatPowerCoefficient(coefficients);
    Testing::Store<CharacterModel>(R"({"CharacterId": 30, "Name": "Daeru"})");
    Testing::Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 30, "Rarity": 3,
                                              "ElementalType": 1, "MountType": 1})");
    Testing::Store<MountMonsterModel>(R"({"MountMonsterId": 7, "Name": "Wolf", "ElementalType": 1})");
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (int index = 0; index < UNITS; ++index) {
        const std::string id = std::to_string(index);
        Testing::Store<UserCharacterModel>(R"({"UserCharacterId": "c)" + id +
                                           R"(", "PlayableCharacterId": 3, "Level": 10, "Hp": 120, "Attack": 110})");
        // Hp is the one status value that differs between units: 400 at index 0, 1399 at index
        // 999.
        Testing::Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "m)" + id + R"(", "MountMonsterId": 7,
            "Hp": )" + std::to_string(400 + index) +
                                              R"(, "Attack": 60, "ElementalPoint": 12})");
        // The unit names its character and monster by id, so index 5 joins "c5" and "m5". Both are
        // stored earlier in the same pass.
        units.push_back(Testing::Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "u)" + id +
                                                            R"(", "UserCharacterId": "c)" + id +
                                                            R"(", "UserMountMonsterId": "m)" + id + R"("})"));
    }
    return units;
}

VELK_BENCHMARK(GenericStatusOfPartyUnits) {
    const auto units = Units();
    // Being volatile, the sum must be written on each addition, so the compiler cannot drop the
    // work as unused.
    volatile int64_t sum = 0;
    const auto records = [&] {
        for (const auto& unit : units)
            sum = sum + UIGenericStatus(*unit).BattlePower();
    };
    // The same work done plainly: the unit's total with its abilities, and its battle power.
    const auto plain = [&] {
        for (const auto& unit : units) {
            const Ptr<StatusValueSet> total = AbilityAppliedStatusCalculator::Calc(*unit);
            sum = sum + BattlePowerCalculator::BattlePower(total->Hp(), total->Sp(), total->Atk(), total->Def(),
                                                           total->Atk(), total->Mdef(), total->SumAllElementValue());
        }
    };
    const auto [recordTime, plainTime] = Bench::TimeAlternately(records, plain);
    // Profiling runs come after the timing, so they add nothing to the two measured times.
    if (Bench::IsProfiling()) {
        Bench::Profiled("status records of 1,000 units", records);
        Bench::Profiled("the plain calls for 1,000 units", plain);
    }
    Bench::ReportRatio("the status records of 1,000 party units, against the same calls made plainly", recordTime,
                       plainTime, 2);
}

} // namespace
} // namespace Velk
