/*
 * Ties filter names to attribute values, reads those attributes from list elements and creates the
 * filters. A group filter looks its name up in its table once, when constructed, and then removes
 * the elements whose attribute equals the value found. The favourite, playable and craftable
 * filters work the other way round and keep the elements that have the flag. An empty optional
 * says that the element does not have the attribute at all, which is kept apart from a plain
 * answer of "do not remove".
 */
#include "outgame/lists/sortfilter/FilterStrategies.h"

#include "data/RecordViews.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"

namespace Velk {
namespace {

using FS = FilterStrategyBase;

template <class T>
const T* As(const Object& element) {
    return StrategyCast<T>(element);
}

/// The value of an interface of the element, or none without it.
template <class I, class V>
std::optional<V> Read(const Object& element, V (I::*getter)() const) {
    const I* source = As<I>(element);
    return source ? std::optional<V>((source->*getter)()) : std::nullopt;
}

/// The record's own mount type; a record that is missing has none, which no filter removes.
template <class R>
std::optional<MountType> MountTypeOf(const Ptr<R>& record) {
    // None equals no option in MOUNT_TYPES, so IsRemoveValue answers false for it; std::nullopt
    // would instead say that the element has no mount type to judge.
    return record ? record->GetMountType() : MountType::None;
}

// The filters keep a span into this array, and CanApply compares the spans' addresses to find
// filters of the same group, so a group needs a single table that outlives its filters. With
// Strike, Power and Wide applied, HeavyMagic is still uncovered and CanApply is true; with all
// four applied it is false.
constexpr FilterStrategyMountType::Option MOUNT_TYPES[]{{FS::MOUNT_TYPE_STRIKE, MountType::Strike},
                                                        {FS::MOUNT_TYPE_POWER, MountType::Power},
                                                        {FS::MOUNT_TYPE_WIDE, MountType::Wide},
                                                        {FS::MOUNT_TYPE_HEAVYMAGIC, MountType::HeavyMagic}};
// Star5 has no option, so none of these names removes such elements, and the group counts as fully
// switched off once the four listed names are applied.
constexpr FilterStrategyRarity::Option RARITIES[]{{FS::RARITY_1, Rarity::Star1},
                                                  {FS::RARITY_2, Rarity::Star2},
                                                  {FS::RARITY_3, Rarity::Star3},
                                                  {FS::RARITY_4, Rarity::Star4}};
constexpr FilterStrategyGrade::Option GENERATIONS[]{
    {FS::GENERATION_1, 1}, {FS::GENERATION_2, 2}, {FS::GENERATION_3, 3}, {FS::GENERATION_4, 4}, {FS::GENERATION_5, 5}};
constexpr FilterStrategyRole::Option ROLES[]{{FS::ROLL_ATTACKER, OptionMonsterRole::Attacker},
                                             {FS::ROLL_TANKER, OptionMonsterRole::Tanker},
                                             {FS::ROLL_HEALER, OptionMonsterRole::Healer},
                                             {FS::ROLL_BUFFER, OptionMonsterRole::Buffer},
                                             {FS::ROLL_DEBUFFER, OptionMonsterRole::Debuffer}};
// None is an option like the others, so elements without an elemental type can be filtered too.
constexpr FilterStrategyElemental::Option ELEMENTS[]{{FS::ELEMENTAL_NONE, ElementalType::None},
                                                     {FS::ELEMENTAL_FIRE, ElementalType::Fire},
                                                     {FS::ELEMENTAL_WIND, ElementalType::Wind},
                                                     {FS::ELEMENTAL_THUNDER, ElementalType::Thunder},
                                                     {FS::ELEMENTAL_WATER, ElementalType::Water}};
constexpr FilterStrategyGender::Option GENDERS[]{{FS::GENDER_MALE, Gender::Male}, {FS::GENDER_FEMALE, Gender::Female}};
// Only these three statuses can be matched, so Attribute has to map the two new ones onto them
// before the comparison.
constexpr FilterStrategyMonsterIndexStatus::Option INDEX_STATUSES[]{
    {FS::UNIDENTIFIED, MonsterIndexStatus::Unidentified},
    {FS::IDENTIFIED, MonsterIndexStatus::Identified},
    {FS::OBTAINED, MonsterIndexStatus::Obtained}};

} // namespace

VELK_REGISTER(FilterStrategyMountType) {}
VELK_REGISTER(FilterStrategyRarity) {}
VELK_REGISTER(FilterStrategyGrade) {}
VELK_REGISTER(FilterStrategyRole) {}
VELK_REGISTER(FilterStrategyElemental) {}
VELK_REGISTER(FilterStrategyGender) {}
VELK_REGISTER(FilterStrategyMonsterIndexStatus) {}
VELK_REGISTER(FilterStrategyFavorite) {}
VELK_REGISTER(FilterStrategyPlayable) {}
VELK_REGISTER(FilterStrategyAvailableItemCreate) {}

// The last argument holds only when no option bears the name; otherwise the base's lookup
// overwrites it. A filter named MOUNT_TYPE_WIDE starts as Strike and ends as Wide.
FilterStrategyMountType::FilterStrategyMountType(std::string uniqueName)
    : GroupFilterStrategy(std::move(uniqueName), MOUNT_TYPES, MountType::Strike) {}

std::optional<MountType> FilterStrategyMountType::Attribute(const Object& element) const {
    // The concrete types are tried before IHasMountType, so an element of one of them is judged by
    // its record even if it also has the interface. Each branch returns, so a farm entry without
    // Info ends as None and does not reach the later checks.
    if (const auto* character = As<FarmSelectableCharacterInfo>(element))
        return MountTypeOf(character->Info ? character->Info->PlayableCharacter : nullptr);
    if (const auto* monster = As<FarmSelectableMountMonsterInfo>(element)) {
        // Info and the owned monster may each be null and are tested before they are followed;
        // MountTypeOf tests the last link, the master record.
        const auto owned = monster->Info ? monster->Info->UserMountMonster : nullptr;
        return MountTypeOf(owned ? owned->MountMonster() : nullptr);
    }
    if (const auto* monster = As<UserMountMonsterModel>(element))
        return MountTypeOf(monster->MountMonster());
    if (const auto* character = As<UserCharacterModel>(element))
        return MountTypeOf(character->PlayableCharacter());
    return Read(element, &IHasMountType::GetMountType);
}

FilterStrategyRarity::FilterStrategyRarity(std::string uniqueName)
    : GroupFilterStrategy(std::move(uniqueName), RARITIES, Rarity::Star5) {}

std::optional<Rarity> FilterStrategyRarity::Attribute(const Object& element) const {
    return Read(element, &IHasRarity::GetRarity);
}

FilterStrategyGrade::FilterStrategyGrade(std::string uniqueName)
    : GroupFilterStrategy(std::move(uniqueName), GENERATIONS, 1) {}

// Grades are compared as plain numbers: the filter named GENERATION_3 holds 3, so it removes grade
// 3 and leaves grades 2 and 4 alone.
std::optional<int32_t> FilterStrategyGrade::Attribute(const Object& element) const {
    return Read(element, &IHasGrade::GetGrade);
}

FilterStrategyRole::FilterStrategyRole(std::string uniqueName)
    : GroupFilterStrategy(std::move(uniqueName), ROLES, OptionMonsterRole::Attacker) {}

std::optional<OptionMonsterRole> FilterStrategyRole::Attribute(const Object& element) const {
    return Read(element, &IHasOptionMonsterRole::GetOptionMonsterRole);
}

FilterStrategyElemental::FilterStrategyElemental(std::string uniqueName)
    : GroupFilterStrategy(std::move(uniqueName), ELEMENTS, ElementalType::None) {}

std::optional<ElementalType> FilterStrategyElemental::Attribute(const Object& element) const {
    return Read(element, &IHasElementalType::GetElementalType);
}

// Gender::Other belongs to no option, so neither the male nor the female filter removes an element
// that has it.
FilterStrategyGender::FilterStrategyGender(std::string uniqueName)
    : GroupFilterStrategy(std::move(uniqueName), GENDERS, Gender::Other) {}

std::optional<Gender> FilterStrategyGender::Attribute(const Object& element) const {
    return Read(element, &IHasGender::GetGender);
}

FilterStrategyMonsterIndexStatus::FilterStrategyMonsterIndexStatus(std::string uniqueName)
    : GroupFilterStrategy(std::move(uniqueName), INDEX_STATUSES, MonsterIndexStatus::Unidentified) {}

std::optional<MonsterIndexStatus> FilterStrategyMonsterIndexStatus::Attribute(const Object& element) const {
    const auto status = Read(element, &IHasMonsterIndexStatus::GetMonsterIndexStatus);
    // An empty optional equals neither constant, so an element without the interface reaches the
    // last return still empty. Without the mapping, the OBTAINED filter would not remove a
    // NewObtained entry.
    if (status == MonsterIndexStatus::NewIdentified)
        return MonsterIndexStatus::Identified;
    if (status == MonsterIndexStatus::NewObtained)
        return MonsterIndexStatus::Obtained;
    return status;
}

std::optional<bool> FilterStrategyFavorite::IsRemoveValue(const Object& val) const {
    // IHasFavorite is asked only when the element does not have IHasFavoriteModel.
    if (const auto* wrapper = As<IHasFavoriteModel>(val))
        return !wrapper->IsFavorite();
    const auto favorite = Read(val, &IHasFavorite::GetIsFavorite);
    // The value is dereferenced before it is negated, because !favorite would test whether there
    // is an answer at all. A favourite gives false and stays, any other gives true and is removed.
    return favorite ? std::optional(!*favorite) : std::nullopt;
}

std::optional<bool> FilterStrategyPlayable::IsRemoveValue(const Object& val) const {
    const auto playable = Read(val, &IHasPlayableFlag::Playable);
    return playable ? std::optional(!*playable) : std::nullopt;
}

std::optional<bool> FilterStrategyAvailableItemCreate::IsRemoveValue(const Object& val) const {
    const auto craftable = Read(val, &IHasAvailableItemCreateFlag::AvailableItemCreate);
    return craftable ? std::optional(!*craftable) : std::nullopt;
}

std::vector<std::unique_ptr<FilterStrategyBase>> FilterStrategyBase::CreateStrategys() {
    std::vector<std::unique_ptr<FilterStrategyBase>> filters;
    // The unnamed pointer only carries the type: Filter cannot be deduced from Filter::Option, so
    // each call passes a typed null that is never dereferenced.
    const auto addGroup = [&filters]<class Filter>(std::span<const typename Filter::Option> group, const Filter*) {
        for (const auto& option : group)
            filters.push_back(std::make_unique<Filter>(option.name));
    };
    addGroup(std::span(MOUNT_TYPES), static_cast<FilterStrategyMountType*>(nullptr));
    addGroup(std::span(RARITIES), static_cast<FilterStrategyRarity*>(nullptr));
    addGroup(std::span(GENERATIONS), static_cast<FilterStrategyGrade*>(nullptr));
    addGroup(std::span(ROLES), static_cast<FilterStrategyRole*>(nullptr));
    // The names are spelled out because this order puts thunder before wind, unlike ELEMENTS. An
    // option added to that table needs its name here as well, or CanApply would count an option
    // for which no filter is created.
    for (const char* name : {ELEMENTAL_NONE, ELEMENTAL_FIRE, ELEMENTAL_THUNDER, ELEMENTAL_WIND, ELEMENTAL_WATER})
        filters.push_back(std::make_unique<FilterStrategyElemental>(name));
    addGroup(std::span(GENDERS), static_cast<FilterStrategyGender*>(nullptr));
    // Listed by hand for the same reason: here the unidentified filter comes last, while
    // INDEX_STATUSES has it first.
    for (const char* name : {IDENTIFIED, OBTAINED, UNIDENTIFIED})
        filters.push_back(std::make_unique<FilterStrategyMonsterIndexStatus>(name));
    filters.push_back(std::make_unique<FilterStrategyFavorite>(FAVORITE));
    filters.push_back(std::make_unique<FilterStrategyPlayable>(PLAYABLE));
    filters.push_back(std::make_unique<FilterStrategyAvailableItemCreate>(AVAILABLEITEMCREATE));
    return filters;
}

} // namespace Velk
