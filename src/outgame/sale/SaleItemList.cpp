/*
 * Holds the user's records of one category as entries, tracks which are chosen, and answers what
 * the choice is worth and what to warn about. LoadList fills a base list from the registry, and
 * UpdateCollection later replaces the sorted copy that the screen shows. A tap goes through
 * TapThumbnail to SelectProc or UnSelectProc, which keep the selection, the entries' index numbers
 * and the alert counters in step. The warning texts are built from those counters, so a change to
 * the selection must update them too.
 */
#include "outgame/sale/SaleItemList.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

using Entry = SaleItemList::Entry;
using Category = SaleItemList::Category;

// Gives an empty string while there is no user manager or no user.
std::string CurrentUserId() {
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    return user ? std::string(user->UserId()) : std::string();
}

// This set of overloads lets OwnRecords check any listed record type in the same way. A new record
// type needs its own overload here, or OwnRecords does not compile for it.
bool HasMaster(const UserCharacterModel& record) {
    return record.PlayableCharacter() != nullptr;
}
bool HasMaster(const UserWeaponModel& record) {
    return record.Weapon() != nullptr;
}
bool HasMaster(const UserAccessoryModel& record) {
    return record.Accessory() != nullptr;
}
bool HasMaster(const UserMountMonsterModel& record) {
    return record.MountMonster() != nullptr;
}
bool HasMaster(const UserOptionMonsterModel& record) {
    return record.OptionMonster() != nullptr;
}
bool HasMaster(const UserMaterialModel& record) {
    return record.Material() != nullptr;
}
bool HasMaster(const UserUpgradeMaterialModel& record) {
    return record.UpgradeMaterial() != nullptr;
}
bool HasMaster(const UserUtilityTicketModel& record) {
    return record.UtilityTicket() != nullptr;
}
bool HasMaster(const UserLimitBreakMaterialModel& record) {
    return record.LimitBreakMaterial() != nullptr;
}

/// The user's records that `keep` takes; one whose master the registry lacks is left out, with a line in the log.
template <class T>
std::vector<Ptr<T>> OwnRecords(const ModelTable<T>& table, const std::string& userId, bool (*keep)(const T&)) {
    return table.FindAll([&](const Ptr<T>& record) {
        // Other users' records and those that keep rejects drop out silently before the master
        // check, so the log names only records that would otherwise have been listed.
        if (record->UserId != userId || !keep(*record))
            return false;
        if (HasMaster(*record))
            return true;
        VELK_LOG_WARNING(VelkLog::UI(), "A record of the bag names no master record and is not listed: {0}",
                         TypeOf<T>().Name());
        return false;
    });
}

// Collects the party units for which the test holds. LoadList passes the result to each entry's
// info, so that the entry knows which units use it.
template <class F>
PartyUnits UnitsWhere(const std::vector<Ptr<UserPartyUnitModel>>& units, F uses) {
    std::vector<Ptr<UserPartyUnitModel>> found;
    for (const Ptr<UserPartyUnitModel>& unit : units)
        if (uses(*unit))
            found.push_back(unit);
    return found;
}

// The sort key for mount monsters. An entry of another kind, or one without a user record, counts
// as 0, as do empty slots and skills of another rarity.
int32_t Star5PassiveSkillCount(const ProvidableItemInfo& entry) {
    const auto* monster = dynamic_cast<const ProvidableMountMonsterInfo*>(&entry);
    if (!monster || !monster->Info()->UserMountMonster)
        return 0;
    int32_t count = 0;
    for (const Ptr<PassiveSkillStatusModel>& slot : monster->Info()->UserMountMonster->PassiveSkills)
        if (slot && slot->HasPassiveSkill() && slot->Rarity == Rarity::Star5)
            ++count;
    return count;
}

// Both material types share one category. A type with no list here gives no value, and the caller
// decides what happens then.
std::optional<Category> CategoryOf(GeneralItemType type) {
    switch (type) {
    case GeneralItemType::Weapon:
        return Category::Weapons;
    case GeneralItemType::Accessory:
        return Category::Accessories;
    case GeneralItemType::MountMonster:
        return Category::MountMonsters;
    case GeneralItemType::OptionMonster:
        return Category::OptionMonsters;
    case GeneralItemType::Material:
    case GeneralItemType::UpgradeMaterial:
        return Category::Materials;
    case GeneralItemType::LimitBreakMaterial:
        return Category::LimitBreakMaterials;
    case GeneralItemType::UtilityTicket:
        return Category::UtilityTickets;
    case GeneralItemType::PlayableCharacter:
        return Category::Characters;
    default:
        return std::nullopt;
    }
}

std::string Formatted(TextIdSystem id, const std::string& argument) {
    return Format(TextHolder::SystemTxt(id), argument);
}

} // namespace

// A maximum below 1 stands for the full multiple limit. A maximum of exactly 1 is single mode, in
// which a tap replaces the selection instead of adding to it.
SaleItemList::SaleItemList(GeneralItemType type, int32_t maxSelectCount)
    : m_SelectLimitCount(maxSelectCount < 1 ? MULTIPLE_SELECT_LIMIT : maxSelectCount), m_Type(type) {
    // Must come before SwitchCategory, because LoadList matches entries against these units. They
    // are read only here, so later loads reuse the same units.
    m_PartyUnits = Database::I().UserPartyUnits().All();
    SwitchCategory(type);
}

// The empty selection needs its own test, since all_of is true for an empty list. The check of
// each entry matters in single mode, where SelectProc also accepts an entry that cannot be sold.
bool SaleItemList::CanSellItem() const {
    return HasSelectedItem() &&
           std::ranges::all_of(m_SelectedItems, [](const Entry& entry) { return entry->CanSale(); });
}

int32_t SaleItemList::Money() {
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = user ? user->Attribute() : nullptr;
    return attribute ? attribute->Money : 0;
}

int32_t SaleItemList::GetTotalPrice() const {
    int32_t total = 0;
    for (const Entry& entry : m_SelectedItems)
        total += entry->Price();
    return total;
}

void SaleItemList::SwitchCategory(GeneralItemType type) {
    // A type without a category reloads the current one. m_Type keeps the constructor's value, so
    // the methods that read it do not follow a switch.
    SwitchCategory(CategoryOf(type).value_or(m_ItemCategory));
}

void SaleItemList::SwitchCategory(Category category) {
    m_ItemCategory = category;
    LoadList(category);
}

void SaleItemList::RaiseListChanged() {
    onListChanged(Ptr<SaleItemList>(this));
}

// Rebuilds the entries of one category from the registry. The sorted copy is set before the list
// event, so a listener that calls GetList gets the new entries, and the first entry is tapped only
// after that event, so listeners know the list before they hear of a selected entry.
void SaleItemList::LoadList(Category category) {
    const std::string userId = CurrentUserId();
    const Database& db = Database::I();
    const auto& units = m_PartyUnits;
    switch (category) {
    case Category::Characters: {
        m_Characters.clear();
        for (const auto& character : OwnRecords<UserCharacterModel>(
                 db.UserCharacters(), userId, [](const auto& r) { return r.Status == UserCharaStatus::Playable; })) {
            const PartyUnits using_ = UnitsWhere(units, [&](const UserPartyUnitModel& unit) {
                return unit.UserCharacterId == character->UserCharacterId;
            });
            m_Characters.push_back(
                Make<ProvidableCharacterInfo>(Make<UserCharacterInfo>(character, nullptr, using_, true)));
        }
        // With a limit of 0 SelectProc returns at once, so characters are listed but cannot be
        // chosen, and no first entry is tapped.
        m_SelectLimitCount = 0;
        RaiseListChanged();
        return;
    }
    case Category::Weapons:
        m_Weapons.clear();
        for (const auto& weapon : OwnRecords<UserWeaponModel>(
                 db.UserWeapons(), userId, [](const auto& r) { return r.Status == EquipmentStatus::Active; })) {
            const PartyUnits using_ = UnitsWhere(
                units, [&](const UserPartyUnitModel& unit) { return unit.UserWeaponId == weapon->UserWeaponId; });
            m_Weapons.push_back(Make<ProvidableWeaponInfo>(Make<WeaponInfo>(weapon, nullptr, using_, true)));
        }
        // Until UpdateCollection brings a sorted or filtered list, the shown order is the base
        // order.
        m_SortedWeapons = m_Weapons;
        RaiseListChanged();
        SelectFirst(m_Weapons);
        return;
    case Category::Accessories:
        m_Accessories.clear();
        for (const auto& accessory : OwnRecords<UserAccessoryModel>(
                 db.UserAccessories(), userId, [](const auto& r) { return r.Status == EquipmentStatus::Active; })) {
            const PartyUnits using_ = UnitsWhere(units, [&](const UserPartyUnitModel& unit) {
                // An accessory can sit in either of a unit's two slots, and both count as use.
                return unit.UserAccessory1Id == accessory->UserAccessoryId ||
                       unit.UserAccessory2Id == accessory->UserAccessoryId;
            });
            m_Accessories.push_back(
                Make<ProvidableAccessoryInfo>(Make<AccessoryInfo>(accessory, nullptr, using_, true)));
        }
        m_SortedAccessories = m_Accessories;
        RaiseListChanged();
        SelectFirst(m_Accessories);
        return;
    case Category::MountMonsters:
        m_MountMonsters.clear();
        for (const auto& monster : OwnRecords<UserMountMonsterModel>(
                 db.UserMountMonsters(), userId, [](const auto& r) { return r.Status != MonsterStatus::Deleted; })) {
            const PartyUnits using_ = UnitsWhere(units, [&](const UserPartyUnitModel& unit) {
                return unit.UserMountMonsterId == monster->UserMountMonsterId;
            });
            m_MountMonsters.push_back(
                Make<ProvidableMountMonsterInfo>(Make<MountMonsterInfo>(monster, nullptr, using_, true, false)));
        }
        // Monsters with more five-star passive skills come first. The sort is stable, so equal
        // ones keep their registry order: counts of 0, 2, 1, 2 become 2, 2, 1, 0, with the two
        // monsters of count 2 in their old order.
        std::ranges::stable_sort(m_MountMonsters, std::greater{},
                                 [](const Entry& entry) { return Star5PassiveSkillCount(*entry); });
        m_SortedMountMonsters = m_MountMonsters;
        RaiseListChanged();
        SelectFirst(m_MountMonsters);
        return;
    case Category::OptionMonsters:
        m_OptionMonsters.clear();
        for (const auto& monster : OwnRecords<UserOptionMonsterModel>(
                 db.UserOptionMonsters(), userId, [](const auto& r) { return r.Status != MonsterStatus::Deleted; })) {
            const PartyUnits using_ = UnitsWhere(units, [&](const UserPartyUnitModel& unit) {
                // The left and the right place of a unit both count as use.
                return unit.LeftUserOptionMonsterId == monster->UserOptionMonsterId ||
                       unit.RightUserOptionMonsterId == monster->UserOptionMonsterId;
            });
            m_OptionMonsters.push_back(
                Make<ProvidableOptionMonsterInfo>(Make<OptionMonsterInfo>(monster, nullptr, using_, true)));
        }
        m_SortedOptionMonsters = m_OptionMonsters;
        RaiseListChanged();
        SelectFirst(m_OptionMonsters);
        return;
    case Category::Materials: {
        int32_t capacity = 0;
        // No value means that the registry has no capacity for materials; it is kept apart from a
        // capacity of 0.
        const std::optional<int32_t> materialCapacity =
            db.TryGetCapacity(GeneralItemType::Material, capacity) ? std::optional(capacity) : std::nullopt;
        m_Materials.clear();
        for (const auto& material :
             OwnRecords<UserMaterialModel>(db.UserMaterials(), userId, [](const auto& r) { return r.Count > 0; }))
            m_Materials.push_back(Make<ProvidableMaterialInfo>(material, materialCapacity));
        m_SortedMaterial = m_Materials;
        RaiseListChanged();
        m_UpgradeMaterials.clear();
        for (const auto& material : OwnRecords<UserUpgradeMaterialModel>(db.UserUpgradeMaterials(), userId,
                                                                         [](const auto& r) { return r.Count > 0; }))
            m_UpgradeMaterials.push_back(Make<ProvidableUpgradeMaterialInfo>(material));
        RaiseListChanged();
        // The order decides the preview in single mode: the tap on the first material replaces the
        // upgrade material chosen just before. With no materials at all, the upgrade material
        // stays chosen.
        SelectFirst(m_UpgradeMaterials);
        SelectFirst(m_Materials);
        return;
    }
    case Category::UtilityTickets:
        m_UtilityTickets.clear();
        for (const auto& ticket : OwnRecords<UserUtilityTicketModel>(db.UserUtilityTickets(), userId,
                                                                     [](const auto& r) { return r.Count > 0; }))
            m_UtilityTickets.push_back(Make<ProvidableUtilityTicketInfo>(ticket));
        RaiseListChanged();
        SelectFirst(m_UtilityTickets);
        return;
    case Category::LimitBreakMaterials:
        m_LimitBreakMaterials.clear();
        for (const auto& material : OwnRecords<UserLimitBreakMaterialModel>(db.UserLimitBreakMaterials(), userId,
                                                                            [](const auto& r) { return r.Count > 0; }))
            m_LimitBreakMaterials.push_back(Make<ProvidableLimitBreakMaterialInfo>(material));
        RaiseListChanged();
        SelectFirst(m_LimitBreakMaterials);
        return;
    // Dungeon tickets have no list here, so nothing is loaded and no event is raised.
    case Category::DungeonTickets:
        return;
    }
}

// Goes through TapThumbnail, so a first entry is handled just like one that the player taps. An
// empty list leaves the selection as it is and raises nothing.
void SaleItemList::SelectFirst(const std::vector<Entry>& list) {
    if (!list.empty())
        TapThumbnail(list.front());
}

// Adds an entry to the selection. A null entry or a full selection is ignored without an event. It
// does not test whether the entry is already chosen, so the caller must, or the entry would be
// listed and counted twice.
void SaleItemList::SelectProc(const Entry& entry) {
    if (!entry || SelectedCount() >= m_SelectLimitCount)
        return;
    // In single mode the chosen entry is also the one previewed, so it may be one that cannot be
    // sold; CanSellItem then refuses the sale. In multiple mode such an entry is not taken.
    const bool single = m_SelectLimitCount == 1;
    if (!single && !entry->CanSale())
        return;
    // Index 0 means chosen without a number, as in single mode. In multiple mode the numbers start
    // at 1: with two entries already chosen, the next gets 3.
    entry->Select(single ? 0 : SelectedCount() + 1);
    m_SelectedItems.push_back(entry);
    // The counters are updated before the event, so a listener that asks for warnings gets those
    // of the new selection.
    CheckAlertCount(entry, true);
    onValueChanged(Ptr<SaleItemList>(this));
    // Reaching the limit marks the entries that are left. Single mode needs no marks, because
    // another tap there replaces the choice.
    if (m_SelectLimitCount > 1 && SelectedCount() == m_SelectLimitCount)
        SetSelectLimitMarks(true);
}

void SaleItemList::UnSelectProc(const Entry& entry) {
    // Both values are read before the entry is unselected and erased, because the steps below
    // change what they are read from.
    const bool wasAtLimit = SelectedCount() >= m_SelectLimitCount;
    const int32_t removed = entry->SelectIndex;
    CheckAlertCount(entry, false);
    entry->UnSelect();
    std::erase(m_SelectedItems, entry);
    // Closes the gap in the numbering: with 1, 2 and 3 chosen, removing 2 turns 3 into 2, and the
    // next pick gets 3 again. The test for above 0 leaves the unnumbered choice of single mode
    // alone and keeps an index from going negative.
    for (const Entry& selected : m_SelectedItems)
        if (selected->SelectIndex >= removed && selected->SelectIndex > 0)
            selected->Select(selected->SelectIndex - 1);
    onValueChanged(Ptr<SaleItemList>(this));
    if (m_SelectLimitCount > 1 && wasAtLimit)
        SetSelectLimitMarks(false);
}

// With limited true, only unselected entries are marked and the selected ones are left alone; with
// false, the mark is cleared on every entry. It walks the base list, so entries hidden by a filter
// are marked too.
void SaleItemList::SetSelectLimitMarks(bool limited) {
    for (const Entry& entry : GetBaseList())
        if (!entry->IsSelect || !limited)
            entry->SetSelectLimit(limited && !entry->IsSelect);
}

// The single entrance for taps, by the player or by this class. Single mode swaps the choice, and
// multiple mode toggles the tapped entry. OnSelectItem is raised even if SelectProc refused the
// entry, so one that cannot be sold can still be previewed. A null entry clears the last tap and
// is reported as null.
void SaleItemList::TapThumbnail(const Entry& entry) {
    m_LastTapItem = entry;
    if (entry) {
        if (m_SelectLimitCount == 1) {
            // A second tap on the chosen entry changes nothing and raises no event, so single mode
            // keeps its choice.
            if (entry->IsSelect)
                return;
            if (HasSelectedItem())
                UnSelectProc(m_SelectedItems.front());
            SelectProc(entry);
        } else if (entry->IsSelect) {
            UnSelectProc(entry);
        } else {
            SelectProc(entry);
        }
    }
    OnSelectItem(entry);
}

void SaleItemList::SetMultipleSelection(bool multiple) {
    // The new limit is set first, because SelectProc below reads it to tell the two modes apart.
    m_SelectLimitCount = multiple ? MULTIPLE_SELECT_LIMIT : 1;
    ResetSelect();
    if (!multiple) {
        SetSelectLimitMarks(false);
        // Going back to single mode, the last tapped entry becomes the choice, so the preview and
        // the selection agree. Multiple mode starts with nothing chosen.
        if (m_LastTapItem)
            SelectProc(m_LastTapItem);
    }
    OnChangeSelectableCount(m_SelectLimitCount);
}

// Depends on the type given at construction, not on the category now shown.
bool SaleItemList::EnableMultipleSelect() const {
    switch (m_Type) {
    case GeneralItemType::Weapon:
    case GeneralItemType::Accessory:
    case GeneralItemType::MountMonster:
    case GeneralItemType::OptionMonster:
    case GeneralItemType::LimitBreakMaterial:
        return true;
    default:
        return false;
    }
}

void SaleItemList::ResetSelect() {
    // The loop runs over a copy, so it stays valid even if m_SelectedItems changes while an entry
    // is being unselected. The method raises no event of this class itself; callers that need one
    // raise it afterwards.
    for (const Entry& entry : std::vector(m_SelectedItems))
        entry->UnSelect();
    ResetAlertCount();
    m_SelectedItems.clear();
}

void SaleItemList::ReloadSelect() {
    for (const Entry& entry : std::vector(m_SelectedItems))
        entry->ReloadSelect();
}

// Unlike a tap, this does not toggle, so the entries must not be chosen yet. Those beyond the
// limit are dropped, and so are unsellable ones in multiple mode.
void SaleItemList::AddSaleItems(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries)
        SelectProc(entry);
}

void SaleItemList::ResetAlertCount() {
    m_CountAssigned = m_CountLevelOver1 = m_CountLimitBreaked = m_CountRarityOver3 = 0;
    m_CountGradeOver1 = m_CountTrained = m_CountHasNickname = 0;
}

// Adds the whole selection to the counters without clearing them, so a recount needs
// ResetAlertCount first.
void SaleItemList::CheckAlertSelect() {
    for (const Entry& entry : m_SelectedItems)
        CheckAlertCount(entry, true);
}

// Each counter holds how many chosen entries have a property, so a warning lasts until the last
// such entry is removed: two assigned weapons give 2, and removing one leaves 1. An entry's
// properties must not change while it is chosen, or the amount taken off differs from the amount
// added.
void SaleItemList::CheckAlertCount(const Entry& entry, bool added) {
    if (!entry)
        return;
    const int32_t step = added ? 1 : -1;
    const auto count = [step](int32_t& counter, bool flag) {
        if (flag)
            counter += step;
    };
    count(m_CountAssigned, entry->IsAssigned());
    count(m_CountLevelOver1, entry->IsLevelOver1());
    count(m_CountLimitBreaked, entry->IsLimitBreaked());
    count(m_CountRarityOver3, entry->IsRarityOver3());
    count(m_CountGradeOver1, entry->IsGradeOver1());
    count(m_CountTrained, entry->IsTrained());
    count(m_CountHasNickname, entry->HasNickname());
}

std::vector<Entry> SaleItemList::GetList() const {
    return CategoryList(/*sorted=*/true);
}

std::vector<Entry> SaleItemList::GetBaseList() const {
    return CategoryList(/*sorted=*/false);
}

// Returns a copy, so changing the result does not touch the lists here. Characters, utility
// tickets and limit-break materials have one list each, and sorted makes no difference for them.
std::vector<Entry> SaleItemList::CategoryList(bool sorted) const {
    switch (m_ItemCategory) {
    case Category::MountMonsters:
        return sorted ? m_SortedMountMonsters : m_MountMonsters;
    case Category::OptionMonsters:
        return sorted ? m_SortedOptionMonsters : m_OptionMonsters;
    case Category::Weapons:
        return sorted ? m_SortedWeapons : m_Weapons;
    case Category::Accessories:
        return sorted ? m_SortedAccessories : m_Accessories;
    case Category::Materials: {
        // Upgrade materials are never sorted or filtered; they follow the materials in both forms.
        std::vector<Entry> list = sorted ? m_SortedMaterial : m_Materials;
        list.insert(list.end(), m_UpgradeMaterials.begin(), m_UpgradeMaterials.end());
        return list;
    }
    case Category::Characters:
        return m_Characters;
    case Category::UtilityTickets:
        return m_UtilityTickets;
    case Category::LimitBreakMaterials:
        return m_LimitBreakMaterials;
    case Category::DungeonTickets:
        return {};
    }
    return {};
}

// Follows the category now shown, unlike the possession counts, which follow m_Type. No value
// means that the category has no capacity or the registry does not know it.
std::optional<int32_t> SaleItemList::GetCapacity() const {
    std::optional<GeneralItemType> type;
    switch (m_ItemCategory) {
    case Category::MountMonsters:
        type = GeneralItemType::MountMonster;
        break;
    case Category::OptionMonsters:
        type = GeneralItemType::OptionMonster;
        break;
    case Category::Weapons:
        type = GeneralItemType::Weapon;
        break;
    case Category::Accessories:
        type = GeneralItemType::Accessory;
        break;
    case Category::Materials:
        type = GeneralItemType::Material;
        break;
    case Category::UtilityTickets:
        type = GeneralItemType::UtilityTicket;
        break;
    default:
        return std::nullopt;
    }
    int32_t capacity = 0;
    return Database::I().TryGetCapacity(*type, capacity) ? std::optional(capacity) : std::nullopt;
}

std::optional<int32_t> SaleItemList::GetMaxPossessionCount() const {
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = user ? user->Attribute() : nullptr;
    switch (m_Type) {
    case GeneralItemType::Weapon:
        return attribute ? std::optional(attribute->MaxWeaponNum) : std::nullopt;
    case GeneralItemType::Accessory:
        return attribute ? std::optional(attribute->MaxAccessoryNum) : std::nullopt;
    case GeneralItemType::MountMonster:
        return attribute ? std::optional(attribute->MaxMountMonsterNum) : std::nullopt;
    case GeneralItemType::OptionMonster:
        return attribute ? std::optional(attribute->MaxOptionMonsterNum) : std::nullopt;
    // Characters have no maximum of their own here, so the held count stands in for it, and the
    // two numbers are equal, such as 12 of 12.
    case GeneralItemType::PlayableCharacter:
        return GetCurrentPossessionCount();
    default:
        return std::nullopt;
    }
}

// The registry also holds the records of other players, a friend's whose profile was opened for one: only the current
// user's count against the bag.
int32_t SaleItemList::GetCurrentPossessionCount() const {
    const std::string userId = CurrentUserId();
    const Database& db = Database::I();
    // Counts registry records directly instead of listed entries. A record without a master is
    // therefore counted, although LoadList leaves it out.
    const auto own = [&](const auto& table, auto keep) {
        return static_cast<int32_t>(
            table.FindAll([&](const auto& record) { return record->UserId == userId && keep(*record); }).size());
    };
    switch (m_Type) {
    case GeneralItemType::Weapon:
        return own(db.UserWeapons(), [](const auto& r) { return r.Status == EquipmentStatus::Active; });
    case GeneralItemType::Accessory:
        return own(db.UserAccessories(), [](const auto& r) { return r.Status == EquipmentStatus::Active; });
    case GeneralItemType::MountMonster:
        return own(db.UserMountMonsters(), [](const auto& r) { return r.Status == MonsterStatus::Normal; });
    case GeneralItemType::OptionMonster:
        return own(db.UserOptionMonsters(), [](const auto& r) { return r.Status == MonsterStatus::Normal; });
    case GeneralItemType::PlayableCharacter:
        return own(db.UserCharacters(), [](const auto& r) { return r.Status == UserCharaStatus::Playable; });
    default:
        return 0;
    }
}

// Finds the trade rate that yields the given ticket, then adds up the chosen character materials
// of that rate's rarity, whole stacks at a time. If the rate gives 2 tickets and stacks of 3 and 5
// match, the result is 3 * 2 + 5 * 2 = 16.
int32_t SaleItemList::GetEarnTradeTicketCount(int32_t tradeTicketId) const {
    const auto& rates = Database::I().LimitBreakMaterialTradeRates();
    const auto rate =
        std::ranges::find_if(rates, [tradeTicketId](const Ptr<LimitBreakMaterialTradeRateInfoModel>& row) {
            return row && row->Item && row->Item->Type == GeneralItemType::TradeTicket &&
                   row->Item->Id == tradeTicketId;
        });
    // Without a rate the ticket cannot be earned, so the answer is 0, and the log tells this apart
    // from a selection that merely earns nothing.
    if (rate == rates.end()) {
        VELK_LOG_WARNING(VelkLog::UI(), "No trade rate gives the trade ticket {0}", tradeTicketId);
        return 0;
    }
    int32_t tickets = 0;
    for (const Entry& entry : m_SelectedItems) {
        const auto* material = dynamic_cast<const ProvidableLimitBreakMaterialInfo*>(entry.Get());
        const Ptr<LimitBreakMaterialModel> master =
            material ? material->UserLimitBreakMaterial()->LimitBreakMaterial() : nullptr;
        // Materials of another type or rarity add nothing to this ticket; the caller asks once for
        // each ticket id.
        if (master && master->Type == LimitBreakMaterialType::Character && master->Rarity == (*rate)->Rarity)
            tickets += material->Count() * static_cast<int32_t>((*rate)->Item->Count);
    }
    return tickets;
}

std::string SaleItemList::GetSelectTypeString() const {
    switch (m_ItemCategory) {
    case Category::Characters:
        return TextHolder::CommonTxt(TextIdCommon::Character);
    case Category::MountMonsters:
        return TextHolder::CommonTxt(TextIdCommon::Buddy);
    case Category::OptionMonsters:
        return TextHolder::CommonTxt(TextIdCommon::Minion);
    case Category::Weapons:
        return TextHolder::CommonTxt(TextIdCommon::Weapon);
    case Category::Accessories:
        return TextHolder::CommonTxt(TextIdCommon::Accessories);
    default:
        return TextHolder::CommonTxt(TextIdCommon::Item);
    }
}

// Gives one message for each condition that at least one chosen entry meets, in the order of the
// warn calls. A selection with a nicknamed and an assigned mount monster gives two messages, the
// nickname first. The text names the category, not the entries. Categories without a case give an
// empty list.
std::vector<std::string> SaleItemList::GetSaleAlertMessages() const {
    std::vector<std::string> messages;
    const std::string word = GetSelectTypeString();
    const auto warn = [&](bool condition, TextIdSystem id) {
        if (condition)
            messages.push_back(Formatted(id, word));
    };
    switch (m_ItemCategory) {
    case Category::MountMonsters:
        warn(m_CountHasNickname > 0, TextIdSystem::SelectMouMon1);
        warn(m_CountAssigned > 0, TextIdSystem::SelectMouMon2);
        warn(m_CountTrained > 0, TextIdSystem::SelectMouMon3);
        warn(m_CountGradeOver1 > 0, TextIdSystem::SelectMouMon4);
        break;
    case Category::OptionMonsters:
        warn(m_CountAssigned > 0, TextIdSystem::SelectMiniMon1);
        warn(m_CountLimitBreaked > 0, TextIdSystem::SelectMiniMon2);
        break;
    case Category::Weapons:
    case Category::Accessories:
        warn(m_CountAssigned > 0, TextIdSystem::SelectItems1);
        warn(m_CountRarityOver3 > 0, TextIdSystem::SelectItems2);
        break;
    case Category::Materials:
        warn(m_CountRarityOver3 > 0, TextIdSystem::SelectMaterials1);
        break;
    default:
        break;
    }
    return messages;
}

// Gives at most one message, about the first chosen entry by name. The counters cover the whole
// selection, so they describe this entry only when it is the sole one chosen.
std::optional<std::string> SaleItemList::GetSingleSaleAlertMessage() const {
    if (m_SelectedItems.empty())
        return std::nullopt;
    const Entry& first = m_SelectedItems.front();
    std::optional<TextIdSystem> id;
    switch (m_ItemCategory) {
    case Category::Weapons:
    case Category::Accessories:
        // The order of the tests is the priority: an assigned weapon of high rarity gets only the
        // party warning.
        if (m_CountAssigned > 0)
            id = TextIdSystem::SellPartyItems;
        else if (m_CountRarityOver3 > 0)
            id = TextIdSystem::SaleAlertRarityOver3;
        break;
    case Category::MountMonsters:
        if (m_CountHasNickname > 0)
            id = TextIdSystem::SaleAlertNickname;
        else if (m_CountAssigned > 0)
            id = TextIdSystem::SellPartyItems2;
        else if (m_CountTrained > 0)
            id = TextIdSystem::SaleAlertTrained;
        else if (m_CountGradeOver1 > 0)
            id = TextIdSystem::SaleAlertGradeOver1;
        break;
    case Category::OptionMonsters:
        if (m_CountAssigned > 0)
            id = TextIdSystem::SellPartyItems2;
        else if (m_CountLimitBreaked > 0)
            id = TextIdSystem::SaleAlertLevelOver1;
        break;
    default:
        break;
    }
    if (!id)
        return std::nullopt;
    const auto* monster = dynamic_cast<const ProvidableMountMonsterInfo*>(first.Get());
    // This text takes the grade as a second argument, so it cannot go through Formatted, which
    // passes only the name.
    if (*id == TextIdSystem::SaleAlertGradeOver1 && monster)
        return Format(TextHolder::SystemTxt(*id), first->Name(), monster->Grade());
    return Formatted(*id, first->Name());
}

// Null until UpdateCollection has been given a director.
const SortStrategyBase* SaleItemList::CurrentSortStrategy() const {
    return m_SortDirector ? m_SortDirector->GetMainSortStrategyDescription() : nullptr;
}

// Points at the member itself, so that UpdateCollection can replace the list in place. Null means
// that the category cannot be sorted.
std::vector<Entry>* SaleItemList::SortedListOfCategory() {
    switch (m_ItemCategory) {
    case Category::MountMonsters:
        return &m_SortedMountMonsters;
    case Category::OptionMonsters:
        return &m_SortedOptionMonsters;
    case Category::Weapons:
        return &m_SortedWeapons;
    case Category::Accessories:
        return &m_SortedAccessories;
    case Category::Materials:
        return &m_SortedMaterial;
    default:
        return nullptr;
    }
}

// The unsorted input for the same categories that SortedListOfCategory knows. Unlike GetBaseList,
// it leaves out the upgrade materials, which must not end up in m_SortedMaterial, because
// CategoryList appends them itself.
std::vector<Entry> SaleItemList::BaseCollection() const {
    switch (m_ItemCategory) {
    case Category::MountMonsters:
        return m_MountMonsters;
    case Category::OptionMonsters:
        return m_OptionMonsters;
    case Category::Weapons:
        return m_Weapons;
    case Category::Accessories:
        return m_Accessories;
    case Category::Materials:
        return m_Materials;
    default:
        return {};
    }
}

// Takes over a sorted or filtered list and rebuilds the selection from it. Chosen entries that the
// new list lacks lose their selection. For a category without a sorted list only the director is
// kept, and no event is raised.
void SaleItemList::UpdateCollection(std::vector<Entry> newCollection, const Ptr<SortFilterDirector>& director) {
    m_SortDirector = director;
    std::vector<Entry>* sorted = SortedListOfCategory();
    if (!sorted)
        return;
    *sorted = std::move(newCollection);
    // The chosen entries are collected before ResetSelect, which unselects them all.
    std::vector<Entry> reselected;
    for (const Entry& entry : *sorted)
        if (entry->IsSelect)
            reselected.push_back(entry);
    ResetSelect();
    // Tapping again in the new order renumbers the choice: if A was 1 and B was 2, and B now
    // stands before A, B becomes 1 and A becomes 2. Since every entry was unselected above, no tap
    // here toggles one off.
    for (const Entry& entry : reselected)
        TapThumbnail(entry);
    if (reselected.empty()) {
        // Single mode keeps something in preview by taking the first entry. Otherwise listeners
        // are told with null that no entry is current.
        if (m_SelectLimitCount == 1 && !sorted->empty())
            TapThumbnail(sorted->front());
        else
            OnSelectItem(nullptr);
    }
    // ResetSelect leaves the limit marks alone, so they are set again here: a filter may have
    // taken chosen entries away and brought the selection below the limit.
    SetSelectLimitMarks(m_SelectLimitCount > 1 && SelectedCount() >= m_SelectLimitCount);
    RaiseListChanged();
    OnSortCollection();
}

} // namespace Velk
