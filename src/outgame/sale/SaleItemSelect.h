#pragma once

#include "data/items/ItemEnums.h"
#include "net/endpoints/items/BagApis.h"

namespace Velk {

class SaleItemList;

/// The model of one sale screen: what kind it sells, its list, the sale request built from the selection and what
/// follows when the server has taken the sale.
class SaleItemSelect final : public Object {
public:
    /// The sound of a sale that the server took.
    static constexpr int32_t SALE_SOUND = 3010001;

    SaleItemSelect(GeneralItemType type, int32_t maxSelectCount, bool isUpdateHomeMotions);

    GeneralItemType Type() const { return m_Type; }
    const Ptr<SaleItemList>& GetSaleItemList() const { return m_SaleItemList; }
    int32_t CurrentSelectCount() const;
    static int32_t UserMoney();

    /// The sale of the selection, in selection order; it is not sent here.
    Ptr<BagSellApi> CreateSellApi();
    void SuccessSell() { OnSuccessSell(); }
    /// A new list of the kind, from the registry as the sale left it, with the old list's limit.
    void CompleteSale();
    /// The screen's title for the kind.
    std::string GetSelectTypeString() const;
    /// A sale that changed the farm's motions while the player is at home: the home town takes them and rebuilds its
    /// people. Elsewhere, or without motions in the answer, nothing happens.
    static void UpdateHomeMotions(const Ptr<BagSellResponse>& response);

    Action<Ptr<SaleItemSelect>> OnAtrributeChanged;
    Action<> OnSuccessSell;

private:
    void OnSold(const Ptr<BagSellResponse>& response);

    GeneralItemType m_Type;
    Ptr<SaleItemList> m_SaleItemList;
    bool m_IsUpdateHomeMotions;
};

} // namespace Velk
