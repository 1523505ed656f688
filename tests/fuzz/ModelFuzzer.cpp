/*
 * Feeds each fuzz input to the glTF loader twice, first as the raw file contents and then as edits
 * to a small built-in model. The raw pass mostly exercises early rejection, while the edited pass
 * keeps the JSON close to valid so that bad indices, counts and offsets reach deeper code. A
 * ContentException is an accepted outcome in both passes; another exception type escapes and ends
 * the run.
 */
#include "engine/content/ContentFile.h"
#include "engine/content/Resources.h"

using namespace Engine;

namespace {

// The buffer is 96 zero bytes. Most numbers are one digit, which is what the edits change.
const std::string SOUND_MODEL = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"children": [1]}, {"translation": [1, 2, 3]}, {"mesh": 0, "skin": 0}],
    "skins": [{"joints": [1], "inverseBindMatrices": 3}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 0, "JOINTS_0": 4, "WEIGHTS_0": 4},
                                "indices": 1, "mode": 4, "material": 0}]}],
    "materials": [{"emissiveFactor": [0, 0, 0]}],
    "animations": [{"samplers": [{"input": 2, "output": 0}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3,
                   "sparse": {"count": 1, "indices": {"bufferView": 1, "componentType": 5121},
                              "values": {"bufferView": 0, "byteOffset": 4}}},
                  {"bufferView": 1, "byteOffset": 0, "componentType": 5123, "type": "SCALAR", "count": 3},
                  {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 3},
                  {"bufferView": 0, "componentType": 5126, "type": "MAT4", "count": 1},
                  {"bufferView": 0, "componentType": 5121, "type": "VEC4", "count": 3}],
    "bufferViews": [{"buffer": 0, "byteLength": 64}, {"buffer": 0, "byteOffset": 88, "byteLength": 8}],
    "buffers": [{"byteLength": 96, "uri": "data:application/octet-stream;base64,)" +
                                std::string(128, 'A') + R"("}]})";

/// Random bytes are almost never a model, so they also serve as (which digit, new digit) pairs.
std::string Damaged(std::span<const std::uint8_t> edits) {
    std::string text = SOUND_MODEL;
    // These point into text, so its length must not change while they are in use; the edits below
    // only overwrite characters in place.
    std::vector<char*> digits;
    for (char& letter : text) {
        if (letter >= '0' && letter <= '9')
            digits.push_back(&letter);
    }
    constexpr std::string_view REPLACEMENTS = "0123456789-";
    // The pair (2, 12) picks the third digit, the first scene node, and 12 % 11 gives '1', so [0,
    // 2] becomes [1, 2]. An odd last byte is ignored.
    for (; edits.size() >= 2; edits = edits.subspan(2))
        *digits[edits[0] % digits.size()] = REPLACEMENTS[edits[1] % REPLACEMENTS.size()];
    return text;
}

bool Loads(std::string_view contents) {
    Resources::Add("Model.gltf", contents);
    try {
        return static_cast<bool>(Resources::Store().Load("Model.gltf"));
    } catch (const ContentException&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Loads({reinterpret_cast<const char*>(data), size});
    const bool loaded = Loads(Damaged({data, size}));
    // Empty input makes no edits, so this checks that SOUND_MODEL itself still loads.
    if (size == 0 && !loaded)
        std::abort();
    return 0;
}
