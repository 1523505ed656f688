#include "actors/assembly/MountMonsterPattern.h"

#include "engine/render/Texture.h"

namespace Velk {

AssetPath::AssetPathData MountMonsterPatternTextureAsset::CreateAssetName() const {
    return AssetPath::MonsterPatternTexture::NameData(m_TextureName);
}

Routine MountMonsterPatternTextureAsset::Execute() {
    co_await m_Loader.Load(CreateAssetName());
}

void MountMonsterPatternTextureAsset::Dispose() {
    m_Loader.Release(/*unloadAll=*/true, /*unloadAllDepend=*/false);
}

} // namespace Velk
