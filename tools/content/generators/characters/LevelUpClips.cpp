#include "content/SourceFiles.h"
#include "content/generators/characters/ClipTracks.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// The motion that a character plays on the upgrade screen when it gains levels: the chest lifts and the head tips back
// once, over the sample rig. The sample profiles leave personality and body shape at 0 and the playable characters
// their level-up clip number at 0, so one clip serves them all.
namespace ContentBuilder::Characters {
namespace {

using namespace Engine;

constexpr int SAMPLE_PERSONALITY = 0;
constexpr int SAMPLE_BODY_SHAPE = 0;
constexpr int SAMPLE_CLIP_NO = 0;
constexpr float CHEER_SECONDS = 1.2f;
/// The lift is highest two fifths into the motion.
constexpr float CHEER_PEAK_SECONDS = CHEER_SECONDS * 0.4f;

const ContentGenerator generator([](SourceFiles& files) {
    const std::string name = Format("h_{0:D2}_{1:D2}_{2:D3}", SAMPLE_PERSONALITY, SAMPLE_BODY_SHAPE, SAMPLE_CLIP_NO);
    files.AddJson(
        "bundles/character/human/talk/common/" + name + ".bundle/" + name + ".json",
        Json::Members{{"type", "AnimationClip"},
                      {"loop", false},
                      {"nodes", Json::Elements{TurnAndBack("Chest", 8, CHEER_PEAK_SECONDS, CHEER_SECONDS),
                                               TurnAndBack("j_head", -12, CHEER_PEAK_SECONDS, CHEER_SECONDS)}}});
});

} // namespace
} // namespace ContentBuilder::Characters
