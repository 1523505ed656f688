/*
 * Expands ticket records, each holding a count and an expiry, into one frame per single ticket.
 * The list sorts its own copy of the vector by expiry, then lends each record to its frames with
 * the count set to 1. Two records with counts 3 and 2 give a total of 5 and five frames.
 */
#include "outgame/units/abilitychange/AbilityGachaTicketListViewModel.h"

#include "data/items/GeneralItemModel.h"
#include "data/shops/GachaRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* ADDITIONAL_TEXT = "-";

} // namespace

VELK_REGISTER(AbilityGachaTicketFrameViewModel) {}
VELK_REGISTER(AbilityGachaTicketListViewModel) {}

AbilityGachaTicketFrameViewModel::AbilityGachaTicketFrameViewModel() {
    m_Thumbnail.Set(Make<ThumbnailViewModel>());
}

void AbilityGachaTicketFrameViewModel::Setup(const Ptr<UserGachaTicketModel>& ticket) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    // Takes the count from the record at this moment, which is why the list changes it before
    // calling.
    thumbnail->Setup(GeneralItemModel::CreateWithModel(ticket->GachaTicket(), ticket->Count));
    thumbnail->SetAdditonalText(ADDITIONAL_TEXT, false, true);
    m_Thumbnail.Set(thumbnail);
    m_ExpireAt.Set(ticket->ExpireAt.ToString(TextHolder::CommonTxt(TextIdCommon::DateTimeFormat)));
    m_RemainTime.Set(ticket->ExpireAt);
}

void AbilityGachaTicketListViewModel::Setup(const std::vector<Ptr<UserGachaTicketModel>>& tickets) {
    int32_t total = 0;
    for (const Ptr<UserGachaTicketModel>& ticket : tickets)
        total += ticket->Count;
    m_TicketCount.Set(total);
    std::vector<Ptr<UserGachaTicketModel>> byExpiry = tickets;
    // Stable, so tickets with the same expiry keep the order they were passed in.
    std::ranges::stable_sort(byExpiry, {}, [](const Ptr<UserGachaTicketModel>& ticket) { return ticket->ExpireAt; });
    m_Tickets.Clear();
    for (const Ptr<UserGachaTicketModel>& ticket : byExpiry) {
        const int32_t count = ticket->Count;
        // Each frame shows one ticket.
        ticket->Count = 1;
        for (int32_t index = 0; index < count; ++index) {
            const auto frame = Make<AbilityGachaTicketFrameViewModel>();
            frame->Setup(ticket);
            m_Tickets.Add(frame);
        }
        // The vector copy shares the records with the caller, so the real count must be put back.
        // A record with count 0 adds no frame.
        ticket->Count = count;
    }
}

} // namespace Velk
