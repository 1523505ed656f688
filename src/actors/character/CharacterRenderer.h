#pragma once

namespace Velk {

struct MountMonsterPatternParameter;

/// The renderers of a character and the control of their materials.
class CharacterRenderer : public Object {
public:
    /// Applies a mount monster's pattern texture and design to the main model. Nothing without a main model.
    void SetPatternTexture(const MountMonsterPatternParameter& /*patternParam*/) {
        VELK_PENDING("CharacterRenderer::SetPatternTexture");
    }
    void SetVisible(bool /*visible*/) { VELK_PENDING("CharacterRenderer::SetVisible"); }
    /// Alpha from 0 to 1 on the main and sub renderers.
    void SetTransparency(float /*alpha*/) { VELK_PENDING("CharacterRenderer::SetTransparency"); }
};

} // namespace Velk
