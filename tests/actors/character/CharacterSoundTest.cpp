/*
 * Checks that a looping effect played through CharacterSound stays alive across frames, and that
 * PlaySE returns no playback when none is required.
 */
#include "actors/character/CharacterSound.h"
#include "presentation/sound/library/objects/SoundPlayback.h"
#include "support/engine/Frames.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(CharacterSoundTest, HandsItsSoundsToTheSoundManager) {
    SoundStage stage;
    stage.AddEffect(7, 0.5f);
    const auto sound = Make<CharacterSound>();
    const Ptr<Sound::SoundPlayback> playback =
        sound->PlaySE(7, 1, 1, /*isLoop=*/true, nullptr, SoundDef::TYPE::SE, /*isRequirePlayback=*/true);
    ASSERT_TRUE(playback);
    // Lets two frames pass, so the check covers a loop that goes on and not merely one that
    // started.
    RunFrames(2);
    EXPECT_TRUE(playback->Object()) << "still playing its loop";
    EXPECT_FALSE(sound->PlaySE(7, 1, 1, false, nullptr, SoundDef::TYPE::SE, /*isRequirePlayback=*/false))
        << "no playback unless asked for";
}

} // namespace
} // namespace Velk
