/*
 * Shows a face as a timeline clip starts, in two ways: one behaviour hands the face to the
 * character's renderer, the other picks a tile of a face texture on an avatar's material. In both,
 * the clip asset's CreateBehaviour makes the behaviour and calls Setup, which has to find its
 * target before WhenStarted can show anything. The avatar's Setup also keeps the material's own
 * textures, because SetFace swaps them for atlas pages and later needs them back. The reflected
 * fields of the face data assets are registered here too.
 */
#include "presentation/facial/FacialTimelineClips.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/TimelineDirector.h"

namespace Velk {

VELK_REGISTER(FacialData) {
    VELK_FIELDS(faceTexture, aOTexture, maskTexture, faceDispDuration, mouthDispDuration);
}
VELK_REGISTER(FacialPatternData) {
    VELK_FIELDS(customName, facialDatas);
}
VELK_REGISTER(CharacterFacialData) {
    VELK_FIELDS(pattern);
}
VELK_REGISTER(CharacterFaceAtlas) {
    VELK_FIELDS(Albedos, Masks, AOs);
}
VELK_REGISTER(RuntimeFacialControllPlayableAsset) {
    VELK_FIELDS(target, pattern);
}
VELK_REGISTER(RuntimeAvaterFacialControlPlayableAsset) {
    VELK_FIELDS(m_Target, m_Pattern, m_ExtendAtlas, m_ClipResolverKeyPrefix);
}

namespace {

const PropertyId MAIN_TEX("_MainTex");
const PropertyId MASK_TEX("_MaskTex");
const PropertyId AO_TEX("_AOTex");
const PropertyId MAIN_TEX_ST("_MainTex_ST");
constexpr int FACES_PER_PAGE = 9;
// The highest face on the material's own texture: faces count from 0, so it is one less than a
// page holds.
constexpr int DEFAULT_FACE_MAX = 8;

} // namespace

// Through the renderer.

void RuntimeFacialControllPlayableBehaviour::Setup(const Handle<SceneObject>& target, CharacterFaceType pattern) {
    m_Pattern = pattern;
    m_Target = target ? target->GetComponent<Character>() : nullptr;
    if (!m_Target)
        EngineLog::Error("[RuntimeFacialControllPlayableBehaviour] Not Found character.");
}

void RuntimeFacialControllPlayableBehaviour::WhenStarted(const ClipFrame& /*frame*/) {
    // The character may be gone or have no renderer by now, and then the face stays as it is.
    if (m_Target && m_Target->GetCharacterRenderer())
        m_Target->GetCharacterRenderer()->SetFaceType(m_Pattern);
}

Ptr<ClipBehaviour> RuntimeFacialControllPlayableAsset::CreateBehaviour(TimelineDirector& /*director*/,
                                                                       const TimelineTrack& /*track*/) {
    const auto behaviour = Make<RuntimeFacialControllPlayableBehaviour>();
    behaviour->Setup(target, pattern);
    return behaviour;
}

// Through an avatar's face material.

void RuntimeAvaterFacialControlPlayableBehaviour::Setup(const Handle<SceneObject>& target) {
    if (!target)
        return;
    for (const Handle<Renderer>& renderer : target->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // Particle renderers are passed over even when one of their materials carries the token.
        if (renderer.As<ParticleRenderer>())
            continue;
        const std::vector<Ptr<Material>>& materials = renderer->Materials();
        for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
            const Ptr<Material>& material = materials[slot];
            if (!material || material->Name().find(FaceMaterialToken) == std::string::npos)
                continue;
            // The search goes on after a match, so with several face materials the last slot of
            // the last renderer wins.
            m_FaceMaterial = material;
            m_FaceRenderer = renderer;
            m_FaceMaterialIndex = slot;
            m_FaceMaterialProperty = PropertyBlock();
            // To be read before the first SetFace, which may replace the textures on the material
            // itself: they are the way back from an atlas page to faces 0 to 8.
            m_DefaultFaceAlbedo = material->GetTexture(MAIN_TEX);
            if (material->HasProperty(MASK_TEX))
                m_DefaultFaceMask = material->GetTexture(MASK_TEX);
            if (material->HasProperty(AO_TEX))
                m_DefaultFaceAO = material->GetTexture(AO_TEX);
        }
    }
}

void RuntimeAvaterFacialControlPlayableBehaviour::Setup(const Handle<SceneObject>& target, CharacterFaceType pattern,
                                                        Ptr<CharacterFaceAtlas> atlas) {
    m_Pattern = pattern;
    m_FaceAtlas = std::move(atlas);
    Setup(target);
}

void RuntimeAvaterFacialControlPlayableBehaviour::SetTextures(const Ptr<Texture>& albedo, const Ptr<Texture>& mask,
                                                              const Ptr<Texture>& ao) {
    // The material and the block get the same textures. The block reaches the renderer only when
    // SetFace hands it over at its end.
    for (PropertyBlock* block : {static_cast<PropertyBlock*>(m_FaceMaterial.Get()), &m_FaceMaterialProperty}) {
        block->SetTexture(MAIN_TEX, albedo);
        block->SetTexture(MASK_TEX, mask);
        block->SetTexture(AO_TEX, ao);
    }
}

void RuntimeAvaterFacialControlPlayableBehaviour::SetFace(int num) {
    if (num < 0 || !m_FaceMaterial)
        return;
    const Ptr<Texture> picture = m_FaceMaterial->GetTexture(MAIN_TEX);
    if (!picture || picture->Width() < COMBINE_SIZE || picture->Height() < COMBINE_SIZE)
        return;
    // Faces 0 to 8 are tiles of the material's own texture; from 9 on they need the atlas asset.
    if (num > DEFAULT_FACE_MAX) {
        if (!m_FaceAtlas) {
            EngineLog::Error("FaceAtlasが設定されていないのにデフォルト以外の顔IDが設定されています。");
            return;
        }
        // Page 0 of the atlas starts at face 9, hence the 1 taken off: face 20 gives 20 / 9 - 1 =
        // page 1, and further down 20 % 9 = tile 2.
        const int page = num / FACES_PER_PAGE - 1;
        // Only the albedo list decides whether a page exists; a shorter mask or occlusion list
        // gives null for that page.
        const auto at = [page](const std::vector<Ptr<Texture>>& textures) {
            return page < static_cast<int>(textures.size()) ? textures[page] : nullptr;
        };
        if (page >= static_cast<int>(m_FaceAtlas->Albedos.size())) {
            EngineLog::Error(
                Format("Face {0} lies past the {1} pages of the face atlas", num, m_FaceAtlas->Albedos.size()));
            return;
        }
        SetTextures(at(m_FaceAtlas->Albedos), at(m_FaceAtlas->Masks), at(m_FaceAtlas->AOs));
        m_AtlasIndex = page;
        num %= FACES_PER_PAGE;
    } else if (m_AtlasIndex >= 0) {
        // Coming back from an atlas page. While the index is -1 the material's own textures are
        // still in place.
        SetTextures(m_DefaultFaceAlbedo, m_DefaultFaceMask, m_DefaultFaceAO);
        m_AtlasIndex = -1;
    }
    // Tile 5 lies in column 2 and row 1, so its offset is 0.6640625 by 0.33203125. A tile measures
    // 170 of 512 pixels, which is the 0.33203125.
    const float column = static_cast<float>(num % COLUMN_COUNT);
    const float row = static_cast<float>(num / COLUMN_COUNT);
    const Vector4 tile{FACE_WIDTH, FACE_HEIGHT, column * FACE_WIDTH, row * FACE_HEIGHT};
    m_FaceMaterial->SetVector(MAIN_TEX_ST, tile);
    m_FaceMaterialProperty.SetVector(MAIN_TEX_ST, tile);
    if (m_FaceRenderer)
        m_FaceRenderer->SetPropertyBlock(m_FaceMaterialProperty, m_FaceMaterialIndex);
}

Ptr<ClipBehaviour> RuntimeAvaterFacialControlPlayableAsset::CreateBehaviour(TimelineDirector& director,
                                                                            const TimelineTrack& /*track*/) {
    const auto behaviour = Make<RuntimeAvaterFacialControlPlayableBehaviour>();
    behaviour->Setup(Resolve<SceneObject>(director, m_Target, m_ExposureRefKey[0]), m_Pattern, m_ExtendAtlas);
    return behaviour;
}

std::map<std::string, Handle<Object>> RuntimeAvaterFacialControlPlayableAsset::GetExposuredObjectDictionary(
    const TimelineDirector& director) const {
    // The key is the one that CreateBehaviour resolves the target with, so both places have to use
    // the same entry.
    return {{m_ExposureRefKey[0], director.Resolve<SceneObject>(m_Target)}};
}

} // namespace Velk
