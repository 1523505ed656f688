/*
 * Fills the confirmation of a single sale with its texts and money figures. Setup chooses between
 * the wording for monsters and the one for other items, and works out both balances from one
 * reading of the user's money.
 */
#include "outgame/sale/SalePopViewModels.h"

#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(SaleSingleItemConfirmDialogViewModel) {}
VELK_REGISTER(SaleItemDonePopViewModel) {}

int32_t SaleSingleItem::Money() {
    // A missing link anywhere in the chain passes null on to the next step.
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> attribute = user ? user->Attribute() : nullptr;
    return attribute ? attribute->Money : 0;
}

void SaleSingleItemConfirmDialogViewModel::Setup(const SaleSingleItem& item) {
    const bool monster = GeneralItemTypeExtensions::IsMonster(item.ItemType);
    m_HeaderText.Set(TextHolder::HeadingTxt(monster ? TextIdHeading::SaleAlert2 : TextIdHeading::SaleAlert));
    m_SubmitText.Set(TextHolder::ButtonTxt(monster ? TextIdButton::Sell2 : TextIdButton::Sell));
    // Both wordings get the name first and the price second.
    m_Sentence.Set(
        Format(TextHolder::SystemTxt(monster ? TextIdSystem::SaleConfirmation2 : TextIdSystem::SaleConfirmation),
               item.Name, item.Price));
    const int32_t money = SaleSingleItem::Money();
    m_CurrentPrice.Set(money);
    // With 1200 in hand and a price of 300, the dialog shows 1200 and 1500.
    m_NextPrice.Set(money + item.Price);
}

} // namespace Velk
