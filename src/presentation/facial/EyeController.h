#pragma once

#include "data/characters/CharacterEnums.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;

/// Moves the pupils of a character by the texture offset of its eyeball material. Clip curves are authored in the
/// reference range of the body shape and land in this eye's own range.
class EyeController : public Component {
public:
    /// Small, middle and big bodies: u min, u max, v min, v max.
    static constexpr Vector4 BaseUV_S{-0.13f, 0.13f, -0.05f, 0.16f};
    static constexpr Vector4 BaseUV_M{-0.2f, 0.2f, -0.1f, 0.13f};
    static constexpr Vector4 BaseUV_L{-0.27f, 0.27f, -0.05f, 0.25f};
    static constexpr const char* EYE_MATERIAL_NAME = "eyeball01";

    /// The eyeball material of the main body, else of the sub body.
    void Setup(const Character& character, CharacterBodyShape bodyShape);
    void SetEyeMaterial(Ptr<Material> material) { m_EyeMaterial = std::move(material); }
    /// Any other value keeps the current range.
    void SetBodyShape(CharacterBodyShape shape);
    bool IsValid() const { return static_cast<bool>(m_EyeMaterial); }
    /// Scales the offset into the eye's range and shows it.
    void SetUV(Vector2 offset) const;
    Vector2 CalcUVScale(Vector2 offset) const;
    /// From -1 to 1 on each axis about the middle of the eye's range.
    void SetInterpolatedUV(Vector2 normalised) const;

    const Ptr<Material>& EyeMaterial() const { return m_EyeMaterial; }

private:
    VELK_REFLECT(EyeController);

    float m_UMin = -0.15f;
    float m_UMax = 0.15f;
    float m_VMin = -0.05f;
    float m_VMax = 0.15f;
    Vector4 m_BaseUV = BaseUV_M;
    Ptr<Material> m_EyeMaterial;
};

} // namespace Velk
