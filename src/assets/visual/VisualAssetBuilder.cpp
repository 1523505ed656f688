/*
 * Follows ids from bullets to attack actions to additional effects to decorations, and starts a
 * load for each decoration it reaches. A counter of open loads tells when all have answered, and
 * the list fills in the order of the answers.
 */
#include "assets/visual/VisualAssetBuilder.h"

#include "assets/resources/ResourceManager.h"
#include "data/battle/AttackRecords.h"
#include "data/registry/Database.h"

namespace Velk {

void VisualAssetBuilder::LoadVisualAsset(int32_t decorationId) {
    // Raised before the request, so IsLoaded() does not hold while this load is open.
    ++m_LoadCounter;
    ResourceManager::I()
        ->Load<VisualAssetData>(AssetPath::Visual::NameData(decorationId))
        ->Observe(this, [this, decorationId](const Ptr<VisualAssetData>& data, const Error& error) {
            if (!error)
                m_AssetData.push_back(Make<VisualAsset>(decorationId, data));
            // Lowered on failure too; otherwise one failed decoration would keep the director
            // waiting for good.
            --m_LoadCounter;
        });
}

void VisualAssetBuilder::LoadAdditionalEffectVisualAsset(std::span<const int32_t> additionalEffectIds) {
    for (const int32_t id : additionalEffectIds) {
        // Repeats are not filtered: two effects with decoration 7 start two loads, and
        // VisualAssetContainer::Add() deals with the second.
        const Ptr<AdditionalEffectModel> effect = id > 0 ? Database::I().GetAdditionalEffectModel(id) : nullptr;
        if (effect && effect->DecorationId > 0)
            LoadVisualAsset(effect->DecorationId);
    }
}

void VisualAssetBuilder::LoadAttackActionVisualAsset(std::span<const int32_t> attackActionIds) {
    for (const int32_t id : attackActionIds) {
        if (const Ptr<AttackActionModel> action = Database::I().GetAttackActionModel(id))
            LoadAdditionalEffectVisualAsset(action->AdditionalEffectIds);
    }
}

void VisualAssetBuilder::LoadBulletVisualAsset(std::span<const int32_t> bulletIds) {
    for (const int32_t id : bulletIds) {
        if (const Ptr<BulletModel> bullet = Database::I().Bullets().FindByKey(id))
            LoadAttackActionVisualAsset(bullet->AttackActionIds);
    }
}

} // namespace Velk
