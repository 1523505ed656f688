#include "presentation/sequences/SequencePlayer.h"
#include "engine/core/Clock.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(SequencePlayerSmokeTest, Builds) {
    const auto player = Make<SequencePlayer>();
    player->Initialize(nullptr);
    EXPECT_FALSE(player->Play(MotionKey::Attack, 1));
}

} // namespace
} // namespace Velk
