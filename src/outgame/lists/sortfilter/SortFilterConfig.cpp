#include "outgame/lists/sortfilter/SortFilterConfig.h"

#include "engine/core/format/Format.h"
#include "outgame/lists/sortfilter/FilterStrategies.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using namespace Multilingual;
using S = SortStrategyBase;
constexpr const char* BRANK = "Brank";

std::string ItemWarning(const std::string& noun) {
    return Format(TextHolder::SystemTxt(TextIdSystem::FilterEmptyItemWarningMessage), noun);
}

std::string CharacterWarning(const std::string& noun) {
    return Format(TextHolder::SystemTxt(TextIdSystem::FilterEmptyCharacterWarningMessage), noun);
}

template <class T>
bool Declares(const Object& config) {
    return dynamic_cast<const IHasCommonSortFilterConfig<T>*>(&config) != nullptr;
}

} // namespace

std::vector<std::string> SortFilterConfig::Weapon::ActiveSorts() const {
    return {S::OBTAINING, S::NAME, S::RARITY, S::COMBAT_POWER, S::STATUS_ATK, S::STATUS_ELEMENT, BRANK, BRANK};
}

std::vector<TypeRef> SortFilterConfig::Weapon::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyRarity>(), TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyMountType>(),
            TypeOf<FilterStrategyFavorite>()};
}

std::string SortFilterConfig::Weapon::EmptyWarningMessage() const {
    return ItemWarning(TextHolder::CommonTxt(TextIdCommon::Weapon));
}

std::vector<std::string> SortFilterConfig::Accessory::ActiveSorts() const {
    return {S::OBTAINING,          S::NAME,      S::RARITY,   S::COMBAT_POWER, S::STATUS_PHYSICAL_DEF,
            S::STATUS_MAGICAL_DEF, S::STATUS_HP, S::STATUS_SP};
}

std::vector<TypeRef> SortFilterConfig::Accessory::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyRarity>(), TypeOf<FilterStrategyFavorite>()};
}

std::string SortFilterConfig::Accessory::EmptyWarningMessage() const {
    return ItemWarning(TextHolder::CommonTxt(TextIdCommon::Accessories));
}

std::vector<std::string> SortFilterConfig::MountMonster::ActiveSorts() const {
    return {S::OBTAINING,
            S::NAME,
            S::RARITY,
            S::COMBAT_POWER,
            S::GRADE,
            S::MONSTER_INDEX_NO,
            S::PASSIVE_SKILL_COUNT,
            S::STATUS_BONUS,
            S::STATUS_ATK,
            S::STATUS_ELEMENT,
            BRANK,
            BRANK,
            S::STATUS_PHYSICAL_DEF,
            S::STATUS_MAGICAL_DEF,
            S::STATUS_HP,
            S::STATUS_SP};
}

std::vector<TypeRef> SortFilterConfig::MountMonster::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyGrade>(), TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyMountType>(),
            TypeOf<FilterStrategyGender>(), TypeOf<FilterStrategyFavorite>()};
}

std::string SortFilterConfig::MountMonster::EmptyWarningMessage() const {
    return CharacterWarning(TextHolder::CommonTxt(TextIdCommon::Buddy));
}

std::vector<std::string> SortFilterConfig::Character::ActiveSorts() const {
    return {S::OBTAINING,
            S::NAME,
            S::RARITY,
            BRANK,
            S::STATUS_ATK,
            S::STATUS_ELEMENT,
            BRANK,
            BRANK,
            S::STATUS_PHYSICAL_DEF,
            S::STATUS_MAGICAL_DEF,
            S::STATUS_HP,
            S::STATUS_SP,
            S::LEVEL};
}

std::vector<TypeRef> SortFilterConfig::Character::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyMountType>(), TypeOf<FilterStrategyRarity>()};
}

std::string SortFilterConfig::Character::EmptyWarningMessage() const {
    return CharacterWarning(TextHolder::CommonTxt(TextIdCommon::Character));
}

std::vector<std::string> SortFilterConfig::OptionMonster::ActiveSorts() const {
    return {S::OBTAINING, S::NAME, S::LIMIT_BREAK_STEP};
}

std::vector<TypeRef> SortFilterConfig::OptionMonster::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyElemental>(), TypeOf<FilterStrategyRole>(), TypeOf<FilterStrategyFavorite>()};
}

std::string SortFilterConfig::OptionMonster::EmptyWarningMessage() const {
    return CharacterWarning(TextHolder::CommonTxt(TextIdCommon::Minion));
}

std::vector<std::string> SortFilterConfig::ItemRecipe::ActiveSorts() const {
    return {S::NAME,
            S::RARITY,
            S::COMBAT_POWER,
            BRANK,
            S::STATUS_ATK,
            S::STATUS_ELEMENT,
            BRANK,
            BRANK,
            S::STATUS_PHYSICAL_DEF,
            S::STATUS_MAGICAL_DEF,
            S::STATUS_HP,
            S::STATUS_SP,
            S::AVAILABLE_ITEM_CREATE};
}

std::vector<TypeRef> SortFilterConfig::ItemRecipe::ActiveFilterStrategies() const {
    return {TypeOf<FilterStrategyRarity>(), TypeOf<FilterStrategyElemental>(),
            TypeOf<FilterStrategyAvailableItemCreate>()};
}

std::string SortFilterConfig::ItemRecipe::EmptyWarningMessage() const {
    return ItemWarning(TextHolder::Get(TextIdItem::Recipe));
}

Ptr<IHasSortFilterDialogConfig> SortFilterConfig::CreateConfig(const Object& config) {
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
