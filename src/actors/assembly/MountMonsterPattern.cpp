#include "actors/assembly/MountMonsterPattern.h"

#include "actors/appearance/ShaderProperties.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "data/monsters/MonsterRecords.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Velk {

void MountMonsterPatternParameter::Apply(Material& material) const {
    static const PropertyId patternKeyword("USE_MULTITEX_AS_PATTERN");
    if (!material.IsKeywordEnabled(patternKeyword))
        return;
    material.SetTexture(ShaderProperties::MultiTex(), m_PatternTexture);
    if (!m_Design) {
        material.SetFloat(ShaderProperties::AddAndMulPower(), 0);
        return;
    }
    try {
        material.SetColor(ShaderProperties::MultiMulColor(), m_Design->GetColor());
    } catch (const std::exception& error) {
        EngineLog::Error(error.what());
    }
    material.SetTextureScale(ShaderProperties::MultiTex(), m_Design->GetTiling());
    material.SetTextureOffset(ShaderProperties::MultiTex(), m_Design->GetOffset());
    material.SetFloat(ShaderProperties::AddAndMulPower(), m_Design->Power);
    material.SetFloat(ShaderProperties::MultiTexRotate(), m_Design->Rotate);
}

void MonsterPatternSetup::Process(const Handle<Character>& character) {
    const Ptr<Texture> texture = m_MountMonsterPatternTexture ? m_MountMonsterPatternTexture->GetAsset() : nullptr;
    const Ptr<MonsterDesignModel> design = m_MountMonsterPatternTexture ? m_Design : nullptr;
    character->GetCharacterRenderer()->SetPatternTexture(MountMonsterPatternParameter(texture, design));
}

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
