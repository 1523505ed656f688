/*
 * Tests how a director filters and sorts a list of objects, and how its settings survive being
 * saved and loaded. Execute drops the elements that the filters hide and orders the rest by
 * primary comparers first, then by the named sorts, each deciding what the earlier ones leave
 * equal. Values come from interfaces implemented by an element itself or by the record behind a
 * wrapper. An option filter names what is hidden, while the favourites filter names what is kept.
 * Directors share their sort strategies, so a direction set through one shows in another that uses
 * the same sort.
 */
#include "outgame/lists/sortfilter/SortFilterDirector.h"

#include "data/RecordViews.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "engine/core/time/DateTime.h"
#include "net/store/SaveData.h"
#include "outgame/lists/sortfilter/FilterStrategies.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/thumbnails/SelectableItem.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using S = SortStrategyBase;
using F = FilterStrategyBase;

/// A list element with the values that the tests sort and filter by.
struct Entry final : Object,
                     IHasRarity,
                     IHasNameSortStrategyValue,
                     IHasElementalType,
                     IHasIdSortStrategyValue,
                     IHasFavorite,
                     IHasObtainingSortStrategyValue,
                     IPrioritySortTarget,
                     IPriorityFilterTarget {
    Entry(int32_t id, Rarity rarity, ElementalType element, std::string name = "")
        : id(id), rarity(rarity), element(element), name(std::move(name)) {}

    Rarity GetRarity() const override { return rarity; }
    std::string GetName() const override { return name; }
    ElementalType GetElementalType() const override { return element; }
    SortId GetId() const override { return id; }
    bool GetIsFavorite() const override { return favorite; }
    // Derived from the id, so a higher id was obtained later: id 3 is two minutes after id 1.
    DateTime GetObtaining() const override { return DateTime(2026, 1, 1) + TimeSpan::FromMinutes(id); }
    bool AlwaysFirst() const override { return alwaysFirst; }
    bool AlwaysVisible() const override { return alwaysVisible; }

    int32_t id;
    Rarity rarity;
    ElementalType element;
    std::string name;
    bool favorite = false;
    bool alwaysFirst = false;
    bool alwaysVisible = false;
};

/// A wrapper that has no values of its own.
struct Wrapper final : Object, IHasSortFilterTargetModel {
    explicit Wrapper(Ptr<Object> model) : model(std::move(model)) {}
    Ptr<Object> GetModel() const override { return model; }
    Ptr<Object> model;
};

// Reads the ids in list order, looking one level through a Wrapper. The list may hold nothing but
// entries and wrappers of entries; another element would have no id to read.
std::vector<int32_t> Ids(const std::vector<Ptr<Object>>& list) {
    std::vector<int32_t> ids;
    for (const Ptr<Object>& element : list) {
        const auto* entry = dynamic_cast<const Entry*>(element.Get());
        const auto* wrapper = dynamic_cast<const Wrapper*>(element.Get());
        ids.push_back(entry ? entry->id : dynamic_cast<const Entry*>(wrapper->model.Get())->id);
    }
    return ids;
}

struct SortFilterDirectorTest : testing::Test {
    void SetUp() override { LoadTexts(); }

    // The entry is already in the list when it is returned, and the list shares it, so flags that
    // a test sets on it afterwards still count.
    Ptr<Entry> Add(int32_t id, Rarity rarity, ElementalType element = ElementalType::None, std::string name = "") {
        auto entry = Make<Entry>(id, rarity, element, std::move(name));
        list.push_back(entry);
        return entry;
    }
    std::vector<int32_t> Run() { return Ids(director->Execute(list)); }

    std::vector<Ptr<Object>> list;
    Ptr<SortFilterDirector> director = Make<SortFilterDirector>();
};

TEST_F(SortFilterDirectorTest, WithoutNamesTheListKeepsItsOrderAndAnEmptyListCallsNothing) {
    EXPECT_TRUE(Run().empty());
    Add(3, Rarity::Star1);
    Add(1, Rarity::Star4);
    Add(2, Rarity::Star2);
    EXPECT_EQ(Run(), (std::vector<int32_t>{3, 1, 2}));
    director->SetSortStrategies({});
    EXPECT_EQ(Run(), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_TRUE(director->CurrentSortOrderByDescending()) << "no sort reads as descending";
    EXPECT_EQ(director->GetMainSortStrategyDescription(), nullptr);
}

TEST_F(SortFilterDirectorTest, ALaterSortOrdersWhatTheFirstLeavesEqualAndDescendingReversesEveryStrategy) {
    Add(1, Rarity::Star2);
    Add(2, Rarity::Star4);
    Add(3, Rarity::Star2);
    Add(4, Rarity::Star1);
    // Star1 is entry 4 and Star4 is entry 2; entries 1 and 3 are both Star2, so Id puts 1 ahead of
    // 3.
    director->SetSortStrategies({S::RARITY, S::ID});
    EXPECT_EQ(Run(), (std::vector<int32_t>{4, 1, 3, 2}));
    EXPECT_FALSE(director->CurrentSortOrderByDescending());
    director->SetOrderByDescending(true);
    // Id is reversed along with Rarity, so the tied pair turns round too and 3 comes before 1.
    EXPECT_EQ(Run(), (std::vector<int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(director->GetMainSortStrategyDescription()->Discription(), "Rarity");
}

TEST_F(SortFilterDirectorTest, PrimaryComparersRunFirstInNeitherDirection) {
    Add(1, Rarity::Star1);
    Add(2, Rarity::Star3);
    Add(3, Rarity::Star2);
    // Even ids map to 0 and odd ones to 1, so the difference is -1 for an even id against an odd
    // one and puts it ahead. Two odd ids give 0 and leave the decision to Rarity.
    director->AddPrimarySortCondition([](const Object* a, const Object* b) {
        const auto even = [](const Object* o) { return dynamic_cast<const Entry*>(o)->id % 2 == 0 ? 0 : 1; };
        return even(a) - even(b);
    });
    director->SetSortStrategies({S::RARITY});
    EXPECT_EQ(Run(), (std::vector<int32_t>{2, 1, 3}));
    director->SetOrderByDescending(true);
    EXPECT_EQ(Run(), (std::vector<int32_t>{2, 3, 1})) << "the even entry stays ahead";
}

TEST_F(SortFilterDirectorTest, AnAlwaysFirstEntryLeadsBothWaysAndAnAlwaysVisibleOneSurvivesEveryFilter) {
    Add(1, Rarity::Star1, ElementalType::Fire);
    const auto first = Add(2, Rarity::Star3, ElementalType::Fire);
    first->alwaysFirst = true;
    first->alwaysVisible = true;
    Add(3, Rarity::Star2, ElementalType::Water);
    // The fire filter hides entry 1. Entry 2 is fire as well but always visible, so it stays.
    director->SetStrategies({S::RARITY}, {F::ELEMENTAL_FIRE});
    // Ascending rarity alone would give 3 before 2, as Star2 is below Star3; the always-first flag
    // moves 2 to the front.
    EXPECT_EQ(Run(), (std::vector<int32_t>{2, 3}));
    director->SetOrderByDescending(true);
    EXPECT_EQ(Run(), (std::vector<int32_t>{2, 3}));
}

/// The option that a filter of a group stands for, written as its number; -1 for a filter of no group.
template <class Filter>
int OptionOf(const FilterStrategyBase& filter) {
    // A filter of another class gives -2. The -1 comes from the check that single builds for
    // filters without an option.
    const auto* grouped = dynamic_cast<const Filter*>(&filter);
    return grouped ? static_cast<int>(grouped->Parameter()) : -2;
}

TEST(FilterStrategies, EachOfTheThirtyOneNamesIsAFilterOfItsGroupAndOption) {
    using Check = int (*)(const FilterStrategyBase&);
    // Builds the check for a filter that has no option. The argument is a null pointer that only
    // carries the type and is never read; the inner lambda captures nothing, so it converts to the
    // plain function pointer Check.
    const auto single = [](auto* sample) -> Check {
        using Filter = std::remove_pointer_t<decltype(sample)>;
        return [](const FilterStrategyBase& filter) { return dynamic_cast<const Filter*>(&filter) ? -1 : -2; };
    };
    struct Case {
        const char* name;
        Check option;
        int expected;
    };
    // The rows stand in the order of MemberNames, since the names are compared as whole sequences
    // below. A new filter needs its row at the same position.
    const Case cases[] = {
        {F::MOUNT_TYPE_STRIKE, OptionOf<FilterStrategyMountType>, ToNumber(MountType::Strike)},
        {F::MOUNT_TYPE_POWER, OptionOf<FilterStrategyMountType>, ToNumber(MountType::Power)},
        {F::MOUNT_TYPE_WIDE, OptionOf<FilterStrategyMountType>, ToNumber(MountType::Wide)},
        {F::MOUNT_TYPE_HEAVYMAGIC, OptionOf<FilterStrategyMountType>, ToNumber(MountType::HeavyMagic)},
        {F::GENERATION_1, OptionOf<FilterStrategyGrade>, 1},
        {F::GENERATION_2, OptionOf<FilterStrategyGrade>, 2},
        {F::GENERATION_3, OptionOf<FilterStrategyGrade>, 3},
        {F::GENERATION_4, OptionOf<FilterStrategyGrade>, 4},
        {F::GENERATION_5, OptionOf<FilterStrategyGrade>, 5},
        {F::ELEMENTAL_NONE, OptionOf<FilterStrategyElemental>, ToNumber(ElementalType::None)},
        {F::ELEMENTAL_FIRE, OptionOf<FilterStrategyElemental>, ToNumber(ElementalType::Fire)},
        {F::ELEMENTAL_WIND, OptionOf<FilterStrategyElemental>, ToNumber(ElementalType::Wind)},
        {F::ELEMENTAL_THUNDER, OptionOf<FilterStrategyElemental>, ToNumber(ElementalType::Thunder)},
        {F::ELEMENTAL_WATER, OptionOf<FilterStrategyElemental>, ToNumber(ElementalType::Water)},
        {F::GENDER_MALE, OptionOf<FilterStrategyGender>, ToNumber(Gender::Male)},
        {F::GENDER_FEMALE, OptionOf<FilterStrategyGender>, ToNumber(Gender::Female)},
        {F::RARITY_1, OptionOf<FilterStrategyRarity>, ToNumber(Rarity::Star1)},
        {F::RARITY_2, OptionOf<FilterStrategyRarity>, ToNumber(Rarity::Star2)},
        {F::RARITY_3, OptionOf<FilterStrategyRarity>, ToNumber(Rarity::Star3)},
        {F::RARITY_4, OptionOf<FilterStrategyRarity>, ToNumber(Rarity::Star4)},
        {F::FAVORITE, single(static_cast<FilterStrategyFavorite*>(nullptr)), -1},
        {F::ROLL_ATTACKER, OptionOf<FilterStrategyRole>, ToNumber(OptionMonsterRole::Attacker)},
        {F::ROLL_TANKER, OptionOf<FilterStrategyRole>, ToNumber(OptionMonsterRole::Tanker)},
        {F::ROLL_HEALER, OptionOf<FilterStrategyRole>, ToNumber(OptionMonsterRole::Healer)},
        {F::ROLL_BUFFER, OptionOf<FilterStrategyRole>, ToNumber(OptionMonsterRole::Buffer)},
        {F::ROLL_DEBUFFER, OptionOf<FilterStrategyRole>, ToNumber(OptionMonsterRole::Debuffer)},
        {F::UNIDENTIFIED, OptionOf<FilterStrategyMonsterIndexStatus>, ToNumber(MonsterIndexStatus::Unidentified)},
        {F::IDENTIFIED, OptionOf<FilterStrategyMonsterIndexStatus>, ToNumber(MonsterIndexStatus::Identified)},
        {F::OBTAINED, OptionOf<FilterStrategyMonsterIndexStatus>, ToNumber(MonsterIndexStatus::Obtained)},
        {F::PLAYABLE, single(static_cast<FilterStrategyPlayable*>(nullptr)), -1},
        {F::AVAILABLEITEMCREATE, single(static_cast<FilterStrategyAvailableItemCreate*>(nullptr)), -1},
    };
    std::vector<std::string> names;
    for (const Case& each : cases)
        names.emplace_back(each.name);
    EXPECT_EQ(FilterStrategyBase::MemberNames(), names) << "the dialog's order";
    const auto filters = FilterStrategyBase::CreateStrategys();
    // No filter may exist beyond the table: the loop below finds the filter of each row but would
    // not notice an extra one.
    ASSERT_EQ(filters.size(), std::size(cases));
    for (const Case& each : cases) {
        const auto found =
            std::ranges::find_if(filters, [&](const auto& filter) { return filter->IsMatchName(each.name); });
        ASSERT_NE(found, filters.end()) << each.name;
        EXPECT_EQ(each.option(**found), each.expected) << each.name;
    }
}

TEST_F(SortFilterDirectorTest, FiltersOfAGroupHideTheirOptionsUnlessTheWholeGroupIsOff) {
    Add(1, Rarity::Star1, ElementalType::Fire);
    Add(2, Rarity::Star2, ElementalType::Water);
    Add(3, Rarity::Star3, ElementalType::Wind);
    Add(4, Rarity::Star4, ElementalType::None);
    Add(5, Rarity::Star2, ElementalType::Thunder);
    const std::vector<std::string> allElements{F::ELEMENTAL_NONE, F::ELEMENTAL_FIRE, F::ELEMENTAL_WIND,
                                               F::ELEMENTAL_THUNDER, F::ELEMENTAL_WATER};
    struct Case {
        std::vector<std::string> filters;
        std::vector<int32_t> kept;
    };
    // One complete group beside an incomplete one: the elements drop out, while the rarity filter
    // still hides entries 2 and 5.
    std::vector<std::string> allElementsAndRarityTwo = allElements;
    allElementsAndRarityTwo.push_back(F::RARITY_2);
    // A named option is hidden, within a group and across groups: fire and water remove 1 and 2,
    // one star and wind remove 1 and 3. Gender and role filters remove nothing here, as no entry
    // has such a value. The favourites filter keeps only favourites, and no entry is one.
    for (const Case& each : {
             Case{{F::ELEMENTAL_FIRE, F::ELEMENTAL_WATER}, {3, 4, 5}},
             Case{allElements, {1, 2, 3, 4, 5}},
             Case{allElementsAndRarityTwo, {1, 3, 4}},
             Case{{F::RARITY_1, F::RARITY_2, F::RARITY_3, F::RARITY_4}, {1, 2, 3, 4, 5}},
             Case{{F::RARITY_1, F::ELEMENTAL_WIND}, {2, 4, 5}},
             Case{{F::GENDER_MALE, F::ROLL_HEALER}, {1, 2, 3, 4, 5}},
             Case{{F::FAVORITE}, {}},
         }) {
        SCOPED_TRACE(testing::PrintToString(each.filters));
        director->SetFilterStrategies(each.filters);
        EXPECT_EQ(Run(), each.kept);
    }
}

TEST_F(SortFilterDirectorTest, AWrapperIsSortedAndFilteredByTheRecordBehindIt) {
    // Weapon 7 has element 1, weapons 8 and 9 have element 4. The water filter below leaves just
    // 7, so 4 is the number it matches.
    Store<WeaponModel>(R"({"WeaponId": 7, "Name": "Lance", "Rarity": 3, "ElementalType": 1})");
    Store<WeaponModel>(R"({"WeaponId": 8, "Name": "Axe", "Rarity": 1, "ElementalType": 4})");
    Store<WeaponModel>(R"({"WeaponId": 9, "Name": "Bow", "Rarity": 2, "ElementalType": 4})");
    std::vector<Ptr<Object>> weapons;
    for (int id : {7, 8, 9}) {
        // The owned weapon is given only the id; name, rarity and element have to be reached
        // through the stored weapon of that id.
        const auto owned = Record<UserWeaponModel>(R"({"WeaponId": )" + std::to_string(id) + "}");
        owned->IsFavorite = id != 9;
        weapons.push_back(Make<Wrapper>(owned));
    }
    // The casts are to references, so a result of another type throws and fails the test instead
    // of giving a wrong id.
    const auto weaponIds = [&] {
        std::vector<int32_t> ids;
        for (const auto& weapon : director->Execute(weapons))
            ids.push_back(dynamic_cast<const UserWeaponModel&>(*dynamic_cast<const Wrapper&>(*weapon).model).WeaponId);
        return ids;
    };
    director->SetSortStrategies({S::NAME});
    EXPECT_EQ(weaponIds(), (std::vector<int32_t>{8, 9, 7}));
    director->SetStrategies({S::RARITY}, {F::ELEMENTAL_WATER});
    EXPECT_EQ(weaponIds(), (std::vector<int32_t>{7}));
    director->SetStrategies({S::ID}, {F::FAVORITE});
    EXPECT_EQ(weaponIds(), (std::vector<int32_t>{7, 8}));
}

TEST_F(SortFilterDirectorTest, FavouritesOnlyKeepsTheFavouriteCompanionsOfASelectionList) {
    Store<OptionMonsterModel>(R"({"OptionMonsterId": 1, "Name": "Mossling", "Rarity": 2, "ElementalType": 1})");
    std::vector<Ptr<Object>> companions;
    for (const char* id : {"a", "b", "c"}) {
        const auto owned = Record<UserOptionMonsterModel>(std::string(R"({"UserOptionMonsterId": ")") + id +
                                                          R"(", "OptionMonsterId": 1})");
        // Companions a and c are favourites, b is not. The three share one name, so the expected
        // order a, c depends on ties keeping the order of adding.
        owned->IsFavorite = std::string(id) != "b";
        companions.push_back(Make<SelectableItem<UserOptionMonsterModel>>(owned));
    }
    director->SetStrategies({S::NAME}, {F::FAVORITE});
    std::vector<std::string> kept;
    for (const auto& companion : director->Execute(companions))
        kept.push_back(
            dynamic_cast<const SelectableItem<UserOptionMonsterModel>&>(*companion).Model->UserOptionMonsterId);
    EXPECT_EQ(kept, (std::vector<std::string>{"a", "c"}));
}

TEST_F(SortFilterDirectorTest, SettingsStoredDescendingLoadBackWithTheirFlagsAndAnUnknownNameAsAnEmptySlot) {
    Add(1, Rarity::Star2);
    Add(2, Rarity::Star1);
    Add(3, Rarity::Star2);
    // No sort is called "Nothing". The name is kept in its place, so the positions of the names
    // and of the stored flags still match.
    director->SetStrategies({S::OBTAINING, "Nothing", S::ID}, {F::RARITY_1});
    director->SetOrderByDescending(true);
    director->Save("Sample");

    const auto loaded = Make<SortFilterDirector>();
    EXPECT_FALSE(loaded->TrySetStrategiesFromSaveData("Other"));
    ASSERT_TRUE(loaded->TrySetStrategiesFromSaveData("Sample"));
    EXPECT_EQ(loaded->GetSortStrategyName(), (std::vector<std::string>{S::OBTAINING, "Nothing", S::ID}));
    EXPECT_TRUE(loaded->IsEnableFilter(F::RARITY_1));
    EXPECT_TRUE(loaded->CurrentSortOrderByDescending());
    // The filter hides the one-star entry 2. Descending by obtaining puts 3, the later one, before
    // 1.
    EXPECT_EQ(Ids(loaded->Execute(list)), (std::vector<int32_t>{3, 1}));
    // The stored text is compared letter by letter, so a renamed or reordered member shows up
    // here. The middle flag is false although the whole list was set to descending, because the
    // empty slot has no strategy to turn.
    EXPECT_EQ(SaveData::GetString(SaveData::Key::SortConditions, "Sample"),
              R"({"m_CurrentSortNames":["Obtaining","Nothing","Id"],"m_CurrentFilterNames":["Rarity_1"],)"
              R"("m_IsOrderByDescending":[true,false,true]})");
}

TEST_F(SortFilterDirectorTest, StoredSettingsThatAreNotJsonLoadAsNothingAndShortFlagsLeaveTheRestAscending) {
    Add(1, Rarity::Star2);
    Add(2, Rarity::Star1);
    // Written past the director, straight into its key, to give it text that it could not have
    // saved itself.
    SaveData::SetString(SaveData::Key::SortConditions, "Broken", "{not json");
    SaveData::Save();
    ExpectError("");
    // The result is true because something was stored, although nothing could be read from it; the
    // director then acts as one with no sorts.
    ASSERT_TRUE(director->TrySetStrategiesFromSaveData("Broken"));
    EXPECT_TRUE(director->GetSortStrategyName().empty());
    EXPECT_EQ(Run(), (std::vector<int32_t>{1, 2}));

    SaveData::SetString(SaveData::Key::SortConditions, "Short",
                        R"({"m_CurrentSortNames":["Rarity","Id"],"m_CurrentFilterNames":[],)"
                        R"("m_IsOrderByDescending":[false,true,true,true]})");
    SaveData::Save();
    // Four flags stand beside two names. The first belongs to Rarity and is false, so the one-star
    // entry 2 comes first.
    ASSERT_TRUE(director->TrySetStrategiesFromSaveData("Short"));
    EXPECT_FALSE(director->CurrentSortOrderByDescending());
    EXPECT_EQ(Run(), (std::vector<int32_t>{2, 1}));
}

TEST_F(SortFilterDirectorTest, ListsShareTheirStrategiesSoLoadingOneResetsTheOthersDirection) {
    director->SetSortStrategies({S::OBTAINING});
    director->SetOrderByDescending(true);
    const auto other = Make<SortFilterDirector>();
    other->SetSortStrategies({S::OBTAINING, S::ID});
    EXPECT_FALSE(director->CurrentSortOrderByDescending()) << "the second list's resolving set Obtaining ascending";
    // The direction lives on the shared Obtaining strategy, so setting it through this director
    // turns the first one too.
    other->SetOrderByDescending(true);
    EXPECT_TRUE(director->CurrentSortOrderByDescending());
}

// A run keys each element once, and must order exactly as the strategies' own comparisons do: also for a list that
// mixes entries with wrappers of them, whose values lie at different depths, with always-first entries, in both
// directions, and with a sort whose value no entry has.
TEST_F(SortFilterDirectorTest, AKeyedRunOrdersAsTheStrategiesOwnComparisons) {
    const Rarity rarities[] = {Rarity::Star2, Rarity::Star4, Rarity::Star1, Rarity::Star2, Rarity::Star3};
    for (int32_t id = 0; id < 40; ++id) {
        // 7 and 40 have no common factor, so the ids 0 to 39 occur once each in a scattered order:
        // 0, 7, 14 and so on. With unique ids the Id sort leaves no ties.
        const auto entry = Make<Entry>(id * 7 % 40, rarities[id % 5], ElementalType::None);
        // Indices 5, 18 and 31 lead. Of these, 18 is also a multiple of 3 and gets wrapped, so the
        // flag has to be found behind a wrapper too.
        entry->alwaysFirst = id % 13 == 5;
        if (id % 3 == 0)
            list.push_back(Make<Wrapper>(entry));
        else
            list.push_back(entry);
    }
    // Owns the strategies; the reference vector below holds plain pointers to them, so this has to
    // stay alive and unchanged while they are used.
    auto strategies = SortStrategyBase::CreateStrategys();
    const auto find = [&](std::string_view name) {
        for (const auto& strategy : strategies)
            if (strategy->IsMatchName(name))
                return strategy.get();
        return static_cast<SortStrategyBase*>(nullptr);
    };
    // No entry has a level: that sort leaves every pair to the next.
    const std::vector<SortStrategyBase*> reference{find(S::LEVEL), find(S::RARITY), find(S::ID)};
    for (const bool descending : {false, true}) {
        director->SetSortStrategies({S::LEVEL, S::RARITY, S::ID});
        director->SetOrderByDescending(descending);
        for (SortStrategyBase* strategy : reference)
            strategy->SetIsOrderByDescending(descending);
        std::vector<Ptr<Object>> expected = list;
        // The first strategy that tells two elements apart decides. Always-first entries get no
        // step of their own here, so the strategies' Compare has to place them in front itself, in
        // both directions.
        std::ranges::stable_sort(expected, [&](const Ptr<Object>& a, const Ptr<Object>& b) {
            for (SortStrategyBase* strategy : reference)
                if (const int32_t order = strategy->Compare(*a, *b); order != 0)
                    return order < 0;
            return false;
        });
        EXPECT_EQ(Run(), Ids(expected)) << (descending ? "descending" : "ascending");
    }
}

} // namespace
} // namespace Velk
