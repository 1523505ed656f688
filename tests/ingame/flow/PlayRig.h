#pragma once

#include "app/root/GameCommonScene.h"
#include "app/root/RootScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "ingame/flow/InGameScene.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Testing {

/// Play's scene on top of the stack, as play enters it at home, a second after it came up.
struct PlayScreenTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        PushScreen<Velk::GameCommonScene>();
        ExpectError("No set-up serves the first map of this transition; play starts at home");
        ASSERT_TRUE(Velk::AppGameSceneManager::I()->Dispatch(Velk::RootScene::EventGotoInGame, 7));
        ASSERT_TRUE(RunUntil([] { return TopScreen().Is<Velk::InGameScene>(); }));
        RunSeconds(1);
    }
};

} // namespace Testing
