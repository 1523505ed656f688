#include "actors/assembly/CharacterAssets.h"

namespace Velk {

std::string ModelPrefabAsset::FailedRequiredAsset() const {
    if (!Completed() || GetAsset())
        return {};
    return CreateAssetName().AssetName;
}

AssetPath::AssetPathData HumanPrefabAsset::CreateAssetName() const {
    return AssetPath::HumanModel::NameData(m_ModelId);
}

AssetPath::AssetPathData MonsterPrefabAsset::CreateAssetName() const {
    return AssetPath::MonsterModel::NameData(m_ModelId);
}

AssetPath::AssetPathData WeaponPrefabAsset::CreateAssetName() const {
    return AssetPath::Weapon::NameData(m_ModelId);
}

VELK_REGISTER(MonsterModelSetting) {
    VELK_FIELDS(m_Height, m_Offset, m_Radius, m_Weight, m_DefaultNodeSetting, m_AttachmentObjects, m_StatusUIOffset);
}

VELK_REGISTER(HumanModelSetting) {
    VELK_FIELDS(m_IgnoreSpringColliderNames);
}

} // namespace Velk
