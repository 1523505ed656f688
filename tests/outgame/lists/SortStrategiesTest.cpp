/*
 * Checks how the list sort strategies label themselves, compare two elements and write the text
 * under a thumbnail. A single test element answers the value interfaces from one number, so the
 * same pair of elements, 1 and 3, serves a whole table of strategies. Each test asks the fixture
 * for a strategy by name, which rebuilds the set, and then calls Compare or reads the thumbnail
 * text. The table covers the common case; the later tests take long names, values outside an enum,
 * ids of different kinds and elements that only wrap a record. Compare is judged by its sign,
 * where 0 means equal or not comparable.
 */
#include "outgame/lists/sortfilter/Strategies.h"

#include "data/RecordViews.h"
#include "data/battle/BattleRecords.h"
#include "data/registry/Database.h"
#include "engine/core/time/DateTime.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/game/CombatPower.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using S = SortStrategyBase;

/// An element whose every value is `v`.
struct Valued final : Object,
                      IHasStatus,
                      IHasLevel,
                      IHasLimitBreakStep,
                      IHasRarity,
                      IHasGrade,
                      IHasObtainingSortStrategyValue,
                      IHasPassiveSkillCountSortStrategyValue,
                      IHasNameSortStrategyValue,
                      IHasMonsterIndexNoSortStrategyValue,
                      IHasStatusBonusSortStrategyValue,
                      IHasLoginTimeSortStrategyValue,
                      IHasScountSortStrategyValue,
                      IHasAvailableItemCreateSortStrategyValue,
                      IHasUserModelIdSortStrategyValue,
                      IHasIdSortStrategyValue,
                      IHasPossessionCount,
                      IHasFriendAcceptedSortStrategyValue,
                      IHasMonsterIndexStatus {
    explicit Valued(int32_t v, std::string name = {}) : v(v), name(std::move(name)) {}

    int32_t GetHp() const override { return v; }
    int32_t GetSp() const override { return v; }
    int32_t GetAttack() const override { return v; }
    int32_t GetPhysicalDefense() const override { return v; }
    int32_t GetMagicalDefense() const override { return v; }
    int32_t GetElementalPoint() const override { return v; }
    ElementalType GetElementalType() const override { return ElementalType::Fire; }
    int32_t GetLevel() const override { return v; }
    int32_t GetLimitBreakStep() const override { return v; }
    // The cast is not range-checked, so an element can carry a number that names no enumerator;
    // the talent test relies on the same kind of cast in GetStatusBonus to pass 9.
    Rarity GetRarity() const override { return static_cast<Rarity>(v); }
    int32_t GetGrade() const override { return v; }
    DateTime GetObtaining() const override { return Time(); }
    int32_t GetPassiveSkillCount() const override { return v; }
    std::string GetName() const override { return name; }
    int32_t GetMonsterIndexNo() const override { return v; }
    StatusBonusRatioEvaluation GetStatusBonus() const override { return static_cast<StatusBonusRatioEvaluation>(v); }
    DateTime GetLoginTime() const override { return Time(); }
    int32_t Scount() const override { return v; }
    int32_t AvailableItemCreateCount() const override { return v; }
    // Ordered as text, so it follows `v` only between numbers of equal length: "u1" comes before
    // "u3", but "u10" would come before "u9".
    SortId GetUserModelId() const override { return "u" + std::to_string(v); }
    // The braces pick the 64-bit kind of id. An element with a plain 32-bit id would not order
    // against this one.
    SortId GetId() const override { return int64_t{v}; }
    int32_t PossessionCount() const override { return v; }
    DateTime GetAcceptedAt() const override { return Time(); }
    MonsterIndexStatus GetMonsterIndexStatus() const override { return indexStatus; }

    // A larger `v` gives a later time, so the time strategies order elements the same way as the
    // numeric ones: 3 is two minutes after 1.
    DateTime Time() const { return DateTime(2026, 3, 1) + TimeSpan::FromMinutes(v); }

    int32_t v;
    std::string name;
    MonsterIndexStatus indexStatus = MonsterIndexStatus::Obtained;
};

struct SortStrategiesTest : testing::Test {
    void SetUp() override {
        LoadTexts();
        UsePlainCombatPower();
    }

    /// The strategy of that name from a fresh set, which stays alive with the test.
    SortStrategyBase& Strategy(std::string_view name) {
        // Assigning the new set destroys the former one. A reference from an earlier call must not
        // be used after the next call.
        strategies = SortStrategyBase::CreateStrategys();
        for (const auto& strategy : strategies)
            if (strategy->IsMatchName(name))
                return *strategy;
        // A name that matches nothing fails the test here, as there is no strategy to return a
        // reference to.
        throw std::runtime_error("no strategy " + std::string(name));
    }

    /// What the strategy writes under a thumbnail of the element; none when it writes nothing.
    static std::optional<std::string> ThumbnailText(const SortStrategyBase& strategy, const Ptr<Object>& model) {
        // A new thumbnail for each call, so text left by another strategy cannot pass for this
        // one's.
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Model = model;
        strategy.SetThumbnailText(*thumbnail);
        // No info object means the strategy wrote nothing, which differs from a strategy that
        // wrote "-".
        if (!thumbnail->AdditionalInfo())
            return std::nullopt;
        // The icon flag is folded into the text so that one string checks both: the skill count 3
        // with its icon reads "3 +icon".
        return thumbnail->AdditionalInfo()->Text() + (thumbnail->AdditionalInfo()->IconActive() ? " +icon" : "");
    }

    std::vector<std::unique_ptr<SortStrategyBase>> strategies;
};

TEST_F(SortStrategiesTest, EachStrategyHasItsLabelOrderAndThumbnailText) {
    struct Case {
        const char* name;
        const char* label;
        std::optional<std::string> text; // of the value 3
        // False for a strategy that leaves the elements as they are: its Compare must then give
        // neither a negative nor a positive result.
        bool orders = true;
    };
    const Case cases[] = {
        {S::STATUS_HP, "HP", "3"},
        {S::STATUS_SP, "SP", "3"},
        {S::STATUS_ATK, "Attack", "3"},
        {S::STATUS_PHYSICAL_DEF, "Defense", "3"},
        {S::STATUS_MAGICAL_DEF, "Magic Defense", "3"},
        {S::STATUS_ELEMENT, "Element Power", "3"},
        {S::LEVEL, "Level", "3"},
        {S::LIMIT_BREAK_STEP, "Upgrades", "3"},
        {S::RARITY, "Rarity", "3"},
        {S::GRADE, "Generation", "3"},
        {S::OBTAINING, "Newest", "-"},
        {S::PASSIVE_SKILL_COUNT, "Skills", "3 +icon"},
        {S::COMBAT_POWER, "Power", "3"},
        {S::NAME, "Name", "<size=20>c3</size>"},
        {S::MONSTER_INDEX_NO, "Dictionary No.", "3"},
        {S::STATUS_BONUS, "Talent", "Great"},
        {S::LOGIN_TIME, "Last login", "-"},
        {S::SCOUT, "Scouted", std::nullopt},
        {S::AVAILABLE_ITEM_CREATE, "Craftable", "-"},
        {S::USER_MODEL_ID, "", std::nullopt},
        {S::ID, "", std::nullopt},
        {S::POSSESSION_COUNT, "Quantity", std::nullopt},
        {S::FRIEND_ACCEPTED, "Friends since", std::nullopt},
        {S::RAW_COLLECTION, "", std::nullopt, false},
    };
    // A strategy added to the set without a row here fails the test, so the table stays complete.
    ASSERT_EQ(SortStrategyBase::CreateStrategys().size(), std::size(cases));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SortStrategyBase& strategy = Strategy(each.name);
        EXPECT_EQ(strategy.Discription(), each.label);
        // The names sort in the same order as the values, "a1" before "c3", so the name strategy
        // fits the same expectations as the numeric ones.
        const auto one = Make<Valued>(1, "a1");
        const auto three = Make<Valued>(3, "c3");
        EXPECT_EQ(ThumbnailText(strategy, three), each.text);
        // Both sides are bools. Where `orders` is false this demands that the result is not
        // negative, and the next line that it is not positive, which together leave 0.
        EXPECT_EQ(strategy.Compare(*one, *three) < 0, each.orders);
        EXPECT_EQ(strategy.Compare(*three, *one) > 0, each.orders);
        EXPECT_EQ(strategy.Compare(*three, *three), 0);
        // Descending order is applied inside Compare by turning the sign, so 1 against 3 now gives
        // a positive result.
        strategy.SetIsOrderByDescending(true);
        EXPECT_EQ(strategy.Compare(*one, *three) > 0, each.orders);
    }
}

TEST_F(SortStrategiesTest, TheNameUnderAThumbnailIsCutAfterFiveLettersOrUnidentified) {
    const SortStrategyBase& name = Strategy(S::NAME);
    // Six letters are one too many: the first five stay and "..." follows.
    EXPECT_EQ(ThumbnailText(name, Make<Valued>(1, "Dragon")), "<size=20>Drago...</size>");
    // The limit counts characters, not bytes. These six take 18 bytes in UTF-8, and a cut after
    // five bytes would split the second one.
    EXPECT_EQ(ThumbnailText(name, Make<Valued>(1, "ドラゴンです")), "<size=20>ドラゴンで...</size>");
    // Exactly five letters fit and stay whole.
    EXPECT_EQ(ThumbnailText(name, Make<Valued>(1, "Drake")), "<size=20>Drake</size>");
    const auto unknown = Make<Valued>(1, "Dragon");
    // The status wins over the name, which must not show, and the replacement text comes in a
    // smaller size.
    unknown->indexStatus = MonsterIndexStatus::Unidentified;
    EXPECT_EQ(ThumbnailText(name, unknown), "<size=13>Unidentified Item</size>");
}

TEST_F(SortStrategiesTest, TalentOutsideItsGradesShowsADash) {
    const SortStrategyBase& bonus = Strategy(S::STATUS_BONUS);
    // 0 lies below the named grades and 9 above them, while 4 is still one of them.
    EXPECT_EQ(ThumbnailText(bonus, Make<Valued>(0)), "-");
    EXPECT_EQ(ThumbnailText(bonus, Make<Valued>(4)), "Excellent");
    EXPECT_EQ(ThumbnailText(bonus, Make<Valued>(9)), "-");
}

TEST_F(SortStrategiesTest, IdsOfDifferentKindsAndElementsWithoutTheValueDoNotOrder) {
    // Gives the same id through both interfaces, so the two id strategies can be tried on
    // identical elements.
    struct Id final : Object, IHasIdSortStrategyValue, IHasUserModelIdSortStrategyValue {
        explicit Id(SortId id) : id(std::move(id)) {}
        SortId GetId() const override { return id; }
        SortId GetUserModelId() const override { return id; }
        SortId id;
    };
    SortStrategyBase& id = Strategy(S::ID);
    // The difference is -2^40, whose low 32 bits are all zero; narrowed to 32 bits it would read
    // as equal.
    EXPECT_LT(id.Compare(Id(int64_t{1} << 40), Id(int64_t{1} << 41)), 0) << "64-bit ids by sign";
    // The difference is -4000000000, which does not fit in 32 bits; wrapped round it would be
    // 294967296 and turn the order.
    EXPECT_LT(id.Compare(Id(-2000000000), Id(2000000000)), 0) << "no overflow of 32-bit ids";
    // A 32-bit 1 against a 64-bit 2: the kinds differ, so the numbers are not compared.
    EXPECT_EQ(id.Compare(Id(1), Id(int64_t{2})), 0);
    EXPECT_EQ(id.Compare(Id(std::string("a")), Id(std::string("b"))), 0) << "the id strategy reads no texts";
    // This call replaces the set that `id` refers to, so `id` is not used from here on.
    SortStrategyBase& userModelId = Strategy(S::USER_MODEL_ID);
    EXPECT_LT(userModelId.Compare(Id(std::string("a")), Id(std::string("b"))), 0);
    EXPECT_LT(userModelId.Compare(Id(-2000000000), Id(2000000000)), 0) << "no overflow of 32-bit ids either";
    // A plain Object has no id at all, which gives 0 and no failure.
    EXPECT_EQ(userModelId.Compare(Object(), Id(1)), 0);
}

TEST_F(SortStrategiesTest, AnElementWithoutTheValueIsComparedByTheRecordBehindIt) {
    // Has no value interface of its own, only the record behind it, so a strategy must go through
    // GetModel to find a value.
    struct Wrapper final : Object, IHasSortFilterTargetModel {
        explicit Wrapper(Ptr<Object> model) : model(std::move(model)) {}
        Ptr<Object> GetModel() const override { return model; }
        Ptr<Object> model;
    };
    SortStrategyBase& rarity = Strategy(S::RARITY);
    EXPECT_LT(rarity.Compare(Wrapper(Make<Valued>(1)), Wrapper(Make<Valued>(2))), 0);
    // Only one wrapper is looked through. The left element's record is itself a wrapper without a
    // rarity, so the result is 0 although the innermost values are 1 and 2.
    EXPECT_EQ(rarity.Compare(Wrapper(Make<Wrapper>(Make<Valued>(1))), Wrapper(Make<Valued>(2))), 0)
        << "a rarity compares only where both elements have one";
    // A wrapper may have no record; it then counts as an element without the value.
    EXPECT_EQ(rarity.Compare(Wrapper(nullptr), Wrapper(Make<Valued>(2))), 0);
    // The thumbnail text looks behind the wrapper just as Compare does.
    EXPECT_EQ(ThumbnailText(Strategy(S::LEVEL), Make<Wrapper>(Make<Valued>(4))), "4");
    EXPECT_EQ(ThumbnailText(Strategy(S::LEVEL), Make<Object>()), std::nullopt);
}

} // namespace
} // namespace Velk
