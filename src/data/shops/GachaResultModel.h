#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/shops/ShopEnums.h"

namespace Velk {

/// What one press of a draw button brought, in the order drawn.
struct GachaResultModel final : Model {
    WireArray<Ptr<GachaResultItemModel>> GachaResultItems;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;

    void DecideProductionTypeAll();

    /// 1 when a character is announced from the start, else 0.
    int32_t GetPreProductionEffectType() const;

    /// 0 for a character, 1 for an announced one, 2 for any other item, 3 for a rare one. 0 past the last item.
    int32_t GetTrailEffectType(int32_t index) const;
};

/// One prize.
struct GachaResultItemModel final : Model {
    static constexpr int32_t PROMOTION_LINE = 20;

    Ptr<UserGeneralItemModel> UserGeneralItem;
    Velk::Rarity Rarity{};
    bool IsAlreadyOwned = false;
    /// Given in place of a duplicate.
    int64_t LimitBreakMaterialId = 0;

    ProductionType productionType = ProductionType::Normal; ///< How it is revealed.

    /// A rare prize is announced from the start, though a rare character sometimes comes as a surprise.
    void DecideProductionType();
};

} // namespace Velk
