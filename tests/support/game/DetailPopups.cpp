/*
 * Signs a veteran in, starts the assets and pushes the bare in-game root, so that a test can
 * dispatch popup events and look at the screen that comes up. The screens are left to settle after
 * each step.
 */
#include "support/game/DetailPopups.h"

#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/BareInGameScene.h"
#include "support/game/VeteranSignIn.h"
#include "support/services/NetworkTest.h"

namespace Testing {

DetailPopupFixture::DetailPopupFixture(std::initializer_list<Velk::FixedDataType> masterData)
    : DetailPopupFixture(masterData, Multilingual::Language::English, 1280, 720) {}

DetailPopupFixture::DetailPopupFixture(std::initializer_list<Velk::FixedDataType> masterData,
                                       Multilingual::Language language, int width, int height)
    : screen(width, height) {
    userId = SignInVeteran(server, language, masterData);
    assets = StartAssets();
    PushScreen<BareInGameScene>();
    SettleScreens();
}

void DetailPopupFixture::Dispatch(Velk::PartyDetailPopupSceneEvent event) {
    Velk::AppGameSceneManager::I()->Dispatch(event);
    SettleScreens();
}

void DetailPopupFixture::CloseRefusal(const char* refusal) {
    // The refusal comes from the server, so the wait runs in real time. If it does not show, the
    // failure is recorded and the tap still follows.
    EXPECT_TRUE(RunUntilInRealTime([refusal] { return bool(FindUIText(refusal)); }));
    Tap(FindUI("Buttons/Submit"));
    SettleNetwork();
    SettleScreens();
}

} // namespace Testing
