#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "engine/core/time/DateTime.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct UserGachaTicketModel;

/// One ability-change ticket: its thumbnail and when it expires.
class AbilityGachaTicketFrameViewModel final : public VelkViewModel {
public:
    AbilityGachaTicketFrameViewModel();

    void Setup(const Ptr<UserGachaTicketModel>& ticket);

    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    std::string ExpireAt() const { return m_ExpireAt.Get(); }
    DateTime RemainTime() const { return m_RemainTime.Get(); }

private:
    VELK_REFLECT(AbilityGachaTicketFrameViewModel);

    Property<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_ExpireAt{this, "ExpireAt"};
    Property<DateTime> m_RemainTime{this, "RemainTime"};
};

/// The player's ability-change tickets, a frame for each single ticket, the soonest to expire first.
class AbilityGachaTicketListViewModel final : public VelkViewModel {
public:
    /// The records' counts are as they were when it returns.
    void Setup(const std::vector<Ptr<UserGachaTicketModel>>& tickets);

    int32_t TicketCount() const { return m_TicketCount.Get(); }
    const DisposableCollection<AbilityGachaTicketFrameViewModel>& Tickets() const { return m_Tickets; }

private:
    VELK_REFLECT(AbilityGachaTicketListViewModel);

    Property<int32_t> m_TicketCount{this, "TicketCount"};
    DisposableCollection<AbilityGachaTicketFrameViewModel> m_Tickets{this, "Tickets"};
};

} // namespace Velk
