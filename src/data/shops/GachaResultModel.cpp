/*
 * Decides how each drawn prize is revealed and turns that into effect numbers for the draw's
 * animation. `DecideProductionTypeAll` has to run first: until then each prize has the default
 * `Normal`, and no character counts as announced. The effect getters only read what was decided,
 * so they can be called repeatedly with the same answer.
 */
#include "data/shops/GachaResultModel.h"

#include "data/items/UserGeneralItemModel.h"
#include "data/record/RecordRegistration.h"
#include "engine/core/random/Random.h"

namespace Velk {

// `productionType` is absent from the item's list below, as it is decided locally and is not part
// of the record's data.
VELK_RECORD(GachaResultModel, GachaResultItems, UserGeneralItemDataSet);
VELK_RECORD(GachaResultItemModel, UserGeneralItem, Rarity, IsAlreadyOwned, LimitBreakMaterialId);

namespace {

bool IsCharacter(const GachaResultItemModel& item) {
    return item.UserGeneralItem->Type == GeneralItemType::PlayableCharacter;
}

bool IsConfirmedCharacter(const Ptr<GachaResultItemModel>& item) {
    return IsCharacter(*item) && item->productionType == ProductionType::Confirm;
}

} // namespace

// Rolls anew for rare characters at each call, so a second call can change a reveal that was
// already shown.
void GachaResultModel::DecideProductionTypeAll() {
    for (const auto& item : GachaResultItems) {
        item->DecideProductionType();
    }
}

int32_t GachaResultModel::GetPreProductionEffectType() const {
    return std::ranges::any_of(GachaResultItems, IsConfirmedCharacter) ? 1 : 0;
}

int32_t GachaResultModel::GetTrailEffectType(int32_t index) const {
    if (index >= std::ssize(GachaResultItems)) {
        return 0;
    }
    const auto& item = GachaResultItems.at(index);
    if (IsCharacter(*item)) {
        // A `Promotion` character gets 0, the same as a common one, so the trail does not give the
        // surprise away.
        return IsConfirmedCharacter(item) ? 1 : 0;
    }
    return item->Rarity > Rarity::Star3 ? 3 : 2;
}

void GachaResultItemModel::DecideProductionType() {
    // Before `::` the name means the enum, elsewhere the field, so this compares the prize's own
    // rarity with the enum's value.
    if (Rarity < Rarity::Star4) {
        // The roll is made only for characters of four stars or more. A roll of 20 still gives a
        // promotion and 21 does not; any other rare item is confirmed outright.
        productionType = ProductionType::Normal;
    } else if (IsCharacter(*this) && Random::Range(0, 100) <= PROMOTION_LINE) {
        productionType = ProductionType::Promotion;
    } else {
        productionType = ProductionType::Confirm;
    }
}

} // namespace Velk
