#include "actors/movement/FootStepData.h"
#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "presentation/sound/SoundIds.h"

// The footstep table that every map loads, and its effects: by the kind of ground under the player's unit and its
// mount type, a puff and a sound for each foot that lands. The sample maps have grass and stone; on foot a step is
// small, and a mount monster's is larger.
namespace ContentBuilder {
namespace {

using Velk::FootStepData;
using Velk::MountType;
using GroundType = FootStepData::GroundType;

struct Ground {
    GroundType type;
    const char* name;
    int32_t soundId;
    /// What the puff is made of, and how it flies: grass blades scatter, stone gives a little grey dust.
    const char* color;
    float speed;
};

const Ground GROUNDS[] = {
    {GroundType::Grass, "grass", Velk::SE_ID::FOOTSTEP_GRASS, "#86ad52", 1.6f},
    {GroundType::Rock, "rock", Velk::SE_ID::FOOTSTEP_ROCK, "#b3aea4", 0.9f},
};

std::string EffectName(const Ground& ground, bool mounted) {
    return Engine::Format("ef_footstep_{0}{1}", ground.name, mounted ? "_mount" : "");
}

/// A short burst at the foot, outwards on the ground and falling back, fading as it shrinks.
Json Puff(const Ground& ground, bool mounted) {
    const float scale = mounted ? 1.8f : 1;
    const Json::Members settings{
        {"duration", 0.5},
        {"bursts", Json::Elements{Json(Json::Elements{0, mounted ? 12 : 7})}},
        {"shape", "Circle"},
        {"radius", 0.12f * scale},
        {"lifetime", Json::Elements{0.25, 0.45}},
        {"speed", Json::Elements{0.5f * ground.speed * scale, ground.speed * scale}},
        {"size", Json::Elements{0.05f * scale, 0.11f * scale}},
        {"color", ground.color},
        {"worldSpace", true},
        {"acceleration", Json::Elements{0, -4, 0}},
        {"drag", 5},
        {"sizeOverLife", Json::Elements{Json::Elements{0, 1}, Json::Elements{1, 0}}},
    };
    return Json::Members{{"ParticleSystem", Json::Members{{"settings", settings}}},
                         {"ParticleRenderer", Json::Members{}}};
}

Json Table() {
    Json::Elements grounds;
    for (const Ground& ground : GROUNDS) {
        Json::Elements steps;
        for (const MountType mount : Engine::EnumValues<MountType>()) {
            const bool mounted = mount != MountType::None;
            steps.push_back(Json::Members{{"mountType", Engine::EnumName(mount)},
                                          {"effectName", EffectName(ground, mounted)},
                                          {"soundId", ground.soundId}});
        }
        grounds.push_back(Json::Members{{"groundType", Engine::EnumName(ground.type)}, {"steps", std::move(steps)}});
    }
    return Json::Members{{"type", "FootStepData"}, {"grounds", std::move(grounds)}};
}

const ContentGenerator generator([](SourceFiles& files) {
    files.AddJson("bundles/map/data/footstepdata.json", Table());
    for (const Ground& ground : GROUNDS)
        for (const bool mounted : {false, true})
            files.AddJson("bundles/effect/" + EffectName(ground, mounted) + ".json", Puff(ground, mounted));
});

} // namespace
} // namespace ContentBuilder
