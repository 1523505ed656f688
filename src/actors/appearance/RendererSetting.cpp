/*
 * Holds a model's renderers beside its own material copies and carries out changes of look on
 * them. Init must come first: it fills the renderer, copy and standard-shader lists in step, and
 * later methods use one index for all three. Lasting changes such as colours and keywords are
 * written to the copies, while SetMaterial and SetMaterialWithoutTexture only swap what the
 * renderers show until ResetMaterial puts the copies back. The face goes its own way, through a
 * property block for its slot. The scratch lists and the scratch block are shared by all settings,
 * so their content holds only until the next use.
 */
#include "actors/appearance/RendererSetting.h"

#include "actors/appearance/ShaderProperties.h"
#include "actors/assembly/MountMonsterPattern.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/Renderer.h"
#include "presentation/facial/FacialData.h"

namespace Velk {

namespace {

// Faces 0 to 26 are 27 faces, which fill exactly three sheets of nine.
constexpr int LAST_FACE = 26;
constexpr int FACES_PER_SHEET = RendererSetting::COLUMN_COUNT * RendererSetting::ROW_COUNT;
constexpr std::string_view PATTERN_MATERIAL_SUFFIXES[] = {"mat01 (Instance)", "mat (Instance)"};
constexpr std::string_view PATTERN_BLEND_KEYWORDS[] = {"BLEND_MULTITEX", "ADDITIVE_MULTITEX", "MUL_MULTITEX"};

// Ids of the shader keywords, made once, on the first call of Names.
struct Keywords {
    PropertyId transparent{"TRANSPARENT"};
    PropertyId opmonFlash{"OPMON_FLASH"};
    PropertyId aura{"AURA"};
    PropertyId patternLayer{"USE_MULTITEX_AS_PATTERN"};
};

const Keywords& Names() {
    static const Keywords keywords;
    return keywords;
}

/// Scratch lists that every initialisation reuses.
struct SharedBuffers {
    PropertyBlock materialPropertyBlock;
    // Entry i serves lists of i + 1 materials, so a list of three is entry 2.
    std::array<std::vector<Ptr<Material>>, RendererSetting::MaterialArray::SHARED_LENGTHS> sharedArrays;
    std::vector<Ptr<Material>> otherArray;
};

SharedBuffers& Buffers() {
    static SharedBuffers buffers;
    return buffers;
}

// Turns the shadow choice into the vector the shader reads: x is 1 to disable, y is 1 for normal,
// and both are 0 to enable. The z part stays 0 here; only the face sets it, in SetFaceSelfShadow.
Vector4 ShadowVector(RendererSetting::SelfShadowType type) {
    switch (type) {
    case RendererSetting::SelfShadowType::Normal:
        return {0, 1, 0, 0};
    case RendererSetting::SelfShadowType::DisableShadow:
        return {1, 0, 0, 0};
    case RendererSetting::SelfShadowType::EnableShadow:
        break;
    }
    return {0, 0, 0, 0};
}

// Scale in x and y, offset in z and w, for one cell counted row by row. Cell 5 is column 2 of row
// 1, which gives the offset (0.6640625, 0.33203125).
Vector4 FaceWindow(int cell) {
    return {RendererSetting::FACE_WIDTH, RendererSetting::FACE_HEIGHT,
            static_cast<float>(cell % RendererSetting::COLUMN_COUNT) * RendererSetting::FACE_WIDTH,
            static_cast<float>(cell / RendererSetting::COLUMN_COUNT) * RendererSetting::FACE_HEIGHT};
}

void SetTextureIfHas(Material& material, PropertyId id, const Ptr<Texture>& texture) {
    if (material.HasProperty(id))
        material.SetTexture(id, texture);
}

// Visits the setting's copies, not what the renderers show at the moment. A change made while
// another material is swapped in therefore appears once ResetMaterial has run.
template <class Each>
void ForEachMaterial(const std::vector<std::vector<Ptr<Material>>>& materials, Each each) {
    for (const std::vector<Ptr<Material>>& slots : materials)
        for (const Ptr<Material>& material : slots)
            if (material)
                each(*material);
}

} // namespace

// The returned list belongs to the shared buffers and the next call for the same length hands out
// the same one, so use it up before asking again. A shared list still holds the materials of its
// last use, which means the caller has to write every slot.
std::vector<Ptr<Material>>& RendererSetting::MaterialArray::Get(int length) {
    SharedBuffers& buffers = Buffers();
    if (length >= 1 && length <= SHARED_LENGTHS) {
        std::vector<Ptr<Material>>& shared = buffers.sharedArrays.at(length - 1);
        shared.resize(length);
        return shared;
    }
    // Zero, negative lengths and lengths above five come here; a negative one is raised to 0 and
    // gives an empty list.
    buffers.otherArray = std::vector<Ptr<Material>>(std::max(length, 0));
    return buffers.otherArray;
}

// Compares addresses, not content: a list with equal materials that is not one of the buffers is
// not shared.
bool RendererSetting::MaterialArray::IsShared(const std::vector<Ptr<Material>>& array) {
    for (const std::vector<Ptr<Material>>& shared : Buffers().sharedArrays)
        if (&shared == &array)
            return true;
    return false;
}

// Lets go of the materials but keeps each list's length; the list for other lengths is left as it
// is.
void RendererSetting::MaterialArray::Clear() {
    for (std::vector<Ptr<Material>>& shared : Buffers().sharedArrays)
        std::fill(shared.begin(), shared.end(), nullptr);
}

void RendererSetting::Init(std::vector<Handle<Renderer>> given) {
    // The list given becomes the setting's own, so that a model's renderers are gathered into one list only.
    renderers = std::move(given);
    // This has to happen before the copies are taken, because m_Materials[i] must belong to
    // renderers[i] from here on. A renderer that dies later keeps its place and is skipped, so the
    // indices still match.
    std::erase_if(renderers, [](const Handle<Renderer>& renderer) {
        return !renderer || CachedCast<ParticleRenderer>(renderer.Get());
    });
    m_Materials.clear();
    m_IsStandardMaterials.clear();
    m_Materials.reserve(renderers.size());
    m_IsStandardMaterials.reserve(renderers.size());
    for (const Handle<Renderer>& renderer : renderers) {
        const std::vector<Ptr<Material>>& copies = m_Materials.emplace_back(renderer->Materials());
        // Every flag starts as false, so an empty slot is never treated as a standard material.
        std::vector<bool>& standard = m_IsStandardMaterials.emplace_back(copies.size());
        for (std::size_t slot = 0; slot < copies.size(); ++slot) {
            const Ptr<Material>& material = copies[slot];
            if (!material)
                continue;
            // If several slots match, the last one becomes the face.
            if (material->Name().find(FaceMaterialToken) != std::string::npos)
                TakeFace(renderer, static_cast<int>(slot), material);
            standard[slot] = material->GetShader() && material->GetShader()->Name().ends_with(StandardShaderToken);
        }
    }
    // Makes the next transparency below 1 count as a crossing, so that the keyword reaches the new
    // copies.
    isUsingTransparentPass = false;
    // Only the first slot of the first renderer is asked, and ResetEmissionColor later gives its
    // colour to all copies. Without such a slot or input the earlier default stays, black at the
    // start.
    if (!m_Materials.empty() && !m_Materials.front().empty() && m_Materials.front().front() &&
        m_Materials.front().front()->HasProperty(ShaderProperties::EmissionColor()))
        defaultEmissionColor = m_Materials.front().front()->GetColor(ShaderProperties::EmissionColor());
}

// Remembers where the face sits and which textures it starts with, so that SetFace can return from
// an atlas sheet to the model's own. The slot number is needed because the property block is set
// for one slot, and a fresh block drops the overrides of an earlier face.
void RendererSetting::TakeFace(const Handle<Renderer>& renderer, int slot, const Ptr<Material>& material) {
    m_FaceRenderer = renderer;
    m_FaceMaterialIndex = slot;
    faceMaterial = material;
    m_FaceMaterialProperty = PropertyBlock();
    defaultFaceAlbedo = material->GetTexture(ShaderProperties::MainTex());
    defaultFaceMask = material->HasProperty(ShaderProperties::MaskTex())
                          ? material->GetTexture(ShaderProperties::MaskTex())
                          : nullptr;
    defaultFaceAO =
        material->HasProperty(ShaderProperties::AOTex()) ? material->GetTexture(ShaderProperties::AOTex()) : nullptr;
}

// With the face material gone, SetFace and SetFaceSelfShadow return without doing anything until
// Init finds a face again.
void RendererSetting::Dispose() {
    renderers.clear();
    m_Materials.clear();
    m_IsStandardMaterials.clear();
    faceMaterial = nullptr;
    m_FaceRenderer = {};
    defaultFaceAlbedo = nullptr;
    defaultFaceMask = nullptr;
    defaultFaceAO = nullptr;
    m_TemporaryMaterial.clear();
}

void RendererSetting::SetVisible(bool visible) {
    for (const Handle<Renderer>& renderer : renderers)
        if (renderer)
            renderer->SetEnabled(visible);
}

bool RendererSetting::IsOnCamera() const {
    return std::any_of(renderers.begin(), renderers.end(),
                       [](const Handle<Renderer>& renderer) { return renderer && renderer->IsVisible(); });
}

void RendererSetting::SetFaceAtlas(Ptr<CharacterFaceAtlas> atlas, bool isHighRes) {
    faceAtlas = std::move(atlas);
    m_IsHighResFace = isHighRes;
}

// Picks a sheet, swaps the textures only if that sheet is not the one showing, then moves the
// window to the cell. An atlasIndex of -1 stands for the model's own sheet. A request for a sheet
// that can't be had leaves the present face and index alone.
void RendererSetting::SetFace(int num) {
    if (num < 0 || num > LAST_FACE || !faceMaterial)
        return;
    // This is the sheet on show now, which may already come from the atlas.
    const Ptr<Texture> sheet = faceMaterial->GetTexture(ShaderProperties::MainTex());
    if (!sheet || sheet->Width() < COMBINE_SIZE || sheet->Height() < COMBINE_SIZE)
        return;
    int cell = num;
    if (num < FACES_PER_SHEET && !m_IsHighResFace) {
        if (atlasIndex >= 0) {
            ShowFaceTextures(defaultFaceAlbedo, defaultFaceMask, defaultFaceAO);
            atlasIndex = -1;
        }
    } else {
        // A normal model has faces 0 to 8 on its own sheet, so its atlas starts at face 9; a
        // high-resolution one takes all its faces from the atlas. Face 10 is thus sheet 10 / 9 - 1
        // = 0 on a normal model and sheet 1 on a high-resolution one, and cell 10 % 9 = 1 on both.
        const int sheetIndex = m_IsHighResFace ? num / FACES_PER_SHEET : num / FACES_PER_SHEET - 1;
        if (sheetIndex != atlasIndex) {
            if (!faceAtlas) {
                EngineLog::Error("FaceAtlasが設定されていないのにデフォルト以外の顔IDが設定されています。");
                return;
            }
            // A sheet without its picture would blank the face for good: later faces read the sheet's size.
            if (sheetIndex >= static_cast<int>(faceAtlas->Albedos.size()) || !faceAtlas->Albedos[sheetIndex]) {
                EngineLog::Error(Format("The face atlas has no sheet {0} for face {1}", sheetIndex, num));
                return;
            }
            // The mask and AO lists may be shorter than the albedo list; a missing entry gives
            // null instead of reading past the end.
            const auto at = [sheetIndex](const std::vector<Ptr<Texture>>& list) {
                return sheetIndex < static_cast<int>(list.size()) ? list[sheetIndex] : nullptr;
            };
            ShowFaceTextures(at(faceAtlas->Albedos), at(faceAtlas->Masks), at(faceAtlas->AOs));
            atlasIndex = sheetIndex;
        }
        cell = num % FACES_PER_SHEET;
    }
    const Vector4 window = FaceWindow(cell);
    // The block is drawn over the material, so the window has to go into both to keep them in
    // agreement.
    faceMaterial->SetVector(ShaderProperties::MainTexST(), window);
    m_FaceMaterialProperty.SetVector(ShaderProperties::MainTexST(), window);
    ApplyFaceBlock();
}

void RendererSetting::ShowFaceTextures(const Ptr<Texture>& albedo, const Ptr<Texture>& mask, const Ptr<Texture>& ao) {
    faceMaterial->SetTexture(ShaderProperties::MainTex(), albedo);
    SetTextureIfHas(*faceMaterial, ShaderProperties::MaskTex(), mask);
    SetTextureIfHas(*faceMaterial, ShaderProperties::AOTex(), ao);
    m_FaceMaterialProperty.SetTexture(ShaderProperties::MainTex(), albedo);
    if (mask)
        m_FaceMaterialProperty.SetTexture(ShaderProperties::MaskTex(), mask);
    if (ao)
        m_FaceMaterialProperty.SetTexture(ShaderProperties::AOTex(), ao);
}

void RendererSetting::ApplyFaceBlock() {
    if (m_FaceRenderer)
        m_FaceRenderer->SetPropertyBlock(m_FaceMaterialProperty, m_FaceMaterialIndex);
}

// For the values 0.5, 0.3 and 1 in turn, the first call turns the keyword on and writes 0.5, the
// second writes only 0.3, and the third turns the keyword off and leaves 0.3 in the copies, unused
// by this method until the next value below 1.
void RendererSetting::SetTransparency(float transparency) {
    const bool transparent = transparency < 1;
    ForEachMaterial(m_Materials, [&](Material& material) {
        if (transparent != isUsingTransparentPass)
            material.SetKeyword(Names().transparent, transparent);
        if (transparent)
            material.SetFloat(ShaderProperties::Transparency(), transparency);
    });
    // Updated only after the loop, since each material compares against the old state; changed
    // inside it, the first material alone would get the keyword.
    isUsingTransparentPass = transparent;
}

void RendererSetting::SetOpmonFlash(bool enabled) {
    ForEachMaterial(m_Materials, [&](Material& material) { material.SetKeyword(Names().opmonFlash, enabled); });
}

void RendererSetting::SetAura(bool enabled) {
    ForEachMaterial(m_Materials, [&](Material& material) {
        material.SetKeyword(Names().aura, enabled);
        material.SetPassEnabled(AuraPass, enabled);
    });
}

void RendererSetting::SetOpmonFlashColor(const Color& color) {
    ForEachMaterial(m_Materials,
                    [&](Material& material) { material.SetColor(ShaderProperties::OutlineOpmonColor(), color); });
}

void RendererSetting::SetEmissionColor(const Color& color) {
    ForEachMaterial(m_Materials, [&](Material& material) {
        if (material.HasProperty(ShaderProperties::EmissionColor()))
            material.SetColor(ShaderProperties::EmissionColor(), color);
    });
}

void RendererSetting::ResetEmissionColor() {
    SetEmissionColor(defaultEmissionColor);
}

// Writes to the copies. Once SetFaceSelfShadow has run, the face's block carries its own value for
// this input, which is drawn over the one set here.
void RendererSetting::SetSelfShadow(SelfShadowType selfShadowType) {
    const Vector4 value = ShadowVector(selfShadowType);
    ForEachMaterial(m_Materials,
                    [&](Material& material) { material.SetVector(ShaderProperties::DisableShadowMap(), value); });
}

void RendererSetting::SetFaceSelfShadow(SelfShadowType selfShadowType, bool enableDirectionalLight) {
    if (!faceMaterial)
        return;
    Vector4 value = ShadowVector(selfShadowType);
    // z is 1 when the directional light is off, so Normal without the light gives (0, 1, 1, 0).
    value.z = enableDirectionalLight ? 0.0f : 1.0f;
    m_FaceMaterialProperty.SetVector(ShaderProperties::DisableShadowMap(), value);
    ApplyFaceBlock();
}

void RendererSetting::SetMainMulColor(const Color& color) {
    ForEachMaterial(m_Materials,
                    [&](Material& material) { material.SetColor(ShaderProperties::MainMulColor(), color); });
}

// The break leaves only the slot loop, so the search starts again on the next renderer.
void RendererSetting::SetPatternTexture(const MountMonsterPatternParameter& patternParam) {
    for (const std::vector<Ptr<Material>>& slots : m_Materials) {
        for (const Ptr<Material>& material : slots) {
            if (!material)
                continue;
            const std::string& name = material->Name();
            if (std::none_of(std::begin(PATTERN_MATERIAL_SUFFIXES), std::end(PATTERN_MATERIAL_SUFFIXES),
                             [&](std::string_view suffix) { return name.ends_with(suffix); }))
                continue;
            patternParam.Apply(*material);
            break;
        }
    }
}

// Reads what the renderer shows now, which after SetMaterial is the swapped-in material and not
// the copy.
Ptr<Material> RendererSetting::GetFirstMaterial() const {
    if (renderers.empty() || !renderers.front())
        return nullptr;
    return renderers.front()->SharedMaterial();
}

void RendererSetting::SetMaterial(const Ptr<Material>& material) {
    for (const Handle<Renderer>& renderer : renderers) {
        if (!renderer)
            continue;
        std::vector<Ptr<Material>>& slots = MaterialArray::Get(static_cast<int>(renderer->SharedMaterials().size()));
        // Fills all slots, because the shared list may still hold materials from its last use.
        std::fill(slots.begin(), slots.end(), material);
        renderer->SetSharedMaterials(slots);
    }
}

// The copies go back first, then an emptied block is set on each slot, and the made materials are
// let go last, when the renderers no longer show them.
void RendererSetting::ResetMaterial() {
    PropertyBlock& block = Buffers().materialPropertyBlock;
    block.Clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const Handle<Renderer>& renderer = renderers[i];
        if (!renderer)
            continue;
        renderer->SetSharedMaterials(m_Materials[i]);
        for (int slot = 0; slot < static_cast<int>(m_Materials[i].size()); ++slot)
            renderer->SetPropertyBlock(block, slot);
    }
    m_TemporaryMaterial.clear();
}

// Matches the start of the name because a copy's name can carry an ending such as "(Instance)".
void RendererSetting::ReplaceMaterials(std::string_view baseMaterialName, const Material& material) {
    ForEachMaterial(m_Materials, [&](Material& copy) {
        if (copy.Name().starts_with(baseMaterialName))
            copy.CopyPropertiesFrom(material);
    });
}

// Appends to the list without clearing it; the name may stand anywhere in the material's name.
void RendererSetting::GetMaterialList(std::vector<Ptr<Material>>& list, std::string_view name) const {
    for (const std::vector<Ptr<Material>>& slots : m_Materials)
        for (const Ptr<Material>& material : slots)
            if (material && material->Name().find(name) != std::string::npos)
                list.push_back(material);
}

Ptr<Material> RendererSetting::FindMaterial(std::string_view name) const {
    for (const std::vector<Ptr<Material>>& slots : m_Materials)
        for (const Ptr<Material>& material : slots)
            if (material && material->Name().find(name) != std::string::npos)
                return material;
    return nullptr;
}

// Slots whose shader is not the standard one keep their copy, so only the standard parts take on
// the effect.
void RendererSetting::SetMaterialWithoutTexture(const Ptr<Material>& material) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const Handle<Renderer>& renderer = renderers[i];
        if (!renderer)
            continue;
        const std::vector<Ptr<Material>>& copies = m_Materials[i];
        std::vector<Ptr<Material>>& slots = MaterialArray::Get(static_cast<int>(copies.size()));
        for (int slot = 0; slot < static_cast<int>(copies.size()); ++slot)
            slots[slot] =
                m_IsStandardMaterials[i][slot] ? WithoutTexture(renderer, slot, copies[slot], material) : copies[slot];
        renderer->SetSharedMaterials(slots);
    }
}

// Prepares one slot: the model's textures go into the slot's property block, and the result is the
// material to show there. That is the given material itself, or a clone of it when the copy uses a
// pattern layer.
Ptr<Material> RendererSetting::WithoutTexture(const Handle<Renderer>& renderer, int slot, const Ptr<Material>& copy,
                                              const Ptr<Material>& material) {
    PropertyBlock& block = Buffers().materialPropertyBlock;
    block.Clear();
    // Starts from the overrides already on the slot, so that these, such as the face's window,
    // survive the new block.
    block.Merge(renderer->GetPropertyBlock(slot));
    block.SetTexture(ShaderProperties::MainTex(), copy->GetTexture(ShaderProperties::MainTex()));
    if (copy->HasProperty(ShaderProperties::MaskTex()))
        block.SetTexture(ShaderProperties::MaskTex(), copy->GetTexture(ShaderProperties::MaskTex()));
    Ptr<Material> result = material;
    if (copy->IsKeywordEnabled(Names().patternLayer)) {
        float power = copy->GetFloat(ShaderProperties::AddAndMulPower());
        // Keywords are set on the material, not in the block. Without a clone they would turn the
        // pattern on for every slot that shows the given material.
        result = material->Clone();
        // Only the first blend keyword found is carried over, in the order of the table.
        for (const std::string_view keyword : PATTERN_BLEND_KEYWORDS) {
            if (copy->IsKeywordEnabled(keyword)) {
                result->EnableKeyword(keyword);
                break;
            }
        }
        result->EnableKeyword(Names().patternLayer);
        if (power > 0 && copy->GetTexture(ShaderProperties::MultiTex())) {
            block.SetTexture(ShaderProperties::MultiTex(), copy->GetTexture(ShaderProperties::MultiTex()));
            block.SetColor(ShaderProperties::MultiMulColor(), copy->GetColor(ShaderProperties::MultiMulColor()));
            const Vector2 scale = copy->GetTextureScale(ShaderProperties::MultiTex());
            const Vector2 offset = copy->GetTextureOffset(ShaderProperties::MultiTex());
            block.SetVector(ShaderProperties::MultiTexST(), {scale.x, scale.y, offset.x, offset.y});
            block.SetFloat(ShaderProperties::MultiTexRotate(), copy->GetFloat(ShaderProperties::MultiTexRotate()));
        } else {
            // No pattern texture or no strength: a power of 0.5 without a texture is written as 0,
            // so the clone doesn't keep a strength with nothing to go with it.
            power = 0;
        }
        block.SetFloat(ShaderProperties::AddAndMulPower(), power);
        // Keeps the clone on record until ResetMaterial or Dispose clears the list; each further
        // call adds new clones.
        m_TemporaryMaterial.push_back(result);
    }
    renderer->SetPropertyBlock(block, slot);
    return result;
}

} // namespace Velk
