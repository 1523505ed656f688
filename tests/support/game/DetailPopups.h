#pragma once

#include "data/boot/BootEnums.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Testing {

/// A veteran signed in over the bare in-game root, with the master data that a unit's detail popup reads: where the
/// tests of the detail popups start.
class DetailPopupFixture : public testing::Test {
protected:
    explicit DetailPopupFixture(std::initializer_list<Velk::FixedDataType> masterData);
    /// The same in that language, in a window of that size; the server answers in the language asked in.
    DetailPopupFixture(std::initializer_list<Velk::FixedDataType> masterData, Multilingual::Language language,
                       int width, int height);

    /// The popup on top once the screens have settled, with its view model; none, failing the test, when the top
    /// screen is another or has none.
    template <class TPopup>
    Engine::Handle<TPopup> SettledPopup() {
        SettleScreens();
        const auto popup = Engine::Handle<TPopup>(TopScreen().As<TPopup>());
        EXPECT_TRUE(popup && popup->ViewModel());
        return popup;
    }

    /// Sends a popup's event down the screens, and lets them settle.
    static void Dispatch(Velk::PartyDetailPopupSceneEvent event);
    /// Waits for the server's refusal to show, closes it and lets the answer and the screens settle.
    static void CloseRefusal(const char* refusal);

    TestServer server;
    OffScreen screen;
    std::string userId;
    Engine::Handle<Velk::ResourceManager> assets;
};

} // namespace Testing
