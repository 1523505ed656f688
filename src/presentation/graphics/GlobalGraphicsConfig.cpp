/*
 * Publishes the shared outline and dither values as global shader properties and computes the
 * pulsing brightness of the flashing outline. Apply has to run again once other code has
 * overwritten one of those globals.
 */
#include "presentation/graphics/GlobalGraphicsConfig.h"

#include "engine/render/Shader.h"

namespace Velk {

VELK_REGISTER(GlobalGraphicsConfig::BlinkFrame) {
    VELK_FIELDS(time, faceType);
}

VELK_REGISTER(GlobalGraphicsConfig) {
    VELK_FIELDS(outlineWidth, outlineColor, outlineRange, rareMatCapTex, opmonFlashColor, multiOpmonFlashColor,
                opmonFlashCycle, opmonBaseFlashBrightness, opmonFlashBrightness, opmonFlashOutlineParam, ditherTexture,
                farClip, dungeonFarClip, dungeonFarClipWideRoom, pointLightFade, blinkFrames, blinkInterval, breakColor,
                breakDuration, deadDuration, playFlickSkillDuration, playerDamageMaterialDuration,
                playerDamageObjectShakeDuration, playerDamageObjectShakeFreq, playerDamageObjectShakeRadius,
                enemyDamageMaterialDuration, enemyDamageObjectShakeDuration, enemyDamageObjectShakeFreq,
                enemyDamageObjectShakeRadius, inTargetRangeColor, incinerationColor, incinerationDuration,
                characterTransparency);
}

void GlobalGraphicsConfig::Apply() const {
    PropertyBlock& globals = Shader::Globals();
    globals.SetFloat("_OutlineWidth", outlineWidth);
    globals.SetColor("_OutlineColor", outlineColor);
    globals.SetVector("_OutlineRange", {outlineRange.x, outlineRange.y, 0, 0});
    globals.SetTexture("_ShiftedDitherMaskLOD2D", ditherTexture);
    globals.SetVector("_OutlineOpmonFlashParam", opmonFlashOutlineParam);
}

float GlobalGraphicsConfig::OpmonFlashPhase(float time) const {
    // The sine is moved from -1..1 to 0..1, so the result runs from the base to the base plus the
    // flash brightness. With 0.2 and 0.6 it is 0.5 at time 0 and swings between 0.2 and 0.8.
    return opmonBaseFlashBrightness + opmonFlashBrightness * (1 + std::sin(time * opmonFlashCycle)) / 2;
}

} // namespace Velk
