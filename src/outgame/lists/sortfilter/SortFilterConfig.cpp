/*
 * Holds the fixed dialog contents of six kinds of list and picks the one that a list screen
 * declares. Each kind has a function that builds its table once, on first use, and the getters of
 * the matching class copy the lists out of it. The warning alone is not kept ready: its text is
 * put together at every request.
 */
#include "outgame/lists/sortfilter/SortFilterConfig.h"

#include "engine/core/format/Format.h"
#include "outgame/lists/sortfilter/FilterStrategies.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Multilingual;
using S = SortStrategyBase;
// Must stay equal to the blank name in SortFilterDialogScene and SortButtonViewModel, as the
// button compares the text to mark an empty cell.
constexpr const char* BRANK = "Brank";

/// What a preset offers: its sort cells in columns of four, its filter columns, and its warning, the message of the
/// kind of list with its noun.
struct Preset {
    // Position counts: the dialog cuts the list into fours, so a name put in or taken out moves
    // every later button by a cell.
    std::vector<std::string> sorts;
    std::vector<TypeRef> filters;
    TextIdSystem warning;
    // A function and not a string, so that the noun is looked up when the warning is asked for
    // rather than when the static table is built.
    std::string (*noun)();
};

std::string Warning(const Preset& preset) {
    return Format(TextHolder::SystemTxt(preset.warning), preset.noun());
}

// Eight cells make two columns: OBTAINING to COMBAT_POWER, then STATUS_ATK, STATUS_ELEMENT and two
// blanks that fill the second column up to four.
const Preset& WeaponPreset() {
    static const Preset preset{
        {S::OBTAINING, S::NAME, S::RARITY, S::COMBAT_POWER, S::STATUS_ATK, S::STATUS_ELEMENT, BRANK, BRANK},
        {TypeOf<FilterStrategyRarity>(), TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyMountType>(),
         TypeOf<FilterStrategyFavorite>()},
        TextIdSystem::FilterEmptyItemWarningMessage,
        [] { return TextHolder::CommonTxt(TextIdCommon::Weapon); }};
    return preset;
}

const Preset& AccessoryPreset() {
    static const Preset preset{{S::OBTAINING, S::NAME, S::RARITY, S::COMBAT_POWER, S::STATUS_PHYSICAL_DEF,
                                S::STATUS_MAGICAL_DEF, S::STATUS_HP, S::STATUS_SP},
                               {TypeOf<FilterStrategyRarity>(), TypeOf<FilterStrategyFavorite>()},
                               TextIdSystem::FilterEmptyItemWarningMessage,
                               [] { return TextHolder::CommonTxt(TextIdCommon::Accessories); }};
    return preset;
}

// Sixteen cells make four columns. The blanks in places 11 and 12 close the third column after
// STATUS_ELEMENT, so that STATUS_PHYSICAL_DEF starts the fourth; without them it would stand under
// STATUS_ELEMENT.
const Preset& MountMonsterPreset() {
    static const Preset preset{{S::OBTAINING, S::NAME, S::RARITY, S::COMBAT_POWER, S::GRADE, S::MONSTER_INDEX_NO,
                                S::PASSIVE_SKILL_COUNT, S::STATUS_BONUS, S::STATUS_ATK, S::STATUS_ELEMENT, BRANK, BRANK,
                                S::STATUS_PHYSICAL_DEF, S::STATUS_MAGICAL_DEF, S::STATUS_HP, S::STATUS_SP},
                               {TypeOf<FilterStrategyGrade>(), TypeOf<FilterStrategyElemental>(),
                                TypeOf<FilterStrategyMountType>(), TypeOf<FilterStrategyGender>(),
                                TypeOf<FilterStrategyFavorite>()},
                               TextIdSystem::FilterEmptyCharacterWarningMessage,
                               [] { return TextHolder::CommonTxt(TextIdCommon::Buddy); }};
    return preset;
}

// Thirteen cells make three full columns and a fourth with LEVEL alone. The blank in place 4
// closes the first column, so that STATUS_ATK heads the second.
const Preset& CharacterPreset() {
    static const Preset preset{
        {S::OBTAINING, S::NAME, S::RARITY, BRANK, S::STATUS_ATK, S::STATUS_ELEMENT, BRANK, BRANK,
         S::STATUS_PHYSICAL_DEF, S::STATUS_MAGICAL_DEF, S::STATUS_HP, S::STATUS_SP, S::LEVEL},
        {TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyMountType>(), TypeOf<FilterStrategyRarity>()},
        TextIdSystem::FilterEmptyCharacterWarningMessage,
        [] { return TextHolder::CommonTxt(TextIdCommon::Character); }};
    return preset;
}

const Preset& OptionMonsterPreset() {
    static const Preset preset{
        {S::OBTAINING, S::NAME, S::LIMIT_BREAK_STEP},
        {TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyRole>(), TypeOf<FilterStrategyFavorite>()},
        TextIdSystem::FilterEmptyCharacterWarningMessage,
        [] { return TextHolder::CommonTxt(TextIdCommon::Minion); }};
    return preset;
}

// The blanks in places 4, 7 and 8 close their columns early, which leaves AVAILABLE_ITEM_CREATE
// alone in the fourth.
const Preset& ItemRecipePreset() {
    static const Preset preset{{S::NAME, S::RARITY, S::COMBAT_POWER, BRANK, S::STATUS_ATK, S::STATUS_ELEMENT, BRANK,
                                BRANK, S::STATUS_PHYSICAL_DEF, S::STATUS_MAGICAL_DEF, S::STATUS_HP, S::STATUS_SP,
                                S::AVAILABLE_ITEM_CREATE},
                               {TypeOf<FilterStrategyRarity>(), TypeOf<FilterStrategyElemental>(),
                                TypeOf<FilterStrategyAvailableItemCreate>()},
                               TextIdSystem::FilterEmptyItemWarningMessage,
                               [] { return TextHolder::Get(TextIdItem::Recipe); }};
    return preset;
}

// The cast goes sideways from Object to an unrelated interface, so the object's real class settles
// it at run time; a marker inherited through a base class counts too.
template <class T>
bool Declares(const Object& config) {
    return dynamic_cast<const IHasCommonSortFilterConfig<T>*>(&config) != nullptr;
}

} // namespace

// Joins the class name to `Preset`, so a class added here needs a function of that name above and
// the same entry in the header.
#define VELK_SORT_FILTER_PRESET(Name)                                                                                  \
    std::vector<std::string> SortFilterConfig::Name::ActiveSorts() const {                                             \
        return Name##Preset().sorts;                                                                                   \
    }                                                                                                                  \
    std::vector<TypeRef> SortFilterConfig::Name::ActiveFilterStrategies() const {                                      \
        return Name##Preset().filters;                                                                                 \
    }                                                                                                                  \
    std::string SortFilterConfig::Name::EmptyWarningMessage() const {                                                  \
        return Warning(Name##Preset());                                                                                \
    }
VELK_SORT_FILTER_PRESET(Weapon)
VELK_SORT_FILTER_PRESET(Accessory)
VELK_SORT_FILTER_PRESET(MountMonster)
VELK_SORT_FILTER_PRESET(Character)
VELK_SORT_FILTER_PRESET(OptionMonster)
VELK_SORT_FILTER_PRESET(ItemRecipe)
#undef VELK_SORT_FILTER_PRESET

Ptr<IHasSortFilterDialogConfig> SortFilterConfig::CreateConfig(const Object& config) {
    // The first match wins, so a screen that declares both MountMonster and Weapon gets
    // MountMonster. A preset without a branch here is never found and ends in the null below.
    if (Declares<Character>(config))
        return Make<Character>();
    if (Declares<ItemRecipe>(config))
        return Make<ItemRecipe>();
    if (Declares<OptionMonster>(config))
        return Make<OptionMonster>();
    if (Declares<MountMonster>(config))
        return Make<MountMonster>();
    if (Declares<Weapon>(config))
        return Make<Weapon>();
    if (Declares<Accessory>(config))
        return Make<Accessory>();
    return nullptr;
}

} // namespace Velk
