/*
 * Maps eye offsets from clips or normalised input to the texture offset of the eyeball material.
 * Setup finds the material and picks the reference range of the body shape; SetUV then rescales
 * through CalcUVScale and writes the result. Without a material, SetUV does nothing.
 */
#include "presentation/facial/EyeController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"

namespace Velk {

VELK_REGISTER(EyeController) {
    VELK_FIELDS(m_UMin, m_UMax, m_VMin, m_VMax);
}

// Without a renderer the material stays as it was, but the body shape is still applied.
void EyeController::Setup(const Character& character, CharacterBodyShape bodyShape) {
    if (const Ptr<CharacterRenderer> renderer = character.GetCharacterRenderer()) {
        m_EyeMaterial = renderer->FindMainMaterial(EYE_MATERIAL_NAME);
        if (!m_EyeMaterial)
            m_EyeMaterial = renderer->FindSubMaterial(EYE_MATERIAL_NAME);
    }
    SetBodyShape(bodyShape);
}

void EyeController::SetBodyShape(CharacterBodyShape shape) {
    switch (shape) {
    case CharacterBodyShape::Middle:
        m_BaseUV = BaseUV_M;
        break;
    case CharacterBodyShape::Big:
        m_BaseUV = BaseUV_L;
        break;
    case CharacterBodyShape::Small:
        m_BaseUV = BaseUV_S;
        break;
    }
}

// Each side of zero has its own factor, because a range need not be symmetric; zero stays zero.
// With the default limits and the middle body, a u of -0.1 becomes -0.1 * -0.15 / -0.2 = -0.075.
// Nothing is clamped, so input beyond the reference range goes beyond the eye's range.
Vector2 EyeController::CalcUVScale(Vector2 offset) const {
    offset.x = offset.x < 0 ? offset.x * m_UMin / m_BaseUV.x : offset.x * m_UMax / m_BaseUV.y;
    offset.y = offset.y < 0 ? offset.y * m_VMin / m_BaseUV.z : offset.y * m_VMax / m_BaseUV.w;
    return offset;
}

void EyeController::SetUV(Vector2 offset) const {
    if (m_EyeMaterial)
        m_EyeMaterial->SetTextureOffset("_MainTex", CalcUVScale(offset));
}

void EyeController::SetInterpolatedUV(Vector2 normalised) const {
    // The middle need not be zero: the default v limits of -0.05 and 0.15 put it at 0.05, which is
    // what a normalised 0 passes to SetUV.
    const float middleU = (m_UMax + m_UMin) / 2;
    const float middleV = (m_VMax + m_VMin) / 2;
    SetUV({middleU + normalised.x * (m_UMax - middleU), middleV + normalised.y * (m_VMax - middleV)});
}

} // namespace Velk
