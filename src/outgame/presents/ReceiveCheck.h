#pragma once

#include "data/RecordsFwd.h"
#include "net/endpoints/items/PresentApis.h"

namespace Velk {

/// Whether rewards can be received before they are asked for: each against its expiry and the player's storage, with
/// the text that explains what cannot be. After a batch request it takes in what the server answered.
class ReceiveCheck final : public Object {
public:
    class Data final : public Object {
    public:
        Data(std::string id, ReceiveStatus status, Ptr<GeneralItemModel> item)
            : Id(std::move(id)), Status(status), Item(std::move(item)) {}

        /// The present's id, or the mission's in decimal.
        std::string Id;
        ReceiveStatus Status;
        Ptr<GeneralItemModel> Item;
    };

    explicit ReceiveCheck(const Ptr<Data>& data);
    explicit ReceiveCheck(std::vector<Ptr<Data>> data);

    /// Expired once the expiry has passed on the server's clock, otherwise as the storage takes it.
    static ReceiveStatus Check(const GeneralItemModel& item, std::optional<DateTime> expiry);
    /// Limited when the storage of the item's kind would hold more than its limit; a reward that fills it exactly is
    /// still received.
    static ReceiveStatus CheckPossess(const GeneralItemModel& item);

    /// At least one reward can be received.
    bool CanReceive() const;
    std::string GetErrorText() const { return GetErrorText(m_ReceiveStatuses); }
    /// The expiry's text, then on a line of its own the storage limit's; empty when neither applies.
    static std::string GetErrorText(const std::vector<ReceiveStatus>& statuses);
    std::vector<Ptr<GeneralItemModel>> GetItems(ReceiveStatus status) const;
    const std::vector<Ptr<Data>>& Entries() const { return m_Data; }
    /// Received for the ids named, expired for every other, whatever they were.
    void SetReceived(const std::vector<std::string>& receivedIds);
    /// The statuses that the error text explains from now on, as the server gave them.
    void SetStatus(const std::vector<ReceiveStatus>& statuses);
    void UpdateStatus(const std::string& id, ReceiveStatus status);

private:
    std::vector<Ptr<Data>> m_Data;
    std::vector<ReceiveStatus> m_ReceiveStatuses;
};

} // namespace Velk
