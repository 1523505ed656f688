/*
 * Times the decoding, merging and lookup of weapon records. MakeWeapons builds the rows for each
 * of them, numbered from 1, and the merging and lookup timings rely on that numbering. Both work
 * on the one weapon table of the shared database, so each prepares its contents itself.
 */
#include "data/boot/FixedDataRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/record/RecordWire.h"
#include "data/registry/Database.h"
#include "support/Figure.h"

#include <msgpack.hpp>

namespace Velk {
namespace {

constexpr int32_t MANY_RECORDS = 100'000;

// What WeaponModel and its data set would be if they were written for the library.
struct PlainWeapon {
    int32_t weaponId, rarity, subRarity, weaponType, use, attack, elementalPoint, elementalType;
    int32_t price, minPrice, maxPrice, modelId, colorId, shaderId;
    std::string name, description;
    std::vector<int32_t> passiveSkillIds;

    // The map keys are the member names, so these must match the keys in the packed bytes: msgpack
    // skips a key it finds no member for, and the library would then be timed doing less work.
    MSGPACK_DEFINE_MAP(weaponId, name, rarity, subRarity, description, weaponType, use, attack, elementalPoint,
                       elementalType, passiveSkillIds, price, minPrice, maxPrice, modelId, colorId, shaderId)
};

struct PlainDataSet {
    std::vector<PlainWeapon> weapons;

    MSGPACK_DEFINE_MAP(weapons)
};

Ptr<FixedDataSetModel> MakeWeapons(int32_t count) {
    const auto dataSet = Make<FixedDataSetModel>();
    for (int32_t id = 1; id <= count; ++id) {
        const auto weapon = dataSet->Weapons.emplace_back(Make<WeaponModel>());
        weapon->WeaponId = id;
        weapon->Name = "Sword " + std::to_string(id);
        weapon->Description = "A blade like any other, only more so.";
        weapon->Attack = id % 900;
        weapon->PassiveSkillIds = {id % 50, id % 70};
    }
    return dataSet;
}

/// Half of the rows are new, and half merge into those.
double TimeMerging(int32_t rows) {
    // Both sets hold the IDs 1 to rows / 2: of 10,000 rows, 5,000 go in new and the other 5,000
    // meet the same IDs.
    const auto first = MakeWeapons(rows / 2);
    const auto second = MakeWeapons(rows / 2);
    return Bench::Time([&] {
        // Without clearing, the first set would merge as well from the second pass on.
        Database::I().Weapons().Clear();
        first->UpdateDatabase();
        second->UpdateDatabase();
    });
}

/// The same number of keys whatever the size, spread over the whole table.
double TimeLookups(int32_t rows) {
    // The step between keys is rows / keys, so rows must be at least 100: 100,000 rows are asked
    // for 1000, 2000 and so on up to 100,000, and 100 rows for 1 to 100.
    constexpr int32_t keys = 100;
    const auto& table = Database::I().Weapons().Init(MakeWeapons(rows)->Weapons);
    return Bench::Time([&] {
        for (int32_t key = 1; key <= keys; ++key) {
            Bench::DoNotOptimize(table.FindByKey(key * (rows / keys)).Get());
        }
    });
}

} // namespace

VELK_BENCHMARK(RecordDecoding) {
    const std::vector<std::uint8_t> bytes = PackRecord(*MakeWeapons(MANY_RECORDS));
    const double ours = Bench::Time([&] { Bench::DoNotOptimize(UnpackRecord<FixedDataSetModel>(bytes).Get()); });
    const double library = Bench::Time([&] {
        // unpack only builds a tree of generic objects; as turns it into records, so both belong
        // to the library's time.
        const auto unpacked = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Bench::DoNotOptimize(unpacked->as<PlainDataSet>().weapons.size());
    });
    Bench::ReportRatio("decode 100,000 records, against msgpack-cxx", ours, library, 1);
}

VELK_BENCHMARK(RecordMerging) {
    // Ten times the rows should cost about ten times as much; 15 leaves room for cache misses.
    Bench::ReportRatio("merge 100,000 rows, against 10,000", TimeMerging(MANY_RECORDS), TimeMerging(MANY_RECORDS / 10),
                       15);
}

VELK_BENCHMARK(RecordLookup) {
    Bench::ReportRatio("look up by key in 100,000 rows, against 100", TimeLookups(MANY_RECORDS), TimeLookups(100), 2);
}

} // namespace Velk
