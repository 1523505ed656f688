#include "content/SourceFiles.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"

// The sample defence quest's defended object: the old cairn that the thornbacks of quest 100300005 come to topple
// (content/server/quests), and the template that places such objects.
namespace ContentBuilder::Maps {
namespace {

constexpr const char* MAP_SHADER = "Velk/Map/Surface";
constexpr Color STONE = Rgb(0x9A968C);
constexpr Color DARK_STONE = Rgb(0x6E6A62);
constexpr Color MOSS = Rgb(0x6C8F4A);
constexpr Color RUNE = Rgb(0x7FD8FF);

/// One stone of the cairn: centre, size.
struct Stone {
    Vector3 centre;
    Vector3 size;
    Color color;
};

/// The cairn at a damage stage: stage 1 stands whole, 2 has lost its cap and leans, 3 is a heap of rubble.
std::vector<std::uint8_t> BuildCairn(int stage) {
    std::vector<Stone> stones = {{{0, 0.25f, 0}, {1.5f, 0.5f, 1.3f}, DARK_STONE},
                                 {{0.05f, 0.72f, 0}, {1.2f, 0.45f, 1.05f}, STONE},
                                 {{-0.05f, 1.14f, 0.02f}, {0.95f, 0.4f, 0.85f}, STONE},
                                 {{0, 1.5f, 0}, {0.7f, 0.35f, 0.62f}, MOSS},
                                 {{0, 1.82f, 0}, {0.42f, 0.3f, 0.4f}, STONE}};
    if (stage >= 2) {
        stones.resize(3);
        stones.push_back({{0.75f, 0.2f, 0.55f}, {0.6f, 0.35f, 0.5f}, MOSS});
    }
    if (stage >= 3) {
        stones.resize(1);
        stones.push_back({{0.6f, 0.15f, -0.5f}, {0.7f, 0.3f, 0.6f}, STONE});
        stones.push_back({{-0.7f, 0.12f, 0.4f}, {0.55f, 0.25f, 0.5f}, STONE});
        stones.push_back({{0.1f, 0.55f, 0.1f}, {0.6f, 0.25f, 0.5f}, MOSS});
    }
    Sculpture cairn;
    for (const Stone& stone : stones)
        cairn.AddBox(stone.centre, stone.size, stone.color);
    // The glowing rune on the front, which the stage that breaks the cairn's body puts out.
    if (stage < 3)
        cairn.AddBox({0, 0.72f, 0.53f}, {0.3f, 0.22f, 0.02f}, RUNE);
    return GlbWriter::SingleMesh(
        "Cairn", cairn.mesh, {.name = "Cairn", .shader = MAP_SHADER, .emission = stage < 3 ? Rgb(0x1A3A48) : Color()});
}

/// The built object: its three looks, one shown at a time, and the point its status window floats over.
Json CairnTemplate() {
    Json::Elements states;
    Json prefab = Json::Members{
        {"CapsuleCollider", Json::Members{{"center", Json::Elements{0, 1, 0}}, {"radius", 0.8f}, {"height", 2}}},
        {"/StatusUI", Json::Members{{"position", Json::Elements{0, 2.6f, 0}}}}};
    for (int stage = 1; stage <= 3; ++stage) {
        const std::string name = "Stage" + std::to_string(stage);
        states.push_back(Json::Members{{"no", stage}, {"obj", "#" + name}});
        Json node = Json::Members{{"template", "./" + name}};
        if (stage > 1)
            node["active"] = false;
        prefab["/" + name] = node;
    }
    prefab["StatusHolderGimmickObject"] = Json::Members{{"m_StateObjects", states}, {"m_StatusUIBase", "#StatusUI"}};
    return prefab;
}

const ContentGenerator generator([](SourceFiles& files) {
    const std::string folder = "bundles/map/gimmick/samplecairn.bundle/";
    for (int stage = 1; stage <= 3; ++stage)
        files.Add(folder + "Stage" + std::to_string(stage) + ".glb", BuildCairn(stage));
    files.AddJson(folder + "samplecairn.json", CairnTemplate());
    // What places a status holder: it builds the object of its record when the map sets it up.
    files.AddJson("bundles/map/gimmick/statusholdergimmick.bundle/statusholdergimmick.json",
                  Json::Members{{"StatusHolderGimmickSetting", Json::Members{}}});
});

} // namespace
} // namespace ContentBuilder::Maps
