/*
 * Asks the player to confirm a cost in orbs and shows what they hold before and after it. The
 * scene first compares the total held with the cost: too few leads to a store offer, enough leads
 * to the dialog. `ConsumeOrbTicket` splits the cost into free and paid orbs, and the view models
 * turn that split into remaining amounts. Nothing here deducts orbs; confirming runs the caller's
 * `OnOK` and then completes the scene.
 */
#include "outgame/gacha/ConsumeOrbConfirmScene.h"

#include <algorithm>

#include "app/dialogs/UICommonDialog.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "outgame/tutorial/UITutorial.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

struct Orbs {
    int32_t Gold = 0;
    int32_t PaidGold = 0;
    int32_t FreeGold = 0;
};

/// The player's orbs as they stand now; none before sign-in.
Orbs MyGold() {
    // A missing gold record also gives zeros, so callers can calculate without a null test.
    const Ptr<CurrentGoldModel> gold = UserManager::HasMy() ? UserManager::I()->My()->CurrentGold() : nullptr;
    return gold ? Orbs{gold->Gold, gold->PaidGold, gold->FreeGold} : Orbs{};
}

Ptr<UITutorial> InGameTutorial() {
    return GameManager::IsValid() ? GameManager::I()->InGameTutorial() : nullptr;
}

} // namespace

VELK_REGISTER(ConsumeOrbConfirmSceneParam) {}
VELK_REGISTER(ConsumeOrbConfirmViewModel) {}
VELK_REGISTER(ConsumeOrbTicketConfirmViewModel) {}
VELK_REGISTER(ConsumeOrbConfirmScene) {}

ConsumeOrbTicket::ConsumeOrbTicket(int32_t consumeOrbAmount, int32_t ticketAmount, int32_t consumeTicketAmount)
    : m_ConsumeOrbAmount(consumeOrbAmount), m_TicketAmount(ticketAmount), m_ConsumeTicketAmount(consumeTicketAmount) {}

ConsumeOrbTicket::ConsumeOrbTicket(std::string title, std::string sentence, int32_t consumeOrbAmount,
                                   int32_t ticketAmount, int32_t consumeTicketAmount)
    : ConsumeOrbTicket(consumeOrbAmount, ticketAmount, consumeTicketAmount) {
    // Texts are stored only if at least one was given; otherwise the view model finds no `Param()`
    // and shows an empty title and sentence.
    if (!title.empty() || !sentence.empty())
        m_Param = DialogParam{std::move(title), std::move(sentence), {}};
}

ConsumeOrbTicket::ConsumeOrbTicket(std::string title, std::string sentence, std::string okText,
                                   int32_t consumeOrbAmount, int32_t ticketAmount, int32_t consumeTicketAmount)
    : ConsumeOrbTicket(consumeOrbAmount, ticketAmount, consumeTicketAmount) {
    if (!title.empty() || !sentence.empty() || !okText.empty())
        m_Param = DialogParam{std::move(title), std::move(sentence), std::move(okText)};
}

// Free orbs are spent first, up to the cost: a cost of 300 with 120 free takes 120 of them, and
// with 500 free takes 300.
int32_t ConsumeOrbTicket::ConsumeFreeOrb(int32_t freeGold) const {
    return std::min(m_ConsumeOrbAmount, freeGold);
}

// The part that free orbs leave open: a cost of 300 with 120 free needs 180 paid, and with 300 or
// more free needs 0. The paid orbs held are not consulted, so whether the cost is affordable must
// be settled beforehand.
int32_t ConsumeOrbTicket::ConsumePaidOrb(int32_t freeGold) const {
    return freeGold >= m_ConsumeOrbAmount ? 0 : m_ConsumeOrbAmount - freeGold;
}

int32_t ConsumeOrbTicket::ConsumeFreeOrb() const {
    return ConsumeFreeOrb(MyGold().FreeGold);
}

int32_t ConsumeOrbTicket::ConsumePaidOrb() const {
    return ConsumePaidOrb(MyGold().FreeGold);
}

// The zeros are the tickets held and the tickets spent: this scene's cost is in orbs alone.
ConsumeOrbTicket ConsumeOrbConfirmSceneParam::ToConsumeOrbTicket() const {
    if (IsOverrideOkText())
        return {Title, Sentence, OkText, ConsumeOrb, 0, 0};
    return {Title, Sentence, ConsumeOrb, 0, 0};
}

ConsumeOrbConfirmViewModel::ConsumeOrbConfirmViewModel() {
    // The default label is set here because `Setup` writes the text only when the cost overrides
    // it.
    m_OkText.Set(TextHolder::ButtonTxt(TextIdButton::OK));
}

void ConsumeOrbConfirmViewModel::Setup(const ConsumeOrbTicket& cost) {
    // One reading of the balance serves all four amounts, so that they agree with each other.
    const Orbs gold = MyGold();
    // Despite the name, this holds what remains after the cost. With 120 free, 500 paid and a cost
    // of 300, it becomes 0 and the paid one 320.
    m_ConsumedFreeOrbAmount.Set(gold.FreeGold - cost.ConsumeFreeOrb(gold.FreeGold));
    m_ConsumedPaidOrbAmount.Set(gold.PaidGold - cost.ConsumePaidOrb(gold.FreeGold));
    m_UserFreeOrbAmount.Set(gold.FreeGold);
    m_UserPaidOrbAmount.Set(gold.PaidGold);
    const auto& param = cost.Param();
    m_Title.Set(param ? param->Title : std::string());
    // The sentence is a format string that receives the whole orb cost, not its free or paid part.
    m_Sentence.Set(param ? Format(param->Sentence, cost.ConsumeOrbAmount()) : std::string());
    if (param && param->IsOverrideOkText())
        m_OkText.Set(param->OkText);
}

void ConsumeOrbConfirmViewModel::OnOK() {
    if (OK)
        OK();
}

void ConsumeOrbTicketConfirmViewModel::Setup(const ConsumeOrbTicket& cost) {
    m_IsConsumeTicket.Set(cost.ConsumeTicketAmount() > 0);
    // A cost in tickets fills only the ticket amounts and leaves the orb properties unwritten: 5
    // held and 2 spent shows 5 and 3.
    if (cost.ConsumeTicketAmount() > 0) {
        m_UserTicketAmount.Set(cost.TicketAmount());
        m_ConsumedTicketAmount.Set(cost.TicketAmount() - cost.ConsumeTicketAmount());
        return;
    }
    // Any cost that takes no tickets is paid in orbs, a draw that costs none too: it shows the orbs held.
    const Orbs gold = MyGold();
    m_UserFreeOrbAmount.Set(gold.FreeGold);
    m_UserPaidOrbAmount.Set(gold.PaidGold);
    m_ConsumedFreeOrbAmount.Set(gold.FreeGold - cost.ConsumeFreeOrb(gold.FreeGold));
    m_ConsumedPaidOrbAmount.Set(gold.PaidGold - cost.ConsumePaidOrb(gold.FreeGold));
}

void ConsumeOrbConfirmScene::StartImpl() {
    const Ptr<SceneParam> param = Param();
    // Compares the total, free and paid not told apart. An equal amount is enough.
    if (MyGold().Gold < param->ConsumeOrb) {
        // The store is not open yet: the offer to buy more only says so.
        UICommonDialog::YesNo(TextHolder::ErrorTxt(TextIdError::LackOrbErrorPurchase),
                              {this,
                               [this] {
                                   // The scene completes only when this notice is closed, whereas
                                   // declining the offer completes it at once.
                                   UICommonDialog::Show(TextHolder::SystemTxt(TextIdSystem::OrbStoreComingSoon),
                                                        {this, [this] { Complete(); }});
                               }},
                              {this, [this] { Complete(); }}, {}, /*isForceFront=*/true)
            ->Show();
        // Leaves before a view model or layout is made, so the confirm dialog never appears behind
        // the offer.
        return;
    }
    m_ViewModel = Manage(Make<ConsumeOrbConfirmViewModel>());
    // The handler and the amounts are in place before the layout receives the view model.
    m_ViewModel->OK.Add(this, &ConsumeOrbConfirmScene::OnOK);
    m_ViewModel->Setup(param->ToConsumeOrbTicket());
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

void ConsumeOrbConfirmScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    if (const Ptr<UITutorial> tutorial = InGameTutorial())
        tutorial->StartCurrentStep();
}

void ConsumeOrbConfirmScene::OnOK() {
    // The tutorial step that began when the scene was created ends before the caller's action
    // runs. `Complete` comes last, after the parameter has been used.
    if (const Ptr<UITutorial> tutorial = InGameTutorial())
        tutorial->FinishCurrentStep();
    Param()->OnOK();
    Complete();
}

} // namespace Velk
