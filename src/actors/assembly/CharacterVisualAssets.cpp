#include "actors/assembly/CharacterVisualAssets.h"

#include "assets/resources/ResourceManager.h"
#include "assets/visual/VisualAssetDirector.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"

namespace Velk {

Routine CharacterVisualAsset::Execute() {
    const Ptr<VisualAssetBuilder> builder = CreateVisualAssetBuilder();
    if (builder && ResourceManager::IsValid() && ResourceManager::I()->VisualDirector()) {
        const auto loading = ResourceManager::I()->VisualDirector()->Load(builder);
        if (!loading->Completed())
            co_await loading;
        if (loading->Succeeded())
            m_Holders = loading->GetValue();
    }
    m_Completed = true;
}

void CharacterVisualAsset::Dispose() {
    if (m_Holders.empty() || !ResourceManager::IsValid())
        return;
    for (const Ptr<VisualAssetHolder>& holder : m_Holders)
        holder->Release();
    if (const Ptr<VisualAssetDirector>& director = ResourceManager::I()->VisualDirector())
        director->Release();
    m_Holders.clear();
}

void EnemyVisualAssetBuilder::LoadVisualAsset() {
    const Ptr<EnemyModel> enemy = m_EnemyUnit ? m_EnemyUnit->Enemy() : nullptr;
    if (!enemy)
        return;
    LoadAdditionalEffectVisualAsset(enemy->BreakAdditionalEffectIds);
    for (const Ptr<EnemyActionModel>& action : enemy->EnemyActions) {
        if (!action)
            continue;
        LoadAdditionalEffectVisualAsset(action->AdditionalEffectIds);
        LoadAttackActionVisualAsset(action->AttackActionIds);
        LoadBulletVisualAsset(action->BulletIds);
    }
}

Ptr<VisualAssetBuilder> EnemyVisualAsset::CreateVisualAssetBuilder() const {
    return Make<EnemyVisualAssetBuilder>(m_EnemyUnit);
}

} // namespace Velk
