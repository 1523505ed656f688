#pragma once

#include "engine/render/Renderer.h"
#include "presentation/animation/CharacterFaceType.h"
#include "presentation/facial/FacialData.h"
#include "presentation/timeline/TimelineBindingController.h"

namespace Velk {

class Character;

/// Shows a face through the character's renderer as the clip starts.
class RuntimeFacialControllPlayableBehaviour final : public ClipBehaviour {
public:
    static constexpr const char* EYE_MATERIAL_PHRASE = "_eye";

    /// A target without a character keeps none, with an error line.
    void Setup(const Handle<SceneObject>& target, CharacterFaceType pattern);
    void WhenStarted(const ClipFrame& frame) override;

private:
    CharacterFaceType m_Pattern = CharacterFaceType::Normal;
    Handle<Character> m_Target;
};

class RuntimeFacialControllPlayableAsset final : public ClipAsset, public ITargetPlayableAsset {
public:
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    Handle<SceneObject> GetTarget() const override { return target; }
    void SetTarget(const Handle<SceneObject>& value) override { target = value; }

private:
    VELK_REFLECT(RuntimeFacialControllPlayableAsset);

    Handle<SceneObject> target;
    CharacterFaceType pattern = CharacterFaceType::Normal;
};

/// Shows one tile of an avatar's 3 x 3 face atlas on its face material, the extra pages coming from an atlas asset.
class RuntimeAvaterFacialControlPlayableBehaviour final : public ClipBehaviour {
public:
    static constexpr const char* FaceMaterialToken = "_mat02";
    static constexpr int COMBINE_SIZE = 512;
    static constexpr int COLUMN_COUNT = 3;
    static constexpr int ROW_COUNT = 3;
    static constexpr int COLUMN_PIXEL_COUNT = 170;
    static constexpr int ROW_PIXEL_COUNT = 170;
    static constexpr float FACE_WIDTH = 0.33203125f;
    static constexpr float FACE_HEIGHT = 0.33203125f;

    /// Finds the face material among the target's renderers.
    void Setup(const Handle<SceneObject>& target);
    void Setup(const Handle<SceneObject>& target, CharacterFaceType pattern, Ptr<CharacterFaceAtlas> atlas);
    void WhenStarted(const ClipFrame& /*frame*/) override { SetFace(static_cast<int>(m_Pattern)); }
    /// Nothing for a negative face, without a face material, or on a picture smaller than the atlas.
    void SetFace(int num);

    int AtlasIndex() const { return m_AtlasIndex; }
    const Ptr<Material>& FaceMaterial() const { return m_FaceMaterial; }

private:
    void SetTextures(const Ptr<Texture>& albedo, const Ptr<Texture>& mask, const Ptr<Texture>& ao);

    CharacterFaceType m_Pattern = CharacterFaceType::Normal;
    Ptr<Material> m_FaceMaterial;
    Ptr<CharacterFaceAtlas> m_FaceAtlas;
    PropertyBlock m_FaceMaterialProperty;
    Handle<Renderer> m_FaceRenderer;
    int m_FaceMaterialIndex = 0;
    int m_AtlasIndex = -1;
    Ptr<Texture> m_DefaultFaceAlbedo;
    Ptr<Texture> m_DefaultFaceMask;
    Ptr<Texture> m_DefaultFaceAO;
};

class RuntimeAvaterFacialControlPlayableAsset final : public ClipAsset, public IHasExposureReferences {
public:
    Ptr<ClipBehaviour> CreateBehaviour(TimelineDirector& director, const TimelineTrack& track) override;
    std::vector<std::string> ReferencesKey() const override { return m_ExposureRefKey; }
    std::string ClipResolverKeyPrefix() const override { return m_ClipResolverKeyPrefix; }
    std::map<std::string, Handle<Object>> GetExposuredObjectDictionary(const TimelineDirector& director) const override;

private:
    VELK_REFLECT(RuntimeAvaterFacialControlPlayableAsset);

    ExposedReference m_Target;
    CharacterFaceType m_Pattern = CharacterFaceType::Normal;
    Ptr<CharacterFaceAtlas> m_ExtendAtlas;
    std::string m_ClipResolverKeyPrefix;
    std::vector<std::string> m_ExposureRefKey{"TargetCharacter"};
};

} // namespace Velk
