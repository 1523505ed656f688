/*
 * Holds what the revive dialog displays as named properties and passes its two clicks on to the
 * dialog's owner. Values come in through Setup and reach the layout by property name; clicks come
 * back by event name, through the Click methods, to the public actions. Neither click checks the
 * tickets or closes anything, so that is left to the handlers.
 */
#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class DungeonReviveInfo;

/// The revive dialog after a wipe-out: the tickets held and needed, the revives left, and the two choices.
class QuestContinueViewModel final : public VelkViewModel {
public:
    void Setup(const DungeonReviveInfo& reviveInfo);
    void ClickUseReviveTicket() { OnClickUseReviveTicket(); }
    void ClickRetire() { OnClickRetire(); }

    /// "---" when no revive is left, else the tickets needed.
    static std::string ReviveTicketRequireText(const DungeonReviveInfo& reviveInfo);

    Action<> OnClickUseReviveTicket;
    Action<> OnClickRetire;

    bool IsReviveUnlimited() const { return m_IsReviveUnlimited.Get(); }
    int32_t ReviveTicketCurrent() const { return m_ReviveTicketCurrent.Get(); }
    bool EnabledReviveTicket() const { return m_EnabledReviveTicket.Get(); }
    std::string RequireText() const { return m_ReviveTicketRequireText.Get(); }
    std::string RemainsText() const { return m_ReviveCountRemainsText.Get(); }

private:
    // The quoted names are what a layout binds to, so renaming one here means renaming it in the
    // layout too.
    Property<bool> m_IsReviveUnlimited{this, "IsReviveUnlimited"};
    Property<std::string> m_ReviveCountRemainsText{this, "ReviveCountRemainsText"};
    Property<int32_t> m_ReviveTicketCurrent{this, "ReviveTicketCurrent"};
    Property<std::string> m_ReviveTicketRequireText{this, "ReviveTicketRequireText"};
    Property<bool> m_EnabledReviveTicket{this, "EnabledReviveTicket"};
    DataBinding::EventMethod m_ClickUseReviveTicket{this, "ClickUseReviveTicket",
                                                    &QuestContinueViewModel::ClickUseReviveTicket};
    DataBinding::EventMethod m_ClickRetire{this, "ClickRetire", &QuestContinueViewModel::ClickRetire};
};

} // namespace Velk
