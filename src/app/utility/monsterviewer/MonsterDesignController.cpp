/*
 * Reads a pattern design off a character's material, holds new values to limits and puts them on
 * the character's renderer. Setting a character fills Param from its material; Apply then clamps
 * the values, stores them in Param and either shows them at once or first loads a texture in a
 * routine on the character. Both ways end in ApplyParameters, which builds the pattern from Param
 * and m_Asset, so both must be set before it. m_PrevParam tells whether the texture name changed,
 * and m_IsLoading turns calls away during a load.
 */
#include "app/utility/monsterviewer/MonsterDesignController.h"

#include "actors/assembly/MountMonsterPattern.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "data/debug/DebugUnitRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Velk::Debugs {
namespace {

// The pattern properties of the character shaders.
const PropertyId PATTERN_KEYWORD = "USE_MULTITEX_AS_PATTERN";
const PropertyId PATTERN_TEXTURE = "_MultiTex";
const PropertyId PATTERN_COLOR = "_MultiMulColor";
const PropertyId PATTERN_ROTATION = "_MultiTexRotate";
const PropertyId PATTERN_POWER = "_AddAndMulPower";
constexpr std::string_view PATTERN_TEXTURE_PREFIX = "m_ptn_";

// Takes the first material with the pattern keyword on, skipping empty material slots; null when
// the character has none.
Ptr<Material> FindPatternMaterial(const Velk::Character& character) {
    for (const Handle<Renderer>& renderer : character.GetComponentsInChildren<Renderer>()) {
        for (const Ptr<Material>& material : renderer->SharedMaterials()) {
            if (material && material->IsKeywordEnabled(PATTERN_KEYWORD))
                return material;
        }
    }
    return nullptr;
}

std::string PatternTextureName(const Material& material) {
    const Ptr<Texture> texture = material.GetTexture(PATTERN_TEXTURE);
    if (!texture)
        return {};
    std::string name = texture->Name();
    // Removes every occurrence found, not just a leading one, and searches on from the place of
    // the cut: "m_ptn_m_ptn_a" becomes "a".
    for (std::size_t found = name.find(PATTERN_TEXTURE_PREFIX); found != std::string::npos;
         found = name.find(PATTERN_TEXTURE_PREFIX, found))
        name.erase(found, PATTERN_TEXTURE_PREFIX.size());
    return name;
}

void ClampEach(Vector2& value, Vector2 min, Vector2 max) {
    value = {Math::Clamp(value.x, min.x, max.x), Math::Clamp(value.y, min.y, max.y)};
}

} // namespace

Ptr<MonsterDesignModel> MonsterDesignController::Parameter::ToMonsterDesignModel() const {
    auto design = Make<MonsterDesignModel>();
    design->TextureName = TextureName;
    design->Color = Color.ToHexRgb();
    design->TilingX = Tiling.x;
    design->TilingY = Tiling.y;
    design->OffsetX = Offset.x;
    design->OffsetY = Offset.y;
    design->Rotate = Rotate;
    design->Power = Power;
    return design;
}

MonsterDesignController::Limit MonsterDesignController::Limit::CreateFromDebugDesignModel(
    const DebugMountMonsterDesignGroupModel& model) {
    // A record with an empty texture name gives a limit that is not valid, and Apply then leaves
    // values as they are.
    return {.TextureNames = model.TextureName,
            .TilingMins = {model.MinTilingX, model.MinTilingY},
            .TilingMaxs = {model.MaxTilingX, model.MaxTilingY},
            .OffsetMins = {model.MinOffsetX, model.MinOffsetY},
            .OffsetMaxs = {model.MaxOffsetX, model.MaxOffsetY},
            .RotateMins = model.MinRotate,
            .RotateMaxs = model.MaxRotate,
            .PowerMins = model.MinPower,
            .PowerMaxs = model.MaxPower};
}

void MonsterDesignController::Limit::Apply(Parameter& p) const {
    if (TextureNames.empty())
        return;
    // With the default tiling range of 1 to 10, a tiling of (12, 0.5) becomes (10, 1).
    ClampEach(p.Tiling, TilingMins, TilingMaxs);
    ClampEach(p.Offset, OffsetMins, OffsetMaxs);
    p.Rotate = Math::Clamp(p.Rotate, RotateMins, RotateMaxs);
    p.Power = Math::Clamp(p.Power, PowerMins, PowerMaxs);
}

void MonsterDesignController::SetParameterFromInstance() {
    const Ptr<Material> material = FindPatternMaterial(*Character);
    // Without a pattern material, Param and m_Asset keep their former values.
    if (!material)
        return;
    Param.TextureName = PatternTextureName(*material);
    Param.Color = material->GetColor(PATTERN_COLOR);
    Param.Tiling = material->GetTextureScale(PATTERN_TEXTURE);
    Param.Offset = material->GetTextureOffset(PATTERN_TEXTURE);
    Param.Rotate = material->GetFloat(PATTERN_ROTATION);
    Param.Power = material->GetFloat(PATTERN_POWER);
    m_Asset = Make<MountMonsterPatternTextureAsset>(Param.TextureName);
}

void MonsterDesignController::Apply(Parameter p) {
    if (m_IsLoading)
        return;
    // Clamping works on the by-value copy and comes before the store, so Param holds the values
    // that are shown.
    Lim.Apply(p);
    Param = p;
    // Under an unchanged name the current asset stays and only the design values are applied;
    // p.Texture is not looked at.
    if (p.TextureName == m_PrevParam.TextureName) {
        ApplyParameters();
    } else if (p.TextureName.empty()) {
        // An empty name drops the asset, so that ApplyParameters passes a null texture.
        m_Asset = nullptr;
        ApplyParameters();
    } else {
        Character->StartRoutine(
            LoadAndApply(p.Texture ? p.Texture : Make<MountMonsterPatternTextureAsset>(p.TextureName)));
    }
    m_PrevParam = std::move(p);
}

Routine MonsterDesignController::LoadAndApply(Ptr<MountMonsterPatternTextureAsset> asset) {
    m_IsLoading = true;
    // Cleared also when the character goes before the texture comes, so that the controller is not deaf.
    const struct Loading {
        bool& isLoading;
        ~Loading() { isLoading = false; }
    } loading{m_IsLoading};
    // Stored before the wait, so Asset() already returns the new asset while it loads.
    m_Asset = std::move(asset);
    co_await m_Asset->Execute();
    ApplyParameters();
}

void MonsterDesignController::ApplyParameters() {
    const MountMonsterPatternParameter pattern(m_Asset ? m_Asset->GetAsset() : nullptr, Param.ToMonsterDesignModel());
    Character->GetCharacterRenderer()->SetPatternTexture(pattern);
}

} // namespace Velk::Debugs
