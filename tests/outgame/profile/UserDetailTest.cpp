/*
 * Opens the detail screen of another player with what the server answers and checks the buttons,
 * texts and model that it shows for each relation. Open fetches the detail, pushes the screen with
 * a callback that writes to `told`, and then forgets the recorded requests, so that a test sees
 * just what its own taps sent. The tests tap the drawn buttons, let network and screens settle,
 * and compare the view model's flags, the request bodies and `told`. The same walk over the sample
 * players runs once for each look, while the action tests use the default language and size.
 */
#include "outgame/profile/userdetail/UserDetailScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "data/boot/BootEnums.h"
#include "data/social/FriendRecords.h"
#include "devserver/Json.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "net/endpoints/social/FriendApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/friends/UserDetails.h"
#include "outgame/profile/ProfileLeftWindow.h"
#include "outgame/profile/ProfileWidgets.h"
#include "outgame/profile/userdetail/UserDetailViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "presentation/uimodel/UIModelRenderer.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/Looks.h"
#include "support/game/ScreenTest.h"
#include "support/game/VeteranSignIn.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran, whose relations to the sample players are a friend, a close friend, a request received and one sent,
/// and none.
struct UserDetailTest : testing::Test {
    // The defaults let TEST_F build the fixture without arguments; the look test passes its own
    // language and size. The size goes to the off-screen target, which as a member exists before
    // the sign-in below runs.
    explicit UserDetailTest(Multilingual::Language language = Multilingual::Language::English, int width = 1280,
                            int height = 720)
        : screen(width, height) {
        using enum FixedDataType;
        SignInVeteran(server, language,
                      {MountMonster, PlayableCharacter, Character, Monster, Weapon, Accessory, OptionMonster,
                       PassiveSkill, PlayerSkill, Hate});
        assets = StartAssets();
    }

    /// The sample player's detail as the server answers it.
    static Ptr<FriendDetailResponse> Detail(const std::string& userId) {
        // Sends the request through the same network manager as the game and waits in real time
        // for the answer. A function that returns a value can't use the ASSERT macros, so an
        // answer that never completes is noted as a failure and the code still goes on to
        // GetValue.
        const auto api = Make<FriendDetailApi>();
        api->Param->ToUserId = userId;
        const auto answer = NetworkManager::I()->Request(api);
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->GetValue();
    }

    // The detail is requested before the push, because the screen takes the finished answer as its
    // parameter.
    Handle<UserDetailScene> Open(const std::string& userId) {
        const auto param = Make<UserDetailScene::Parameter>();
        param->FriendDetailResponse = Detail(userId);
        // The record may be null, which is stored as an empty id. The callback holds the fixture's
        // address, so the screen must not call it after the fixture is gone.
        param->OnChangedFriendStatus = {param, [this](FriendStatus status, const Ptr<FriendModel>& record) {
                                            told.emplace_back(status, record ? std::string(record->UserId) : "");
                                        }};
        const auto scene = PushScreen<UserDetailScene>(Value(param));
        // Settling has to come before the forgetting: a request that the opening itself sends
        // would otherwise arrive later and count as the effect of a tap.
        Settle();
        server.ForgetRequests();
        return scene;
    }

    // An answer can change the screens, and a changed screen can send again, so network and
    // screens take turns. The number of rounds is fixed: a longer chain of requests and screens
    // needs more than three.
    static void Settle() {
        for (int round = 0; round < 3; ++round) {
            SettleNetwork();
            SettleScreens();
        }
    }

    // Takes the first recorded request for the path and reads one text member from its MessagePack
    // body. No request and a body without the member both give an empty string, so compare the
    // result with a value that isn't empty.
    std::string BodyMember(const std::string& path, const std::string& member) const {
        for (const DevServer::Request& request : server.Requests(path))
            return DevServer::Json::from_msgpack(request.body).value(member, "");
        return {};
    }

    // The case table fills these flags by position, so their order must match the rows there and
    // the list returned by ShownOf. The defaulted comparison lets one EXPECT_EQ check all eight.
    struct Shown {
        bool submit, approval, cancelApplying, unfollow, unitDetail, online, dungeon, offline;
        bool operator==(const Shown&) const = default;
    };
    // Approval and cancel request must show together, as must unfollow and message, while the unit
    // detail and its secret label exclude each other. Each pair is checked here, so Shown needs
    // just one flag of each.
    static Shown ShownOf(const UserDetailViewModel& view) {
        EXPECT_EQ(view.ActiveApprovalButton(), view.ActiveCancelRequestButton());
        EXPECT_EQ(view.ActiveUnfollowButton(), view.ActiveMessageButton());
        EXPECT_NE(view.ActiveUnitDetail(), view.ActiveUnitDetailSecretLabel());
        return {view.ActiveSubmitButton(),         view.ActiveApprovalButton(),      view.ActiveCancelApplyingButton(),
                view.ActiveUnfollowButton(),       view.ActiveUnitDetail(),          view.OnlineStatusIsOnlineLabel(),
                view.OnlineStatusIsDungeonLabel(), view.OnlineStatusIsOfflineLabel()};
    }

    /// How many pixels of the left window's picture the unit's model covers, as the next frame draws it.
    static int DrawnModelPixels(OffScreen& screen) {
        const Handle<SceneObject> picture = FindUI("Left/Model/Renderer");
        const Handle<UIModelRenderer> renderer = picture ? picture->GetComponent<UIModelRenderer>() : nullptr;
        // No renderer, no texture or a disabled image all count as no model, so a player without a
        // unit gives 0 instead of a failure.
        if (!renderer || !renderer->RenderTexture() || !renderer->Image()->IsEnabled())
            return 0;
        // The capture draws the frame, so the texture must be read after it; before it, the
        // texture would hold an earlier picture.
        screen.Capture();
        const Bitmap drawn = Graphics::ReadPixels(*renderer->RenderTexture());
        // A pixel counts once its alpha is above 0, which tells the model apart only while the
        // background stays fully transparent.
        return static_cast<int>(std::ranges::count_if(drawn.pixels, [](Color32 pixel) { return pixel.a > 0; }));
    }

    /// Opens each of the server's sample players in turn: the buttons of the relation, the privacy, the name and
    /// combat power on the left with the model of the player's unit, and a shot of each; Escape closes it.
    void ShowEachSamplePlayer(const std::string& shotPrefix) {
        // `hasUnit` is kept apart from the unit detail flag because privacy hides the detail but
        // not the model: sample-tove has a unit and a model on the left, yet no unit detail.
        struct Case {
            const char* userId;
            Shown shown;
            bool hasUnit;
        };
        // submit, approval, withdraw, unfollow, unit detail, online, dungeon, offline
        const std::vector<Case> cases = {
            {"sample-mira", {false, false, false, true, true, true, false, false}, true},  // friend, public
            {"sample-sol", {false, false, false, true, true, false, true, false}, true},   // close friend, friends only
            {"sample-kael", {false, true, false, false, true, false, false, true}, true},  // received, public
            {"sample-tove", {false, false, true, false, false, false, false, true}, true}, // sent, private
            {"sample-ren", {true, false, false, false, true, true, false, false}, true},   // none, public
            {"sample-ilse", {true, false, false, false, false, false, false, true}, false}, // none, private, no party
        };
        for (const Case& each : cases) {
            const auto scene = Open(each.userId);
            // A failed ASSERT returns from this method, so the players after this one are not
            // visited.
            ASSERT_TRUE(scene && scene->ViewModel()) << each.userId;
            EXPECT_EQ(ShownOf(*scene->ViewModel()), each.shown) << each.userId;
            // Only a friend's picture wears the friend mark.
            EXPECT_EQ(scene->ViewModel()->CharacterThumbnail()->IsFriend(), each.shown.unfollow) << each.userId;
            // The expected name comes from the answer that opened the screen, so the sample data
            // can be renamed without a change here.
            EXPECT_EQ(TextOfUI("Left/Label/Name"), std::string(scene->Param()->FriendDetailResponse->Friend->Name));
            if (std::string_view(each.userId) == "sample-sol")
                EXPECT_EQ(TextOfUI("Left/Label/Power"), "24100");
            // The character's thumbnail of the first unit, drawn by the thumbnail template in its own context: none
            // of the template's badges, which show while it is bound to nothing.
            EXPECT_EQ(scene->ViewModel()->CharacterThumbnail()->IsDisplayUnset(), !each.hasUnit) << each.userId;
            // The view model's flag and the drawn tree are checked apart, since a broken binding
            // could leave the flag right and the picture wrong.
            EXPECT_EQ(static_cast<bool>(FindUI("Right/Character/Unset")), !each.hasUnit) << each.userId;
            for (const char* badge : {"Required", "BossDrop", "Completed"})
                EXPECT_FALSE(FindUI(std::string("Right/Character/Thumbnail/") + badge)) << each.userId << " " << badge;
            // Gives the model's assets time to load and the model time to be drawn before its
            // pixels are counted.
            RunSecondsWithLoads(1);
            // The limit of 1000 keeps a few stray pixels from passing as a model. Without a unit
            // the count must stay at or below it.
            EXPECT_EQ(DrawnModelPixels(screen) > 1000, each.hasUnit) << "the model of the player's unit";
            // Adding 7 skips the seven characters of "sample-", so "sample-mira" ends the shot's
            // name with "mira". An id with another prefix would be cut in the wrong place.
            screen.Screenshot(shotPrefix + (each.userId + 7));
            // sample-tove and sample-ilse keep their unit private, so the part below is skipped
            // for them.
            if (scene->ViewModel()->ActiveUnitDetail()) {
                Tap(FindUI("Unit/ShowDetails"));
                SettleScreens();
                EXPECT_TRUE(scene->ViewModel()->ActiveProfileUnitDetail()) << each.userId;
                // The unit's status shows beside its members.
                const auto status = scene->ViewModel()
                                        ->ProfileUnitDetail()
                                        ->GetProperty("GenericStatus")
                                        ->GetValue()
                                        .As<Ptr<GenericStatusViewModel>>();
                ASSERT_TRUE(status) << each.userId;
                EXPECT_EQ(TextOfUI("Status/Rows/Hp/Value"), status->GetProperty("HP")->GetValue().As<std::string>())
                    << each.userId;
                // Two empty texts would pass the comparison above, so the drawn value must also
                // hold something.
                EXPECT_FALSE(TextOfUI("Status/Rows/Hp/Value").empty()) << each.userId;
                screen.Screenshot(shotPrefix + (each.userId + 7) + "-unit");
            }
            // One press has to close the whole screen, even where the unit detail was opened
            // before it.
            PressKey(Engine::Key::Escape);
            SettleScreens();
            EXPECT_FALSE(TopScreen().As<UserDetailScene>()) << each.userId;
        }
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the screen
    // and the assets.
    TestServer server;
    OffScreen screen;
    Handle<ResourceManager> assets;
    // Each call of the opener's callback in order, with the new status and the record's user id.
    // Nothing clears it within a test.
    std::vector<std::pair<FriendStatus, std::string>> told;
};

// GetParam can already be used in the constructor, because gtest sets the parameter before it
// builds the fixture.
struct UserDetailLookTest : UserDetailTest, testing::WithParamInterface<Look> {
    UserDetailLookTest() : UserDetailTest(GetParam().language, GetParam().width, GetParam().height) {}
};

TEST_P(UserDetailLookTest, EachSamplePlayerShowsTheButtonsOfTheRelationAndItsPrivacy) {
    ShowEachSamplePlayer(std::string("user-detail-") + GetParam().name + "-");
}

// The empty first argument leaves the suite without a prefix, so the look's name alone tells the
// instances apart.
INSTANTIATE_TEST_SUITE_P(, UserDetailLookTest, testing::ValuesIn(EVERY_LOOK), LookTestName);

TEST_F(UserDetailTest, ActionsChangeTheButtonsOnlyOnceTheServerTookThem) {
    // Approving a received request: its text, then the friend buttons, and the opener is told.
    auto scene = Open("sample-kael");
    ASSERT_TRUE(scene);
    Tap(FindUI("Buttons/Approval"));
    Settle();
    EXPECT_EQ(BodyMember("/api/friend-request/accept", "fromUserId"), "sample-kael");
    // The text stands in a dialog on top of the detail screen, so two presses of Escape follow:
    // the first closes the dialog, the second the detail screen.
    EXPECT_TRUE(TopScreen().As<CommonDialogScene>());
    EXPECT_TRUE(FindUIText("Request accepted."));
    EXPECT_TRUE(scene->ViewModel()->ActiveUnfollowButton());
    EXPECT_FALSE(scene->ViewModel()->ActiveApprovalButton());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(FriendStatus::Friend, std::string("sample-kael")));
    PressKey(Engine::Key::Escape);
    SettleScreens();
    PressKey(Engine::Key::Escape);
    SettleScreens();

    // Withdrawing a sent request shows no text, but changes the buttons and tells the opener.
    scene = Open("sample-tove");
    Tap(FindUI("Buttons/CancelApplying"));
    Settle();
    EXPECT_EQ(BodyMember("/api/friend-request/cancel", "toUserId"), "sample-tove");
    // The detail screen itself is on top, which shows that no dialog opened; one Escape is
    // therefore enough this time.
    EXPECT_EQ(TopScreen(), scene);
    EXPECT_TRUE(scene->ViewModel()->ActiveSubmitButton());
    // `told` still holds the approval, so the withdrawal is its second entry, at index 1.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].first, FriendStatus::None);
    PressKey(Engine::Key::Escape);
    SettleScreens();

    // Unfriending a close friend who shows the unit to friends only hides the unit detail.
    scene = Open("sample-sol");
    // Checked before the tap, so that the hidden detail afterwards is known to come from the
    // unfriending.
    EXPECT_TRUE(scene->ViewModel()->ActiveUnitDetail());
    Tap(FindUI("Buttons/Unfollow"));
    Settle();
    EXPECT_TRUE(FindUIText("Friend removed."));
    EXPECT_FALSE(scene->ViewModel()->ActiveUnitDetail());
    EXPECT_TRUE(scene->ViewModel()->ActiveUnitDetailSecretLabel());
    EXPECT_TRUE(scene->ViewModel()->ActiveSubmitButton());
}

TEST_F(UserDetailTest, ARefusedActionLeavesTheButtonsAndTellsNoOne) {
    const auto scene = Open("sample-ren");
    ASSERT_TRUE(scene);
    // The fault is set after the screen has opened and before the tap, so the refusal meets the
    // request that the button sends.
    server->Misbehave("/api/friend-request/send", Fault::Error(DevServer::ErrorType::Notification, "Not now."));
    Tap(FindUI("Buttons/Submit"));
    Settle();
    EXPECT_TRUE(FindUIText("Not now."));
    EXPECT_TRUE(scene->ViewModel()->ActiveSubmitButton());
    EXPECT_FALSE(scene->ViewModel()->ActiveCancelApplyingButton());
    EXPECT_TRUE(told.empty());
}

TEST_F(UserDetailTest, TheUnitDetailTogglesAndTheMessageButtonDoesNothing) {
    const auto scene = Open("sample-mira");
    ASSERT_TRUE(scene);
    const Ptr<UserDetailViewModel> view = scene->ViewModel();
    EXPECT_FALSE(view->ActiveProfileUnitDetail());
    // Sent through the scene manager instead of a tap, so the toggle is tested without the button.
    // The first event opens the detail and the second closes it.
    AppGameSceneManager::I()->Dispatch(UserDetailScene::Event::ShowDetails);
    EXPECT_TRUE(view->ActiveProfileUnitDetail());
    AppGameSceneManager::I()->Dispatch(UserDetailScene::Event::ShowDetails);
    EXPECT_FALSE(view->ActiveProfileUnitDetail());
    Tap(FindUI("Buttons/Message"));
    Settle();
    EXPECT_EQ(TopScreen(), scene);
    // Open forgot its own requests, so an empty list means that neither the two toggles nor the
    // message button sent anything.
    EXPECT_TRUE(server.Requests("/api/").empty());
    EXPECT_TRUE(scene->Details()->FriendStatus() == FriendStatus::Friend);
}

} // namespace
} // namespace Velk
