#pragma once

#include <optional>

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"

namespace Velk {

/// One orb or ticket cost, and the texts of the dialog that asks for it. A cost in tickets spends no orbs, and a cost
/// in orbs no tickets. Orbs are paid from the free ones first.
class ConsumeOrbTicket final {
public:
    struct DialogParam {
        std::string Title;
        /// A format whose one argument is the orb count.
        std::string Sentence;
        std::string OkText;

        bool IsOverrideOkText() const { return !OkText.empty(); }
    };

    ConsumeOrbTicket(int32_t consumeOrbAmount, int32_t ticketAmount, int32_t consumeTicketAmount);
    /// Has texts when the title or the sentence is given.
    ConsumeOrbTicket(std::string title, std::string sentence, int32_t consumeOrbAmount, int32_t ticketAmount,
                     int32_t consumeTicketAmount);
    /// Has texts when any of the three is given.
    ConsumeOrbTicket(std::string title, std::string sentence, std::string okText, int32_t consumeOrbAmount,
                     int32_t ticketAmount, int32_t consumeTicketAmount);

    const std::optional<DialogParam>& Param() const { return m_Param; }
    int32_t ConsumeOrbAmount() const { return m_ConsumeOrbAmount; }
    int32_t TicketAmount() const { return m_TicketAmount; }
    int32_t ConsumeTicketAmount() const { return m_ConsumeTicketAmount; }
    /// The free orbs that the cost takes from a balance of that many free orbs.
    int32_t ConsumeFreeOrb(int32_t freeGold) const;
    /// The paid orbs that the cost takes beyond those free orbs.
    int32_t ConsumePaidOrb(int32_t freeGold) const;
    /// The same from the player's balance as it stands now.
    int32_t ConsumeFreeOrb() const;
    int32_t ConsumePaidOrb() const;

private:
    std::optional<DialogParam> m_Param;
    int32_t m_ConsumeOrbAmount = 0;
    int32_t m_TicketAmount = 0;
    int32_t m_ConsumeTicketAmount = 0;
};

/// What the orb confirmation is opened with: its texts, the orbs that the action costs, and what runs once the player
/// confirms.
class ConsumeOrbConfirmSceneParam final : public Object {
public:
    std::string Title;
    std::string Sentence;
    std::string OkText;
    int32_t ConsumeOrb = 0;
    Action<> OnOK;

    bool IsOverrideOkText() const { return !OkText.empty(); }
    /// The cost without tickets, with the OK text only when one is given.
    ConsumeOrbTicket ToConsumeOrbTicket() const;

private:
    VELK_REFLECT(ConsumeOrbConfirmSceneParam);
};

/// The orbs held, free and paid, and what is left of each once a cost is paid; the texts of the question.
class ConsumeOrbConfirmViewModel : public VelkViewModel {
public:
    ConsumeOrbConfirmViewModel();

    /// Reads the player's balance once.
    void Setup(const ConsumeOrbTicket& cost);

    int32_t ConsumedFreeOrbAmount() const { return m_ConsumedFreeOrbAmount.Get(); }
    int32_t ConsumedPaidOrbAmount() const { return m_ConsumedPaidOrbAmount.Get(); }
    int32_t UserFreeOrbAmount() const { return m_UserFreeOrbAmount.Get(); }
    int32_t UserPaidOrbAmount() const { return m_UserPaidOrbAmount.Get(); }
    std::string Title() const { return m_Title.Get(); }
    std::string Sentence() const { return m_Sentence.Get(); }
    std::string OkText() const { return m_OkText.Get(); }

    /// The OK button's event "OK": runs OK when it is set.
    void OnOK();

    Action<> OK;

private:
    VELK_REFLECT(ConsumeOrbConfirmViewModel);

    Property<int32_t> m_ConsumedFreeOrbAmount{this, "ConsumedFreeOrbAmount"};
    Property<int32_t> m_ConsumedPaidOrbAmount{this, "ConsumedPaidOrbAmount"};
    Property<int32_t> m_UserFreeOrbAmount{this, "UserFreeOrbAmount"};
    Property<int32_t> m_UserPaidOrbAmount{this, "UserPaidOrbAmount"};
    Property<std::string> m_Title{this, "Title"};
    Property<std::string> m_Sentence{this, "Sentence"};
    Property<std::string> m_OkText{this, "OKText"};
    ::Nivora::DataBinding::EventMethod m_OKPublication{this, "OK", &ConsumeOrbConfirmViewModel::OnOK};
};

/// The tickets or the orbs held and what is left of them once a cost is paid. The values of the other kind of cost
/// stay as they were.
class ConsumeOrbTicketConfirmViewModel : public VelkViewModel {
public:
    /// Reads the player's balance once.
    void Setup(const ConsumeOrbTicket& cost);

    bool IsConsumeTicket() const { return m_IsConsumeTicket.Get(); }
    int32_t UserTicketAmount() const { return m_UserTicketAmount.Get(); }
    int32_t ConsumedTicketAmount() const { return m_ConsumedTicketAmount.Get(); }
    int32_t UserFreeOrbAmount() const { return m_UserFreeOrbAmount.Get(); }
    int32_t UserPaidOrbAmount() const { return m_UserPaidOrbAmount.Get(); }
    int32_t ConsumedFreeOrbAmount() const { return m_ConsumedFreeOrbAmount.Get(); }
    int32_t ConsumedPaidOrbAmount() const { return m_ConsumedPaidOrbAmount.Get(); }

    VELK_EVENT(ClickOk) { OnClickOk(); }

    Action<> OnClickOk;

private:
    VELK_REFLECT(ConsumeOrbTicketConfirmViewModel);

    Property<bool> m_IsConsumeTicket{this, "IsConsumeTicket"};
    Property<int32_t> m_UserTicketAmount{this, "UserTicketAmount"};
    Property<int32_t> m_ConsumedTicketAmount{this, "ConsumedTicketAmount"};
    Property<int32_t> m_UserFreeOrbAmount{this, "UserFreeOrbAmount"};
    Property<int32_t> m_UserPaidOrbAmount{this, "UserPaidOrbAmount"};
    Property<int32_t> m_ConsumedFreeOrbAmount{this, "ConsumedFreeOrbAmount"};
    Property<int32_t> m_ConsumedPaidOrbAmount{this, "ConsumedPaidOrbAmount"};
};

/// The question whether to spend orbs on an action. With fewer orbs than the cost it offers the store instead, and the
/// action never runs.
class ConsumeOrbConfirmScene : public UIScene<ConsumeOrbConfirmSceneParam> {
public:
    using SceneParam = ConsumeOrbConfirmSceneParam;
    static constexpr const char* LAYOUT = "New/Dialog/ConsumeOrbConfirmDialog";
    static constexpr int32_t LAYOUT_PRIORITY = 50;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    /// None while the shortage dialog stands in for the question.
    const Ptr<ConsumeOrbConfirmViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    /// Lets a running tutorial point at the OK button.
    void OnCompleteCreateScene() override;

private:
    VELK_REFLECT(ConsumeOrbConfirmScene);

    void OnOK();

    Ptr<ConsumeOrbConfirmViewModel> m_ViewModel;
};

} // namespace Velk
