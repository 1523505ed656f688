#include "ingame/setup/InGameSetupProcesses.h"

#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameManager.h"
#include "support/engine/Frames.h"
#include "support/game/Assets.h"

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

} // namespace
} // namespace Velk
