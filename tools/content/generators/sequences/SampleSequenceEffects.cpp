#include "content/SourceFiles.h"
#include "content/generators/sequences/SequenceLists.h"

// The slashes of the sample combo: a sweep of sparks that trails the swing for as long as the effect event lasts.
namespace ContentBuilder {
namespace {

constexpr std::string_view SLASH = R"({
    "ParticleSystem": {"settings": {"loop": true, "rate": 90, "shape": "Circle", "radius": 0.8, "lifetime": [0.15, 0.3],
        "speed": [3, 6], "size": [0.06, 0.14], "drag": 6, "color": "#e8f4ff", "sizeOverLife": [[0, 1], [1, 0]]}},
    "ParticleRenderer": {"facing": "Stretched", "stretchTime": 0.04}
})";

const ContentGenerator generator([](SourceFiles& files) {
    for (const std::string& name : SequenceLists::SampleEffectNames())
        files.AddText("bundles/effect/" + name + ".json", SLASH);
});

} // namespace
} // namespace ContentBuilder
