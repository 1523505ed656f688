/*
 * Measures sorting 500 mount monsters by two training conditions plus a default sort, against
 * working out both keys once per monster and running the default sort alone. One stock of
 * characters and monsters feeds both sides through the same training object. The user must be
 * signed in before the stock is made, as its records carry that user's id. Both sides add to one
 * volatile sink, and the ratio of their times is held against 2.
 */
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/session/ServerTime.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/units/training/SkillTraining.h"
#include "support/Figure.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr int COUNT = 500;
constexpr const char* DEFAULT_SORT = "PassiveSkillCount";

/// Five mount types and five rarities of skills; each character teaches two of them, each monster has three slots,
/// one of them empty, of a rarity that few characters teach.
Ptr<SkillTraining> Stock() {
    for (int rarity = 1; rarity <= 5; ++rarity)
        Testing::Store<PassiveSkillModel>(R"({"PassiveSkillId": )" + std::to_string(rarity) + R"(, "Rarity": )" +
                                          std::to_string(rarity) + "}");
    for (int mount = 1; mount <= 5; ++mount)
        Testing::Store<MountMonsterModel>(R"({"MountMonsterId": )" + std::to_string(mount) + R"(, "MountType": )" +
                                          std::to_string(mount) + R"(, "Rarity": 3})");
    std::vector<Ptr<UserCharacterModel>> characters;
    std::vector<Ptr<UserMountMonsterModel>> monsters;
    for (int index = 0; index < COUNT; ++index) {
        const std::string id = std::to_string(index);
        // Skills 1 to 4 are taught in turn, and skill 5 by no character. Mount types run from 0 to
        // 5, so index 7 teaches skill 4 for mount type 1, and the same skill again under mount
        // type 0.
        const int first = 1 + index % 4;
        const int mount = index % 6;
        Testing::Store<PlayableCharacterModel>(
            R"({"PlayableCharacterId": )" + std::to_string(1000 + index) +
            R"(, "TrainablePassiveSkills": [{"MountType": )" + std::to_string(mount) + R"(, "PassiveSkillId": )" +
            std::to_string(first) + R"(}, {"MountType": 0, "PassiveSkillId": )" + std::to_string(first) + "}]}");
        characters.push_back(Testing::Store<UserCharacterModel>(R"({"UserId": "me", "UserCharacterId": "c)" + id +
                                                                R"(", "PlayableCharacterId": )" +
                                                                std::to_string(1000 + index) + "}"));
        // As 7 and 5 share no factor, indexes 0 to 4 give rarities 1, 3, 5, 2, 4 and then repeat.
        // The master monster also follows the index modulo 5, so monsters of one master share the
        // rarity of their empty slot: master 3 has rarity 5, for example. The slot is empty
        // because it names no skill id.
        const int empty = 1 + (index * 7) % 5;
        monsters.push_back(Testing::Store<UserMountMonsterModel>(
            R"({"UserId": "me", "UserMountMonsterId": "m)" + id + R"(", "MountMonsterId": )" +
            std::to_string(1 + index % 5) + R"(, "PassiveSkills": [{"Rarity": 1, "PassiveSkillId": 1},
                {"Rarity": 2, "PassiveSkillId": 2}, {"Rarity": )" +
            std::to_string(empty) + "}]}"));
    }
    // Both lists are moved into the training, so they must not be read here afterwards.
    return Make<SkillTraining>(Make<PassiveSkillTrainingDataSetModel>(), std::move(monsters), std::move(characters),
                               Make<ServerTime>(), "");
}

VELK_BENCHMARK(SkillTrainingMonsterSort) {
    Testing::SignIn("me");
    const Ptr<SkillTraining> training = Stock();
    const auto keyed = Make<SortFilterDirector>();
    keyed->SetSortStrategies({DEFAULT_SORT});
    keyed->AddPrimarySortCondition(SkillTraining::HasTrainableCharacterMonssterComparer(training));
    keyed->AddPrimarySortCondition(SkillTraining::HasEmptySkillSlotMonsterCompare());
    // This director has the same default sort but neither training condition, which leaves the
    // sort's own cost to the plain side.
    const auto alone = Make<SortFilterDirector>();
    alone->SetSortStrategies({DEFAULT_SORT});
    volatile std::size_t sink = 0;
    const auto sorted = [&] { sink = sink + keyed->Execute(training->BaseMountMonsters()).size(); };
    // Each monster's two keys worked out once, plainly, and the default sort alone.
    const auto plain = [&] {
        // A monster with a trainable character and an empty slot adds 0 + 1. The total reaches the
        // sink, so neither lookup can be dropped as unused.
        int32_t keys = 0;
        for (const Ptr<SelectedUserMountMonsterModel>& entry : training->BaseMountMonsters())
            keys += (training->IsTrainableCharacterExists(entry->Monster) ? 0 : 1) +
                    (entry->Monster->HasEmptyPassiveSkillStatus() ? 1 : 0);
        sink = sink + static_cast<std::size_t>(keys) + alone->Execute(training->BaseMountMonsters()).size();
    };
    const auto [sortedTime, plainTime] = Bench::TimeAlternately(sorted, plain);
    if (Bench::IsProfiling()) {
        Bench::Profiled("sort 500 monsters by the training keys", sorted);
        Bench::Profiled("the keys once and the default sort", plain);
    }
    // Sorting 500 entries takes roughly 500 × 9 = 4,500 comparisons. Keys worked out afresh in
    // each comparison would therefore cost many times the 500 evaluations of the plain side, far
    // beyond the limit of 2.
    Bench::ReportRatio("sort 500 monsters with 500 trainers by the two training keys and the default sort, against "
                       "each monster's keys once plus the default sort alone",
                       sortedTime, plainTime, 2);
}

} // namespace
} // namespace Velk
