/*
 * Pins the boundaries of quest availability, ranking schedules and gacha presentation. Tables of
 * cases cover the combinations, and time checks probe the exact end and one tick after it. Two
 * pieces of global state steer the results: the database's unlimited-expiry threshold and the
 * random source, both set before the calls that depend on them.
 */
#include "data/boot/FixedDataRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "data/shops/GachaResultModel.h"
#include "engine/core/random/Random.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;

TEST(Quest, AvailabilityFollowsStateAndClearLimit) {
    // Columns are the quest, the answer with the lock check and the answer without it. State 2
    // passes only when the check is off. Having used up 3 of 3 clears blocks State 7 but not State
    // 6, and without a ClearableCount nine clears are no obstacle.
    const std::tuple<const char*, bool, bool> cases[] = {
        {R"({"State":2})", false, true},
        {R"({"State":6,"ClearableCount":3,"ClearCount":3})", true, true},
        {R"({"State":7,"ClearableCount":3,"ClearCount":3})", false, false},
        {R"({"State":7,"ClearableCount":3,"ClearCount":2})", true, true},
        {R"({"State":7,"ClearCount":9})", true, true},
    };
    for (const auto& [json, withLockCheck, without] : cases) {
        EXPECT_EQ(Record<QuestModel>(json)->IsAvailable(true), withLockCheck) << json;
        EXPECT_EQ(Record<QuestModel>(json)->IsAvailable(false), without) << json;
    }
}

TEST(Quest, AnEndIncludesItsOwnMoment) {
    const DateTime end(2030, 1, 2, 3, 4);
    const auto quest = Make<QuestModel>();
    quest->EndAt = end;
    EXPECT_TRUE(quest->CanAcceptable(end));
    EXPECT_FALSE(quest->CanAcceptable(end.AddTicks(1)));

    const auto schedule = Make<RankingQuestGroupModel>();
    EXPECT_TRUE(schedule->IsUnlimitedExpireMission());
    Database::I().SetUnlimitedExpireAtThreshold(end);
    EXPECT_FALSE(schedule->IsUnlimitedExpireMission());
    // The quest ends exactly on the threshold and still counts as unlimited, so equality is
    // included. The schedule, whose EndAt was left unset, stops counting once the threshold
    // exists.
    EXPECT_TRUE(quest->IsUnlimitedTimeQuest());
    EXPECT_FALSE(MasterPartialDataModel::IsLastOriginalRankingQuestExpired(end));
    EXPECT_TRUE(MasterPartialDataModel::IsLastOriginalRankingQuestExpired(end.AddTicks(1)));
}

TEST(RankingQuest, TermsAndRankBandsRead) {
    // StandardTimeText brings its own leading space, and the term text adds no second one. Seconds
    // are dropped.
    const auto schedule = Record<RankingQuestGroupModel>(
        R"({"StartAt":"2030-01-02T03:04:00","EndAt":"2030-11-12T13:14:00","StandardTimeText":" JST"})");
    EXPECT_EQ(schedule->CreateTermText(), "2030.01.02 03:04 〜 2030.11.12 13:14 JST");
    EXPECT_EQ(Record<RankingQuestRewardModel>(R"({"FromRank":1,"ToRank":10})")->CreateRankRangeText(), "1~10");
    // Without a ToRank the band is open-ended, so nothing follows the tilde.
    EXPECT_EQ(Record<RankingQuestRewardModel>(R"({"FromRank":101})")->CreateRankRangeText(), "101~");
}

TEST(Gacha, ARareCharacterIsSometimesASurprise) {
    struct Case {
        GeneralItemType type;
        Rarity rarity;
        double draw;
        ProductionType production;
        int32_t trail;
    };
    // A Star5 character drawn at 0.205 is promoted, while a Star4 one at 0.215 is confirmed.
    // Promotion shares trail 0 with an ordinary Star3, so the trail does not give the surprise
    // away. A Star4 weapon stays confirmed even at draw 0.
    const Case cases[] = {
        {GeneralItemType::PlayableCharacter, Rarity::Star3, 0, ProductionType::Normal, 0},
        {GeneralItemType::PlayableCharacter, Rarity::Star5, 0.205, ProductionType::Promotion, 0},
        {GeneralItemType::PlayableCharacter, Rarity::Star4, 0.215, ProductionType::Confirm, 1},
        {GeneralItemType::Weapon, Rarity::Star3, 0, ProductionType::Normal, 2},
        {GeneralItemType::Weapon, Rarity::Star4, 0, ProductionType::Confirm, 3},
    };
    const auto result = Record<GachaResultModel>(R"({"GachaResultItems":[{"UserGeneralItem":{}}]})");
    // Points into the result, so the edits in the loop are seen by the result's own methods.
    const auto item = result->GachaResultItems[0];
    for (const Case& expected : cases) {
        // The fixed draw has to be in place before the production types are decided.
        Random::SetSource([draw = expected.draw] { return draw; });
        item->UserGeneralItem->Type = expected.type;
        item->Rarity = expected.rarity;
        result->DecideProductionTypeAll();
        EXPECT_EQ(item->productionType, expected.production);
        EXPECT_EQ(result->GetTrailEffectType(0), expected.trail);
        EXPECT_EQ(result->GetPreProductionEffectType(), expected.trail == 1 ? 1 : 0);
    }
    // Index 1 lies past the single item and gives 0 instead of failing.
    EXPECT_EQ(result->GetTrailEffectType(1), 0);
}

} // namespace
} // namespace Velk
