#pragma once

#include "data/RecordsFwd.h"
#include "data/items/ItemEnums.h"
#include "data/record/WireTypes.h"

namespace Velk {

class User : public Object {};

/// The current user's records, picked from a registry that also holds other players'. It keeps nothing but the id:
/// every answer is looked up afresh, and is null before login.
class MyUser : public User {
public:
    /// The kinds of item of which the user holds more than the bag takes, and a message that names them.
    struct CapacitiesOver {
        std::vector<GeneralItemType> types;
        std::string message;
    };

    const WireString& UserId() const { return m_UserId; }
    void SetUserId(WireString userId) { m_UserId = std::move(userId); }

    Ptr<UserAttributeModel> Attribute() const;
    Ptr<CurrentGoldModel> CurrentGold() const;
    Ptr<UserCurrentQuestModel> CurrentQuest() const;
    Ptr<UserSettingModel> Setting() const;
    Ptr<UserSnsInfoModel> SnsInfo() const;
    Ptr<UserTermsOfServiceModel> TermsOfService() const;

    /// The first party, with a warning, when the current number names none.
    Ptr<UserPartyModel> GetCurrentParty() const;
    /// -1 while the user has no parties.
    int32_t GetCurrentPartyNo() const;
    /// By position, counting from 1; the first party for any other number.
    Ptr<UserPartyModel> GetPartyByNo(int32_t no) const;

    /// Those that have not expired by the server's clock.
    int32_t GetGachaTicketCount(int32_t gachaTicketId) const;
    int32_t GetTradeTicketCount(int32_t tradeTicketId) const;
    CapacitiesOver CheckItemCapacitiesOver() const;

private:
    /// None before the user's attribute has arrived.
    std::vector<Ptr<UserPartyModel>> Parties() const;

    WireString m_UserId;
};

} // namespace Velk
