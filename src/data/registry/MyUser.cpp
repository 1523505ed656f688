/*
 * Answers questions about one user by looking up m_UserId in the Database tables. Results are not
 * cached here, so each call reflects the tables as they are at that moment. The party methods all
 * start from Parties, which is empty while the user's attribute record is missing; this is what
 * lets the others read Attribute() once they have a party. CheckItemCapacitiesOver compares what
 * the user owns with the limits from the boot data.
 */
#include "data/registry/MyUser.h"

#include "data/account/AccountRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/registry/ServerClock.h"
#include "data/shops/GachaRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "text/TextHolder.h"

namespace Velk {

namespace {

// How many items of a kind the user has, and the text that names the kind in the message.
struct Holding {
    std::ptrdiff_t count;
    TextIdCommon label;
};

// Both the owner and the status must match, so items of other users or in any other state take no
// room.
template <class T, class Status>
std::ptrdiff_t CountOwned(const ModelTable<T>& table, const std::string& userId, Status inUse) {
    return std::ranges::count_if(
        table, [&](const Ptr<T>& owned) { return owned->UserId == userId && owned->Status == inUse; });
}

/// Nothing for a kind that takes no room in the bag.
std::optional<Holding> HoldingOf(GeneralItemType type, const std::string& userId) {
    const Database& database = Database::I();
    switch (type) {
    case GeneralItemType::Weapon:
        return Holding{CountOwned(database.UserWeapons(), userId, EquipmentStatus::Active), TextIdCommon::Weapon};
    case GeneralItemType::Accessory:
        return Holding{CountOwned(database.UserAccessories(), userId, EquipmentStatus::Active),
                       TextIdCommon::Accessories};
    case GeneralItemType::MountMonster:
        return Holding{CountOwned(database.UserMountMonsters(), userId, MonsterStatus::Normal), TextIdCommon::Buddy};
    case GeneralItemType::OptionMonster:
        return Holding{CountOwned(database.UserOptionMonsters(), userId, MonsterStatus::Normal), TextIdCommon::Minion};
    // CheckItemCapacitiesOver skips such a kind, whatever limit the server sets for it.
    default:
        return std::nullopt;
    }
}

} // namespace

// Null while no record is stored under the user's id, as with the five lookups that follow.
Ptr<UserAttributeModel> MyUser::Attribute() const {
    return Database::I().UserAttributes().FindByKey(m_UserId);
}

Ptr<CurrentGoldModel> MyUser::CurrentGold() const {
    return Database::I().CurrentGolds().FindByKey(m_UserId);
}

Ptr<UserCurrentQuestModel> MyUser::CurrentQuest() const {
    return Database::I().UserCurrentQuests().FindByKey(m_UserId);
}

Ptr<UserSettingModel> MyUser::Setting() const {
    return Database::I().UserSettings().FindByKey(m_UserId);
}

Ptr<UserSnsInfoModel> MyUser::SnsInfo() const {
    return Database::I().UserSnsInfos().FindByKey(m_UserId);
}

Ptr<UserTermsOfServiceModel> MyUser::TermsOfService() const {
    return Database::I().UserTermsOfServices().FindByKey(m_UserId);
}

std::vector<Ptr<UserPartyModel>> MyUser::Parties() const {
    if (!Attribute()) {
        return {};
    }
    return FindAllBy(Database::I().UserParties(), &UserPartyModel::UserId, m_UserId);
}

// Looks for the party whose No field equals the current number. If there is none, it logs a
// warning and falls back to the first party, so null means that there are no parties at all.
Ptr<UserPartyModel> MyUser::GetCurrentParty() const {
    const auto parties = Parties();
    if (parties.empty()) {
        return nullptr;
    }
    const int32_t no = Attribute()->CurrentPartyNo;
    if (const auto party = FindBy(parties, &UserPartyModel::No, no)) {
        return party;
    }
    EngineLog::Warning(Format("[{0}] Invalid Party No {1}", "MyUser", no));
    return parties.front();
}

// Gives the stored number without checking that such a party exists: with parties 1 to 5 and a
// stored 9 it returns 9, while GetCurrentParty returns the first party.
int32_t MyUser::GetCurrentPartyNo() const {
    return Parties().empty() ? -1 : Attribute()->CurrentPartyNo;
}

// Here `no` is a position counted from 1, not the No field: 2 gives the second party found. With
// five parties, 0 and 6 both fall back to the first.
Ptr<UserPartyModel> MyUser::GetPartyByNo(int32_t no) const {
    const auto parties = Parties();
    if (parties.empty()) {
        return nullptr;
    }
    return no >= 1 && no <= std::ssize(parties) ? parties[no - 1] : parties.front();
}

int32_t MyUser::GetGachaTicketCount(int32_t gachaTicketId) const {
    if (gachaTicketId == 0) {
        return 0;
    }
    const DateTime now = ServerClock::Now();
    int32_t count = 0;
    for (const auto& tickets : Database::I().UserGachaTickets()) {
        // A user can have several stocks of one ticket with different expiry times, so the live
        // ones are added up: 3 valid and 2 expired tickets count as 3. A stock that expires
        // exactly now no longer counts.
        if (tickets->UserId == m_UserId && tickets->GachaTicketId == gachaTicketId && tickets->ExpireAt > now) {
            count += tickets->Count;
        }
    }
    return count;
}

int32_t MyUser::GetTradeTicketCount(int32_t tradeTicketId) const {
    // Takes the count of the first stock with this id; unlike gacha tickets, there is no summing
    // and no expiry.
    const auto stock = FindBy(Database::I().UserTradeTickets(), &UserTradeTicketModel::TradeTicketId, tradeTicketId);
    return stock ? stock->Count : 0;
}

MyUser::CapacitiesOver MyUser::CheckItemCapacitiesOver() const {
    CapacitiesOver over;
    std::vector<std::string> labels;
    for (const auto& capacity : Database::I().ItemCapacityModels()) {
        // A full bag is not over its limit: with a Max of 100, 100 items pass and 101 are
        // reported.
        if (const auto holding = HoldingOf(capacity->Type, m_UserId); holding && holding->count > capacity->Max) {
            over.types.push_back(capacity->Type);
            labels.push_back(TextHolder::CommonTxt(holding->label));
        }
    }
    // With nothing over its limit, the list of types stays empty and no message is built.
    if (!labels.empty()) {
        over.message = Format(TextHolder::SystemTxt(TextIdSystem::ItemMax2), Strings::Join(labels, "、"));
    }
    return over;
}

} // namespace Velk
