// What start-up downloads for effects and graphics: a stand-in for every effect that the game's tables name, styled
// by the words in its name, and the common overlay materials.

#include "actors/ai/AIEffectDefine.h"
#include "content/SourceFiles.h"
#include "engine/core/strings/Strings.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "presentation/effects/EffectNameDefine.h"
#include "presentation/effects/GradeEffect.h"
#include "presentation/effects/InGameEffectDefine.h"

namespace Velk {
namespace {

constexpr std::string_view SPARKS = R"({
    "ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 18]], "lifetime": [0.2, 0.45], "speed": [4, 9],
        "size": [0.08, 0.18], "drag": 4, "color": "COLOR", "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {"facing": "Stretched", "stretchTime": 0.05}
})";

constexpr std::string_view RISING = R"({
    "ParticleSystem": {"settings": {"duration": 0.5, "rate": 50, "shape": "Circle", "radius": 0.7,
        "lifetime": [0.5, 0.9], "speed": [0, 0.3], "acceleration": [0, 5, 0], "size": [0.12, 0.3], "color": "COLOR",
        "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {}
})";

/// A glint where the body lay, and coins thrown up out of it, high enough to be seen over a rider, that spin as they
/// fall back. The child turns its emitter's +z up.
constexpr std::string_view COINS = R"({
    "ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 12]], "lifetime": [0.3, 0.6], "speed": [2, 4],
        "size": [0.08, 0.16], "drag": 4, "color": "COLOR", "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {},
    "/Coins": {"position": [0, 0.8, 0], "rotation": [-90, 0, 0],
        "ParticleSystem": {"settings": {"duration": 0.3, "bursts": [[0, 14], [0.15, 8]], "shape": "Cone", "radius": 0.3,
            "coneAngle": 28, "lifetime": [1.1, 1.5], "speed": [5.5, 7.5], "acceleration": [0, 0, -9],
            "size": [0.22, 0.34], "spin": [-540, 540], "color": "COLOR", "sizeOverLife": [[0, 1], [0.8, 1], [1, 0]]}},
        "ParticleRenderer": {}}
})";

/// Goes on until it is stopped.
constexpr std::string_view AURA = R"({
    "ParticleSystem": {"settings": {"loop": true, "rate": 24, "shape": "Circle", "radius": 0.9, "lifetime": [0.8, 1.2],
        "speed": [0, 0], "acceleration": [0, 2, 0], "size": [0.15, 0.3], "color": "COLOR",
        "sizeOverLife": [[0, 0], [0.2, 1], [1, 0]]}},
    "ParticleRenderer": {}
})";

/// A dense shell around a character that goes on until it is stopped, as a guard that is held.
constexpr std::string_view SHELL = R"({
    "ParticleSystem": {"settings": {"loop": true, "rate": 160, "shape": "Circle", "radius": 1.5, "lifetime": [0.3, 0.5],
        "speed": [0, 0.2], "size": [0.18, 0.3], "color": "COLOR", "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {}
})";

/// For the UI camera: on its layer, in its units and over its canvases.
constexpr std::string_view TWINKLE = R"({
    "layer": 5,
    "ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 12]], "lifetime": [0.25, 0.45], "speed": [120, 260],
        "size": [12, 24], "drag": 5, "color": "COLOR", "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {"sortingOrder": 10000}
})";

struct Style {
    std::string_view Word;
    std::string_view Template;
    std::string_view Color;
};

/// The first whose word is in the effect's name applies.
constexpr Style STYLES[] = {
    {"ef_et", TWINKLE, "#ffe9a8"},  {"receive", SPARKS, "#bdf"},    {"pm002_guard2", SHELL, "#fa4"},
    {"pm002_guard", SHELL, "#7cf"}, {"loop", AURA, "#ffb347"},      {"quest", AURA, "#6cf"},
    {"grade", AURA, "#fd5"},        {"multi", AURA, "#8e6"},        {"alert", RISING, "#f43"},
    {"status", RISING, "#7f9"},     {"minion", RISING, "#8cf"},     {"coin", COINS, "#fd3"},
    {"pop", RISING, "#b7f"},        {"extinction", RISING, "#b7f"}, {"guard", SPARKS, "#7bf"},
    {"fail", SPARKS, "#aab"},       {"break", SPARKS, "#f6c"},      {"", SPARKS, "#fc6"}};

constexpr std::pair<const char*, const char*> OVERLAY_COLORS[] = {
    {"CharacterFreeze", "#9df8"},    {"EnemyDamageMaterial", "#fffa"},
    {"EnemyBreakMaterial", "#f6c8"}, {"PlayerDamageMaterial", "#f338"},
    {"MergeEffect", "#fe88"},        {"FlickSkillEffect", "#6cf8"},
    {"OmegaDrive", "#f928"}};

void AddEffect(ContentBuilder::SourceFiles& files, const std::string& name) {
    const Style& style =
        *std::ranges::find_if(STYLES, [&](const Style& it) { return Strings::Contains(name, it.Word); });
    files.AddText("bundles/effect/" + name + ".json", Strings::Replace(style.Template, "COLOR", style.Color));
}

const ContentBuilder::ContentGenerator generator([](ContentBuilder::SourceFiles& files) {
    for (const std::string& name : EffectNameDefine::UseCommonEffectNameList())
        AddEffect(files, name);
    for (const std::string& name : InGameEffectDefine::UseInGameEffectNameList())
        AddEffect(files, name);
    AddEffect(files, AI::AIEffectDefine::MINION_VANISH);
    AddEffect(files, AI::AIEffectDefine::MINION_WARP);
    AddEffect(files, InGameEffectDefine::RESCUE_CIRCLE_WAIT_EFFECT);
    AddEffect(files, InGameEffectDefine::RESCUE_CIRCLE_PROGRESS_EFFECT);
    for (const char* name :
         {DeadMountMonsterGimmickObject::MERGE_EFFECT_PLAYER, DeadMountMonsterGimmickObject::MERGE_EFFECT_ENEMY,
          DeadMountMonsterGimmickObject::MERGE_SUCCESS_EFFECT_ENEMY})
        AddEffect(files, name);
    for (const MountType mountType : EnumValues<MountType>()) {
        if (const std::optional<std::string> name = GradeEffect::GetEffectName(mountType))
            AddEffect(files, *name);
    }
    for (const auto& [name, color] : OVERLAY_COLORS) {
        files.AddJson(std::string("bundles/graphics_common.bundle/") + name + ".material",
                      Json::Members{{"shader", "Unlit"}, {"blend", "Additive"}, {"_Color", color}});
    }
});

} // namespace
} // namespace Velk
