#pragma once

#include "engine/math/Color.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Velk {

class CharacterFaceAtlas;
struct MountMonsterPatternParameter;

/// The drawing control of one model: its renderers, its own copies of their materials, and the changes of look that
/// act on all of them at once. Every change works on the copies, so no other character's materials are touched. The
/// face material (its name holds "_mat02") shows one cell of a 3 x 3 sheet of faces; further sheets come from an atlas.
class RendererSetting : public Object {
public:
    static constexpr int COMBINE_SIZE = 512;
    static constexpr int COLUMN_COUNT = 3;
    static constexpr int ROW_COUNT = 3;
    static constexpr int COLUMN_PIXEL_COUNT = 170;
    static constexpr int ROW_PIXEL_COUNT = 170;
    /// One cell as a share of the sheet: 170 / 512, not a third.
    static constexpr float FACE_WIDTH = 0.33203125f;
    static constexpr float FACE_HEIGHT = 0.33203125f;
    static constexpr std::string_view AuraPass = "Lightweight3rdAfterOpaquePostProcess";
    static constexpr std::string_view StandardShaderToken = "Character/Standard";
    static constexpr std::string_view FaceMaterialToken = "_mat02";

    enum class SelfShadowType : int32_t {
        Normal = 0,
        DisableShadow = 1,
        EnableShadow = 2
    };

    /// Shared slot lists of one to five materials, so that swapping materials allocates nothing for the usual sizes.
    struct MaterialArray {
        static constexpr int SHARED_LENGTHS = 5;
        /// The shared list of that length, or a new one for any other length.
        static std::vector<Ptr<Material>>& Get(int length);
        static bool IsShared(const std::vector<Ptr<Material>>& array);
        static void Clear();
    };

    /// Takes the renderers, particle renderers left out, and their own material copies.
    void Init(std::vector<Handle<Renderer>> renderers);
    /// Forgets the renderers, the copies and the face.
    void Dispose();

    void SetVisible(bool visible);
    /// Some renderer is seen by a camera.
    bool IsOnCamera() const;

    /// Nothing is redrawn until the next face.
    void SetFaceAtlas(Ptr<CharacterFaceAtlas> atlas, bool isHighRes);
    const Ptr<CharacterFaceAtlas>& FaceAtlas() const { return faceAtlas; }
    bool IsHighResFace() const { return m_IsHighResFace; }
    /// Faces 0 to 26; others, and a model without a face sheet of 512 x 512 or more, change nothing.
    void SetFace(int num);
    /// Below 1 turns the keyword "TRANSPARENT" on and writes the value; the keyword changes only when crossing 1.
    void SetTransparency(float transparency);
    void SetOpmonFlash(bool enabled);
    /// The keyword "AURA" and the aura's pass.
    void SetAura(bool enabled);
    void SetOpmonFlashColor(const Color& color);
    void SetEmissionColor(const Color& color);
    void ResetEmissionColor();
    void SetSelfShadow(SelfShadowType selfShadowType);
    /// Only for a model with a face.
    void SetFaceSelfShadow(SelfShadowType selfShadowType, bool enableDirectionalLight);
    void SetMainMulColor(const Color& color);
    /// On each renderer, the first material whose name ends with "mat01 (Instance)" or "mat (Instance)".
    void SetPatternTexture(const MountMonsterPatternParameter& patternParam);

    Ptr<Material> GetFirstMaterial() const;
    /// Puts the material in every slot; the copies stay for `ResetMaterial`.
    void SetMaterial(const Ptr<Material>& material);
    /// Gives the renderers their copies back, removes the texture overrides and destroys the made materials.
    void ResetMaterial();
    /// Copies the material's values into every copy whose name starts with the base name.
    void ReplaceMaterials(std::string_view baseMaterialName, const Material& material);
    void GetMaterialList(std::vector<Ptr<Material>>& list, std::string_view name) const;
    Ptr<Material> FindMaterial(std::string_view name) const;
    /// Puts a flash or effect material on the standard character materials, keeping the model's own textures.
    void SetMaterialWithoutTexture(const Ptr<Material>& material);

    const std::vector<Handle<Renderer>>& Renderers() const { return renderers; }
    const std::vector<std::vector<Ptr<Material>>>& Materials() const { return m_Materials; }
    const Ptr<Material>& FaceMaterial() const { return faceMaterial; }
    /// What the face's renderer draws with over its material: its self-shadow among them.
    const PropertyBlock& FaceMaterialProperty() const { return m_FaceMaterialProperty; }
    int AtlasIndex() const { return atlasIndex; }
    bool IsUsingTransparentPass() const { return isUsingTransparentPass; }
    std::size_t TemporaryMaterialCount() const { return m_TemporaryMaterial.size(); }

private:
    void TakeFace(const Handle<Renderer>& renderer, int slot, const Ptr<Material>& material);
    void ShowFaceTextures(const Ptr<Texture>& albedo, const Ptr<Texture>& mask, const Ptr<Texture>& ao);
    void ApplyFaceBlock();
    Ptr<Material> WithoutTexture(const Handle<Renderer>& renderer, int slot, const Ptr<Material>& copy,
                                 const Ptr<Material>& material);

    std::vector<Handle<Renderer>> renderers;
    std::vector<std::vector<Ptr<Material>>> m_Materials;
    std::vector<std::vector<bool>> m_IsStandardMaterials;
    Ptr<Material> faceMaterial;
    Handle<Renderer> m_FaceRenderer;
    PropertyBlock m_FaceMaterialProperty;
    int m_FaceMaterialIndex = 0;
    Ptr<Texture> defaultFaceAlbedo;
    Ptr<Texture> defaultFaceMask;
    Ptr<Texture> defaultFaceAO;
    int atlasIndex = -1;
    Ptr<CharacterFaceAtlas> faceAtlas;
    bool m_IsHighResFace = false;
    Color defaultEmissionColor = Color::Black();
    bool isUsingTransparentPass = false;
    std::vector<Ptr<Material>> m_TemporaryMaterial;
};

} // namespace Velk
