/*
 * Turns design data into the pattern drawn on a mount monster. The texture asset loads by name
 * before the character exists; MonsterPatternSetup then pairs it with the design and hands both to
 * the character's renderer as a parameter whose Apply writes them into a material. Separately, the
 * common parameters derive tiling, offset and power from a 32-bit design code, all through
 * SteppedValue.
 */
#include "actors/assembly/MountMonsterPattern.h"

#include <bit>
#include <cmath>

#include "actors/appearance/ShaderProperties.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "data/monsters/MonsterRecords.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Velk {

VELK_REGISTER(MountMonsterPatternCommonParam) {
    VELK_FIELDS(m_TilingXMin, m_TilingXMax, m_TilingYMin, m_TilingYMax, m_TilingStep, m_OffsetStep, m_PowerMin,
                m_PowerStep, m_RotationStep);
}

VELK_REGISTER(MountMonsterPatternTexture) {
    VELK_FIELDS(m_Texture, m_RotationMin, m_RotationMax, m_Color, m_Colors);
}

// With min 1, max 3 and step 0.5 there are 4 steps; value 10 gives 10 % 4 = 2 and so 1 + 0.5 * 2 =
// 2. The largest result is 2.5, as max itself is not reached when the steps fit exactly.
float MountMonsterPatternCommonParam::SteppedValue(float min, float max, float step, uint32_t value) {
    const float steps = step > 0 ? std::floor((max - min) / step) : 0;
    // A hand-made asset may hold a range narrower than its step; NaN fails the comparison too.
    if (!(steps >= 1))
        return min;
    // The cap keeps the float-to-integer conversion in range when a tiny step makes the quotient
    // huge or infinite. The count is at least 1 here, so the modulo cannot divide by zero.
    const uint64_t count = steps < static_cast<float>(UINT32_MAX) ? static_cast<uint64_t>(steps) : UINT32_MAX;
    return min + step * static_cast<float>(value % count);
}

// Rotation moves the low bits to the top, so none are lost. Code 0x00000A00 rotated by 8 is 10,
// the value in the example above. The other getters differ only in range and rotation; changing a
// rotation changes the look of existing codes.
float MountMonsterPatternCommonParam::GetTilingX(uint32_t designCode) const {
    return SteppedValue(m_TilingXMin, m_TilingXMax, m_TilingStep, std::rotr(designCode, 8));
}

float MountMonsterPatternCommonParam::GetTilingY(uint32_t designCode) const {
    return SteppedValue(m_TilingYMin, m_TilingYMax, m_TilingStep, std::rotr(designCode, 10));
}

// A step of 0.25 gives 0, 0.25, 0.5 or 0.75; the default step of 1 leaves only 0.
float MountMonsterPatternCommonParam::GetOffsetX(uint32_t designCode) const {
    return SteppedValue(0, 1, m_OffsetStep, std::rotr(designCode, 12));
}

float MountMonsterPatternCommonParam::GetOffsetY(uint32_t designCode) const {
    return SteppedValue(0, 1, m_OffsetStep, std::rotr(designCode, 14));
}

float MountMonsterPatternCommonParam::GetPower(uint32_t designCode) const {
    return SteppedValue(m_PowerMin, 1, m_PowerStep, std::rotr(designCode, 16));
}

void MountMonsterPatternParameter::Apply(Material& material) const {
    static const PropertyId patternKeyword("USE_MULTITEX_AS_PATTERN");
    if (!material.IsKeywordEnabled(patternKeyword))
        return;
    material.SetTexture(ShaderProperties::MultiTex(), m_PatternTexture);
    // Zero power is enough to hide the pattern, so the colour, tiling, offset and rotation stay as
    // they were.
    if (!m_Design) {
        material.SetFloat(ShaderProperties::AddAndMulPower(), 0);
        return;
    }
    // Only the colour is inside the try, so a design whose colour cannot be read still gets its
    // tiling, offset, power and rotation.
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

// Has to run after the texture load has ended, because GetAsset gives none before that. With no
// texture asset set, the design is dropped too; with an asset whose load failed, the design is
// still passed on, without a texture.
void MonsterPatternSetup::Process(const Handle<Character>& character) {
    const Ptr<Texture> texture = m_MountMonsterPatternTexture ? m_MountMonsterPatternTexture->GetAsset() : nullptr;
    const Ptr<MonsterDesignModel> design = m_MountMonsterPatternTexture ? m_Design : nullptr;
    character->GetCharacterRenderer()->SetPatternTexture(MountMonsterPatternParameter(texture, design));
}

AssetPath::AssetPathData MountMonsterPatternTextureAsset::CreateAssetName() const {
    return AssetPath::MonsterPatternTexture::NameData(m_TextureName);
}

Routine MountMonsterPatternTextureAsset::Execute() {
    // The name comes from the server: one that the manifest lacks ends the load at once, with nothing.
    const AssetPath::AssetPathData name = CreateAssetName();
    if (!IsInManifest(name)) {
        // The loader is never started on this path, so this flag is what makes Completed() true.
        m_Missing = true;
        co_return;
    }
    co_await m_Loader.LoadToAwait(name);
}

void MountMonsterPatternTextureAsset::Dispose() {
    m_Loader.Release(/*unloadAll=*/true, /*unloadAllDepend=*/false);
}

} // namespace Velk
