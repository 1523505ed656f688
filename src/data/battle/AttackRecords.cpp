/*
 * Registers hits, status effects and projectiles, which refer to one another by id, and builds the
 * asset name of a projectile.
 */
#include "data/battle/AttackRecords.h"

#include "data/record/RecordRegistration.h"
#include "engine/core/format/Format.h"

namespace Velk {

// The linked AdditionalEffectModels are not listed, since they are set from AdditionalEffectIds
// afterwards.
VELK_RECORD(AttackActionModel, AttackActionId, Name, AttackPower, BreakPower, WincePower, ElementalPower,
            AdditionalEffectIds)
    .Key("AttackActionId");
VELK_RECORD(AdditionalEffectModel, AdditionalEffectId, Name, Type, Value, AdaptiveBonus, OtherValues, TargetType,
            RangeType, Range, Duration, DecorationId)
    .Key("AdditionalEffectId");
VELK_RECORD(BulletModel, BulletId, Name, AttackActionIds).Key("BulletId");
VELK_RECORD(CurrentPartyActionDataSetModel, AttackActions, AdditionalEffects);

// D6 pads with zeros to six digits: id 42 gives bt_000042.
std::string BulletModel::GetAssetName(int32_t bulletId) {
    return Format("bt_{0:D6}", bulletId);
}

} // namespace Velk
