#include "ingame/setup/InGameSetupProcesses.h"

#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/setup/InGameSetupSequence.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "text/TextHolder.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// A quest without a pre-download list of its own (none is published for quest 0) is set up from what is cached:
// the process ends, and the loader's go-to-title alert, which would end play, is not raised.
TEST(InGameQuestAssetDownloadProcessTest, AQuestWithoutAPreDownloadListGoesOnWithoutTheGoToTitleAlert) {
    StartAssets();
    const auto screens = Make<RecordingResourceShell>();
    ResourceShell::Replace(screens);
    const Handle<InGameManager> host = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    const Ptr<InGameSetupBase> process = Make<InGameQuestAssetDownloadProcess>();
    host->StartRoutine(process->Execute());
    EXPECT_TRUE(RunUntil([&] { return process->Completed(); }));
    RunFrames(2);
    EXPECT_EQ(screens->loadFailures, 0);
    EXPECT_TRUE(screens->retries.empty());
}

/// Fails a frame after it starts.
class RaisingProcess final : public InGameSetupBase {
    Routine Process() override {
        co_await NextFrame();
        throw std::runtime_error("the map's data is broken");
    }
};

class Finishing final : public InGameSetupBase {
    Routine Process() override { co_return; }
};

struct InGameSetupFailureTest : ScreenTest {};

TEST_F(InGameSetupFailureTest, AProcessThatRaisesIsLoggedOnceAndOffersTheWayBackToTheTitle) {
    ExpectError("the map's data is broken");
    const Handle<InGameManager> host = SceneObject::Create("InGame")->AddComponent<InGameManager>();
    const auto sequence = Make<InGameSetupSequence>();
    const Ptr<InGameSetupBase> raising = Make<RaisingProcess>();
    const Ptr<InGameSetupBase> finishing = Make<Finishing>();
    sequence->AddProcesses({raising, finishing});
    host->StartRoutine(sequence->Process(host, nullptr));
    // The back-to-title message is in the player's language.
    const std::string message = TextHolder::ErrorTxt(TextIdError::ErrorGoToTitle);
    ASSERT_FALSE(message.empty());
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(FindUIText(message)); }));
    EXPECT_TRUE(finishing->Completed());
    EXPECT_FALSE(raising->Completed());
}

} // namespace
} // namespace Velk
