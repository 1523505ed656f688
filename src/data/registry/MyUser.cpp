#include "data/registry/MyUser.h"

#include "data/account/AccountRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/items/TicketRecords.h"
#include "data/party/UserPartyModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "engine/core/Log.h"
#include "engine/core/Pending.h"
#include "engine/core/format/Format.h"

namespace Velk {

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

int32_t MyUser::GetCurrentPartyNo() const {
    return Parties().empty() ? -1 : Attribute()->CurrentPartyNo;
}

Ptr<UserPartyModel> MyUser::GetPartyByNo(int32_t no) const {
    const auto parties = Parties();
    if (parties.empty()) {
        return nullptr;
    }
    return no >= 1 && no <= std::ssize(parties) ? parties[no - 1] : parties.front();
}

int32_t MyUser::GetGachaTicketCount(int32_t) const {
    VELK_PENDING("MyUser::GetGachaTicketCount");
    return 0;
}

int32_t MyUser::GetTradeTicketCount(int32_t tradeTicketId) const {
    const auto stock = FindBy(Database::I().UserTradeTickets(), &UserTradeTicketModel::TradeTicketId, tradeTicketId);
    return stock ? stock->Count : 0;
}

MyUser::CapacitiesOver MyUser::CheckItemCapacitiesOver() const {
    VELK_PENDING("MyUser::CheckItemCapacitiesOver");
    return {};
}

} // namespace Velk
