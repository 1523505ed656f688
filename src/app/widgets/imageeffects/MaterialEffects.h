#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

/// Gives the graphic on its object a material of its own for as long as it lives. Inert without a graphic.
class MaterialEffect : public UIComponent {
public:
    void Initialize();
    void Dispose();

protected:
    void WhenCreated() override { Initialize(); }
    void WhenDestroyed() override { Dispose(); }

    virtual Ptr<Shader> FindShader() = 0;
    /// Writes all the component's values into the new material.
    virtual void SetUpMaterial() = 0;

    Handle<Graphic> m_TargetGraphic;
    Ptr<Material> m_CurrentMaterial;
};

/// Multiplies a graphic's alpha by that of a picture stretched over a rectangle.
class AlphaMaskBase : public MaterialEffect, public IMeshModifier {
public:
    static constexpr std::string_view UI_ALPHA_MASK_SHADER = "Velk/UI/AlphaMask";
    /// What the mask gives outside its rectangle.
    VELK_MEMBER_ENUM(MaskOuterType, Wrap = 0, One = 1, Zero = 2);

    void SetTexture();
    void SetRect();
    /// Tells the shader where in the graphic each vertex lies, which an atlas's coordinates do not.
    void ModifyMesh(UIMesh& mesh) override;

protected:
    virtual Ptr<Texture> MaskTexture() const = 0;
    virtual Ptr<Sprite> MaskSprite() const { return nullptr; }

private:
    VELK_REFLECT(AlphaMaskBase);
    void WhenRectResized() override { SetRect(); }
    Ptr<Shader> FindShader() override;
    void SetUpMaterial() override;
    void SetBorder(const Sprite& sprite, Vector2 maskSize);

    /// Whether the mask moves with the graphic, or stays where it was in the world at the last SetRect.
    bool m_IsUseUV = true;
    bool m_IsUnPreMultiplyAlpha = false;
    MaskOuterType m_MaskOuterType = MaskOuterType::Wrap;
    /// The graphic's own when unset.
    Handle<RectTransform> m_MaskRectTransform;
    Ptr<Shader> m_UIAlphaMaskShader;
};

class UIAlphaMask final : public AlphaMaskBase {
public:
    /// Takes effect with SetTexture.
    void SetMask(Ptr<Texture> mask) { m_Mask = std::move(mask); }

private:
    VELK_REFLECT(UIAlphaMask);
    Ptr<Texture> MaskTexture() const override { return m_Mask; }

    Ptr<Texture> m_Mask;
};

/// Keeps the sprite's border unstretched.
class UISpriteAlphaMask final : public AlphaMaskBase {
public:
    /// Takes effect with SetTexture and SetRect.
    void SetMask(Ptr<Sprite> mask) { m_Mask = std::move(mask); }

private:
    VELK_REFLECT(UISpriteAlphaMask);
    Ptr<Texture> MaskTexture() const override { return m_Mask ? m_Mask->texture : nullptr; }
    Ptr<Sprite> MaskSprite() const override { return m_Mask; }

    Ptr<Sprite> m_Mask;
};

/// Drains a graphic's colour: 1 leaves it, 0 is grey.
class UIImageChromaController final : public MaterialEffect {
public:
    static constexpr std::string_view UI_CHROMA_SHADER = "Velk/UI/Chroma";

    void SetChromaValue(float value);
    void SetGrayScale() { SetChromaValue(0); }
    void Reset() { SetChromaValue(1); }

private:
    VELK_REFLECT(UIImageChromaController);
    void WhenEnabled() override { SetUpMaterial(); }
    void WhenDisabled() override { SetUpMaterial(); }
    Ptr<Shader> FindShader() override;
    void SetUpMaterial() override;

    Ptr<Shader> m_UIChromaShader;
    float m_ChromaValue = 1;
};

/// Adds a tiled, tinted texture to a graphic's colour. Its fields can be animated.
class UITextureAdditive final : public MaterialEffect {
public:
    static constexpr std::string_view UI_TEXTURE_ADDITIVE_SHADER = "Velk/UI/TextureAdditive";

private:
    VELK_REFLECT(UITextureAdditive);
    void AfterFrameStep() override { SetUpMaterial(); }
    Ptr<Shader> FindShader() override { return Shader::Find(UI_TEXTURE_ADDITIVE_SHADER); }
    void SetUpMaterial() override;

    Ptr<Texture> m_ColorTexture;
    Vector2 m_Offset;
    Vector2 m_Tiling{1, 1};
    Color m_Color = Color::White();
};

/// Hands the raw image on its object the texture, material and mask that the layout names here.
class RawImageMask final : public Component {
private:
    VELK_REFLECT(RawImageMask);
    void WhenCreated() override;

    Ptr<Texture> m_Texture;
    Ptr<Texture> m_Mask;
    Ptr<Material> m_Material;
};

} // namespace Velk
