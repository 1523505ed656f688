/*
 * Names the registered fields of a decoration's data and of its nested records.
 */
#include "assets/visual/VisualAssetData.h"

namespace Velk {

// EffectHash is left out, since VisualAsset::LoadInnerAsset() works it out from EffectName.
VELK_REGISTER(VisualAssetData::EffectInfo) {
    VELK_FIELDS(NodeName, EffectName, isSub);
}

VELK_REGISTER(VisualAssetData::SeInfo) {
    VELK_FIELDS(SeId, IsLoop);
}

VELK_REGISTER(VisualAssetData::BulletInfo) {
    VELK_FIELDS(Id, Index, NodeName);
}

VELK_REGISTER(VisualAssetData) {
    VELK_FIELDS(m_ActivatedEffectInfo, m_FinishEffectInfo, m_OptionalEffectInfo, m_ActivatedSeInfo, m_FinishSeInfo,
                m_OptionalSeInfo, m_SpecialAttackBulletInfo, ID);
}

} // namespace Velk
