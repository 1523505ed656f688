#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"

// The sample bullets: a bolt that bursts where it ends, and a lobbed stone whose landing point is marked on the
// ground. Each definition is a bundle of its own under "bullet/", with the effects they play.

namespace ContentBuilder {
namespace {

using namespace Engine;

/// Goes on until it is stopped: a glowing core for a bullet's body.
constexpr std::string_view ORB = R"({
    "ParticleSystem": {"settings": {"loop": true, "rate": 60, "shape": "Circle", "radius": 0.15,
        "lifetime": [0.15, 0.3], "speed": [0, 0.4], "size": [0.25, 0.4], "color": "#9fe8ff",
        "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {}
})";

constexpr std::string_view BURST = R"({
    "ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 24]], "lifetime": [0.2, 0.5], "speed": [3, 8],
        "size": [0.1, 0.22], "drag": 5, "color": "#bff2ff", "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {"facing": "Stretched", "stretchTime": 0.05}
})";

constexpr std::string_view MARKER = R"({
    "ParticleSystem": {"settings": {"loop": true, "rate": 30, "shape": "Circle", "radius": 0.9,
        "lifetime": [0.4, 0.6], "speed": [0, 0.1], "size": [0.15, 0.25], "color": "#ff9a4a",
        "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {}
})";

std::string Bundle(int id) {
    return Format("bundles/bullet/bt_{0:D6}.json", id);
}

const ContentGenerator generator([](SourceFiles& files) {
    files.AddText("bundles/effect/ef_bullet_orb_01.json", ORB);
    files.AddText("bundles/effect/ef_bullet_burst_01.json", BURST);
    files.AddText("bundles/effect/ef_bullet_marker_01.json", MARKER);
    // The bolt: straight and quick, ending on the first character or wall; its burst follows wherever it ends.
    files.AddText(Bundle(1), R"({"type": "LinearBulletData", "attackActionIndex": 1, "hitType": "Small",
        "speed": 14, "lifeTime": 1.5, "sphereColliderData": {"radius": 0.35},
        "groundCollisionDetectSetting": {"radius": 0.35}, "bulletEffectName": "ef_bullet_orb_01",
        "characterHitEffectName": "ef_bullet_burst_01", "destroyCreateBullet": "@bullet/bt_000003",
        "isHitDestroyCreateBullet": false})");
    // The stone: lobbed at the target's distance, its landing point shown from the start.
    files.AddText(Bundle(2), R"({"type": "ParabolicBulletData", "attackActionIndex": 1, "hitType": "Large",
        "speed": 11, "lifeTime": 4, "isAutoTargetAngle": true, "sphereColliderData": {"radius": 0.5},
        "groundCollisionDetectSetting": {"radius": 0.5}, "bulletEffectName": "ef_bullet_orb_01",
        "groundHitEffectName": "ef_bullet_burst_01", "targetPointEffectName": "ef_bullet_marker_01"})");
    // The burst: a sphere that stays where the bolt ended and grows for a moment.
    files.AddText(Bundle(3), R"({"type": "LinearBulletData", "attackActionIndex": 1, "isNoDamage": true,
        "speed": 0, "lifeTime": 0.3, "sphereColliderData": {"radius": 0.3}, "scalingRadius": 1.5, "scalingTime": 0.3,
        "isGroundHitDelete": false, "isObjectHitDelete": false, "isCharacterHitDelete": false,
        "bulletEffectName": "ef_bullet_burst_01"})");
});

} // namespace
} // namespace ContentBuilder
