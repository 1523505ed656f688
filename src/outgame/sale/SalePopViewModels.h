#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/items/ItemEnums.h"

namespace Velk {

/// One thing to sell without a list: its name, its price and its kind.
class SaleSingleItem final : public Object {
public:
    SaleSingleItem(std::string name, int32_t price, GeneralItemType itemType)
        : Name(std::move(name)), Price(price), ItemType(itemType) {}

    /// The user's money now; 0 without a user.
    static int32_t Money();

    const std::string Name;
    const int32_t Price;
    const GeneralItemType ItemType;
};

/// The question before a single sale: what it is, and the money before and after. A monster is parted with, the rest
/// sold.
class SaleSingleItemConfirmDialogViewModel final : public VelkViewModel {
public:
    void Setup(const SaleSingleItem& item);
    std::string Sentence() const { return m_Sentence.Get(); }
    int32_t CurrentPrice() const { return m_CurrentPrice.Get(); }
    int32_t NextPrice() const { return m_NextPrice.Get(); }

    Action<> OnSubmit;
    Action<> OnCancel;

    VELK_EVENT(Submit) { OnSubmit(); }
    VELK_EVENT(Cancel) { OnCancel(); }

private:
    Property<std::string> m_HeaderText{this, "HeaderText"};
    Property<std::string> m_Sentence{this, "Sentence"};
    Property<std::string> m_SubmitText{this, "SubmitText"};
    Property<int32_t> m_CurrentPrice{this, "CurrentPrice"};
    Property<int32_t> m_NextPrice{this, "NextPrice"};
};

/// The money a sale won. The sale-done pop-up tells it in a common dialog, so no layout takes this one yet.
class SaleItemDonePopViewModel final : public VelkViewModel {
public:
    void Setup(int32_t totalPrice) { m_Money.Set(totalPrice); }
    int32_t Money() const { return m_Money.Get(); }

private:
    Property<int32_t> m_Money{this, "Money"};
};

namespace GeneralItemTypeExtensions {
/// A mount monster or a companion monster.
constexpr bool IsMonster(GeneralItemType type) {
    return type == GeneralItemType::MountMonster || type == GeneralItemType::OptionMonster;
}
} // namespace GeneralItemTypeExtensions

} // namespace Velk
