/*
 * Holds the shared graphics tuning as one asset, whose public fields other code reads directly.
 * Apply pushes the outline values and the dither texture to the shaders; the other fields take
 * effect only where a reader picks them up.
 */
#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Asset.h"
#include "presentation/animation/CharacterFaceType.h"

namespace Velk {

/// The tuning of outlines, flashes, clip distances, blinks and damage looks that all maps share.
class GlobalGraphicsConfig : public Asset {
public:
    static constexpr const char* PATH = "Graphics/GlobalGraphicsConfig";

    struct BlinkFrame {
        float time = 0;
        CharacterFaceType faceType = CharacterFaceType::Normal;
    };

    /// Sets the global shader values.
    void Apply() const;
    /// The brightness of the companion monsters' outline, so many seconds into a scene.
    float OpmonFlashPhase(float time) const;

    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vector2 outlineRange;
    Ptr<Texture> rareMatCapTex;
    Color opmonFlashColor = Color::Black();
    // Three black entries by default, so indices 0 to 2 exist even when nothing else is set.
    std::vector<Color> multiOpmonFlashColor = std::vector(3, Color::Black());
    // Radians per second in OpmonFlashPhase: at 1 a full pulse takes about 6.28 seconds, at 2
    // about 3.14.
    float opmonFlashCycle = 1;
    float opmonBaseFlashBrightness = 0;
    float opmonFlashBrightness = 0;
    Vector4 opmonFlashOutlineParam;
    Ptr<Texture> ditherTexture;

    float farClip = 0;
    float dungeonFarClip = 0;
    float dungeonFarClipWideRoom = 0;
    // The graphics manager copies this into the current render quality each time it applies the
    // quality settings.
    Vector2 pointLightFade;

    std::vector<BlinkFrame> blinkFrames;
    Vector2 blinkInterval;

    Color breakColor = Color::Gray();
    float breakDuration = 0.5f;
    float deadDuration = 2;
    float playFlickSkillDuration = 0.5f;
    float playerDamageMaterialDuration = 0.1f;
    float playerDamageObjectShakeDuration = 0.1f;
    int playerDamageObjectShakeFreq = 1;
    float playerDamageObjectShakeRadius = 0.2f;
    float enemyDamageMaterialDuration = 0.1f;
    float enemyDamageObjectShakeDuration = 0.1f;
    int enemyDamageObjectShakeFreq = 1;
    float enemyDamageObjectShakeRadius = 0.2f;
    Color inTargetRangeColor = Color::Yellow();
    Color incinerationColor = Color::Red();
    float incinerationDuration = 0.5f;
    Vector2 characterTransparency{0.5f, 1.5f};
};

} // namespace Velk
