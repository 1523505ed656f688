/*
 * Decides which asset each part of a character loads and whether its absence matters. Every asset
 * class here works out a name from a model id or record, and the manifest check runs on that name
 * before loading starts. Once loading ends, the builder asks for the name of a failed required
 * asset. The rest registers the fields of the model settings and finds colliders by name.
 */
#include "actors/assembly/CharacterAssets.h"

#include "assets/resources/ResourceManager.h"
#include "data/battle/BattleRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/CameraSettings.h"

namespace Velk {

bool IsInManifest(const AssetPath::AssetPathData& name, bool required) {
    // Without a valid resource manager the bundle counts as missing, and the instance is not
    // touched.
    if (ResourceManager::IsValid() && ResourceManager::I()->IsExistsAssetBundle(name.AssetBundleName))
        return true;
    if (required)
        EngineLog::Error(Format("The asset bundle {0} is not in the manifest", name.AssetBundleName));
    return false;
}

template class CheckedSingleAsset<SceneObject>;

std::string ModelPrefabAsset::FailedRequiredAsset() const {
    // Empty while loading still runs, so ask after completion. A bundle missing from the manifest
    // completes with no asset and is therefore named here.
    if (!Completed() || GetAsset())
        return {};
    return AssetName().AssetName;
}

MonsterPrefabAsset::~MonsterPrefabAsset() = default;

AssetPath::SharedPathData HumanFaceAtlasAsset::CreateAssetName() const {
    constexpr const char* HIGH_RES_SUFFIX = "_high";
    const std::string outgameName = AssetPath::HumanModel_Outgame::NameData(m_ModelId).AssetName;
    return AssetPath::FaceAtlas::SharedNameData(m_IsHighRes ? outgameName + HIGH_RES_SUFFIX : outgameName);
}

AssetPath::SharedPathData CharacterObjectPrefabAsset::CreateAssetName() const {
    return AssetPath::Gimmick::SharedNameData(
        Strings::ToLower(m_Model ? std::string_view(m_Model->GimmickAssetName) : ""));
}

VELK_REGISTER(MonsterModelSetting) {
    VELK_FIELDS(m_Height, m_Offset, m_Radius, m_Weight, m_DefaultNodeSetting, m_EffectPositions, m_ChangeNodeSettings,
                m_AttachmentObjects, m_StatusUIOffset, m_MaterialPresets, m_BossCameraSetting);
}

VELK_REGISTER(HumanModelSetting) {
    VELK_FIELDS(m_IgnoreSpringColliderNames);
}

bool HumanModelSetting::TryFindIgnoreSpringColliderObject(const Handle<Transform>& root,
                                                          std::vector<Handle<Transform>>& found) const {
    found.clear();
    if (!root)
        return false;
    // One name can add two entries, and a repeated name adds its matches again.
    for (const std::string& name : m_IgnoreSpringColliderNames) {
        if (root->GetSceneObject()->Name() == name)
            found.push_back(root);
        if (const Handle<Transform> below = root->Find(name))
            found.push_back(below);
    }
    return !found.empty();
}

} // namespace Velk
