/*
 * Decides on the client whether rewards can be received and words the reason when they cannot.
 * Check looks at the expiry first and then at the storage, comparing the player's own records with
 * the limits in the user attribute. The results are kept twice: per entry, which CanReceive and
 * GetItems read, and as a list of statuses, which GetErrorText explains. After a server answer the
 * two are updated separately, by SetReceived and SetStatus.
 */
#include "outgame/presents/ReceiveCheck.h"

#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "net/session/ServerTime.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

#include <algorithm>

namespace Velk {
namespace {

// The server's clock decides on expiry; DateTime::Now() is used only while there is no server
// time.
DateTime ServerNow() {
    return GameManager::IsValid() && GameManager::I()->GetServerTime() ? GameManager::I()->GetServerTime()->Get()
                                                                       : DateTime::Now();
}

/// The player's own records of a table that count, leaving out those of other players that a profile brought in.
template <class TTable, class TCounts>
int32_t CountOf(const TTable& table, const std::string& userId, TCounts counts) {
    // Empty slots of the table are skipped, and the caller's condition is asked only about records
    // of this user.
    return static_cast<int32_t>(std::ranges::count_if(
        table, [&](const auto& each) { return each && std::string(each->UserId) == userId && counts(each); }));
}

/// How many of the item's kind the player holds and may hold; none for a kind without a limit.
std::optional<std::pair<int32_t, int32_t>> Storage(GeneralItemType type, const std::string& userId,
                                                   const UserAttributeModel& attribute) {
    const Database& db = Database::I();
    switch (type) {
    // Equipment takes up room only while it is Active, whereas a monster takes up room in any
    // status but Deleted.
    case GeneralItemType::Weapon:
        return std::pair{
            CountOf(db.UserWeapons(), userId, [](const auto& each) { return each->Status == EquipmentStatus::Active; }),
            attribute.MaxWeaponNum};
    case GeneralItemType::Accessory:
        return std::pair{CountOf(db.UserAccessories(), userId,
                                 [](const auto& each) { return each->Status == EquipmentStatus::Active; }),
                         attribute.MaxAccessoryNum};
    case GeneralItemType::MountMonster:
        return std::pair{CountOf(db.UserMountMonsters(), userId,
                                 [](const auto& each) { return each->Status != MonsterStatus::Deleted; }),
                         attribute.MaxMountMonsterNum};
    case GeneralItemType::OptionMonster:
        return std::pair{CountOf(db.UserOptionMonsters(), userId,
                                 [](const auto& each) { return each->Status != MonsterStatus::Deleted; }),
                         attribute.MaxOptionMonsterNum};
    // No value means no limit, which CheckPossess treats as room for any count.
    default:
        return std::nullopt;
    }
}

} // namespace

// The data must not be null, as its status is read at once.
ReceiveCheck::ReceiveCheck(const Ptr<Data>& data) : m_Data{data}, m_ReceiveStatuses{data->Status} {}

// Collects each status once, in the order of first appearance: Received, Limited, Received becomes
// Received, Limited. The loop reads m_Data because the parameter has been moved from.
ReceiveCheck::ReceiveCheck(std::vector<Ptr<Data>> data) : m_Data(std::move(data)) {
    for (const Ptr<Data>& each : m_Data) {
        if (std::ranges::find(m_ReceiveStatuses, each->Status) == m_ReceiveStatuses.end())
            m_ReceiveStatuses.push_back(each->Status);
    }
}

ReceiveStatus ReceiveCheck::Check(const GeneralItemModel& item, std::optional<DateTime> expiry) {
    // Expiry wins over a full storage. The comparison is strict, so a reward whose expiry equals
    // the current time still goes on to the storage check.
    if (expiry && *expiry < ServerNow())
        return ReceiveStatus::Expired;
    return CheckPossess(item);
}

ReceiveStatus ReceiveCheck::CheckPossess(const GeneralItemModel& item) {
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = user ? user->Attribute() : nullptr;
    // Without the player's data nothing can be compared, so the reward passes here and the
    // server's answer decides.
    if (!attribute)
        return ReceiveStatus::Received;
    const auto storage = Storage(item.Type, std::string(user->UserId()), *attribute);
    // With 98 held and a limit of 100, a count of 2 passes because 100 < 100 is false, while a
    // count of 3 gives 100 < 101 and is Limited. Only this one item is weighed against what is
    // held now; other rewards of a batch are not added in.
    if (storage && storage->second < storage->first + item.Count)
        return ReceiveStatus::Limited;
    return ReceiveStatus::Received;
}

// Goes by the entries, not by the statuses behind the error text, and is false when there are no
// entries.
bool ReceiveCheck::CanReceive() const {
    return std::ranges::any_of(m_Data, [](const Ptr<Data>& each) { return each->Status == ReceiveStatus::Received; });
}

// The order of the input does not matter: Limited before Expired still puts the expiry's text
// first. The line break is added only when both apply.
std::string ReceiveCheck::GetErrorText(const std::vector<ReceiveStatus>& statuses) {
    std::string text;
    if (std::ranges::find(statuses, ReceiveStatus::Expired) != statuses.end())
        text += TextHolder::ErrorTxt(TextIdError::ReceiveFailedExpired);
    if (std::ranges::find(statuses, ReceiveStatus::Limited) != statuses.end()) {
        if (!text.empty())
            text += "\n";
        text += TextHolder::ErrorTxt(TextIdError::ReceiveFailedPossessionLimitOver);
    }
    return text;
}

// Keeps the order of the entries, and the items are shared with them rather than cloned.
std::vector<Ptr<GeneralItemModel>> ReceiveCheck::GetItems(ReceiveStatus status) const {
    std::vector<Ptr<GeneralItemModel>> items;
    for (const Ptr<Data>& each : m_Data) {
        if (each->Status == status)
            items.push_back(each->Item);
    }
    return items;
}

// Changes only the entries. The error text goes on explaining the earlier statuses until SetStatus
// is called, so a batch answer needs both calls.
void ReceiveCheck::SetReceived(const std::vector<std::string>& receivedIds) {
    for (const Ptr<Data>& each : m_Data)
        each->Status = std::ranges::find(receivedIds, each->Id) != receivedIds.end() ? ReceiveStatus::Received
                                                                                     : ReceiveStatus::Expired;
}

void ReceiveCheck::SetStatus(const std::vector<ReceiveStatus>& statuses) {
    m_ReceiveStatuses = statuses;
}

// Changes the first entry with this id and ignores an unknown one. The error text is not affected.
void ReceiveCheck::UpdateStatus(const std::string& id, ReceiveStatus status) {
    const auto found = std::ranges::find(m_Data, id, [](const Ptr<Data>& each) { return each->Id; });
    if (found != m_Data.end())
        (*found)->Status = status;
}

} // namespace Velk
