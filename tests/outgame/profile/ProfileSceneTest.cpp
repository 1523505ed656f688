/*
 * Drives the profile and the screens opened from it through taps, keys and view model calls,
 * against a server that the test itself runs. The fixture signs a veteran in, opens the profile
 * and then clears the request log, so that the tests count just the requests they cause. Most
 * checks compare up to three views of one change: what the screen or its view model shows, what
 * body reached the server, and what the player's stored attribute now holds. Since answers arrive
 * over several frames, a step that sends something is followed by Settle before its result is
 * read.
 */
#include "outgame/profile/ProfileScene.h"

#include "app/dialogs/CommonDialogScene.h"
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/boot/BootEnums.h"
#include "data/boot/DataSets.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/social/EmblemRecords.h"
#include "devserver/Fault.h"
#include "devserver/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Platform.h"
#include "net/session/NetworkManager.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/profile/Profile.h"
#include "outgame/profile/ProfileViewModel.h"
#include "outgame/profile/titles/TitleSettingScene.h"
#include "outgame/profile/titles/TitleSettingViewModel.h"
#include "outgame/profile/userdetail/PublicSettingScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// A veteran's account, signed in, with its profile open.
struct ProfileSceneTest : testing::Test {
    // The order matters: the start state is chosen before the sign-in that uses it, and the master
    // data and assets are in place before the profile is pushed, because its unit, thumbnails and
    // titles are built from them.
    ProfileSceneTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        // The master data that the unit on show and the titles read, as the client downloads it.
        using enum FixedDataType;
        LoadMasterData({MountMonster, OptionMonster, Weapon, Accessory, PlayableCharacter, Character, Monster, Emblem,
                        PlayerSkill, PassiveSkill, Hate});
        assets = StartAssets();
        profile = PushScreen<ProfileScene>();
        Settle();
        // Opening the profile sends requests of its own. They are dropped here, after Settle has
        // let them finish, so that a count such as 1 in a test means one request made by that
        // test.
        server.ForgetRequests();
    }

    /// Until the requests that the screens send one after another have their answers.
    static void Settle() {
        // An answer can make a screen send its next request, which one pass would leave open. Each
        // round first lets the network finish and then the screens react, so a chain of up to
        // three requests is followed to its end.
        for (int round = 0; round < 3; ++round) {
            SettleNetwork();
            SettleScreens();
        }
    }

    /// The bodies of the requests of exactly that path.
    std::vector<DevServer::Json> Bodies(const std::string& path) const {
        std::vector<DevServer::Json> bodies;
        // The path is compared again here, so the result holds exact matches only, whatever else
        // the server's own lookup returns. The order of the log is kept, which lets a test read
        // the second change as element 1.
        for (const DevServer::Request& request : server.Requests(path))
            if (request.path == path)
                bodies.push_back(DevServer::Json::from_msgpack(request.body));
        return bodies;
    }

    // Opens the titles by the profile's own button. A function that returns a value cannot use
    // ASSERT, so a failure is only recorded here and the handle may come back empty; callers check
    // it before they use it.
    Handle<TitleSettingScene> OpenTitles() {
        Tap(FindUI("Buttons/ChangeEmblem"));
        Settle();
        const auto titles = Handle<TitleSettingScene>(TopScreen().As<TitleSettingScene>());
        EXPECT_TRUE(titles && titles->ViewModel());
        return titles;
    }

    /// The tile of that title on the open tab.
    static Ptr<EmblemViewModel> Tile(const TitleSettingScene& titles, int32_t emblemId) {
        // The empty tile has no title model, so the model is tested before its id is read. Only
        // the open tab's tiles are searched: a title of the other tab gives null.
        for (const auto& tile : titles.ViewModel()->Tiles())
            if (tile->Model() && tile->Model()->EmblemId == emblemId)
                return tile;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the screen
    // and the handles below it.
    TestServer server;
    OffScreen screen;
    Handle<ResourceManager> assets;
    Handle<ProfileScene> profile;
};

TEST_F(ProfileSceneTest, ShowsTheRecordsAndCopiesExactlyThePlayerId) {
    ASSERT_TRUE(profile && profile->ViewModel());
    EXPECT_EQ(profile->ViewModel()->RecordGroupCount(), 3);
    EXPECT_TRUE(FindUIText("Quests cleared")) << "the server answers in the language that the screens show";
    const std::string code = UserManager::I()->My()->Attribute()->PersonalCode;
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(TextOfUI("Label/Id"), code);
    // The unit on show has its character and its mount monster's thumbnails by the model.
    const auto shows = [](std::string_view path) {
        // A node that is missing and one that is switched off, by itself or through a parent, both
        // count as not shown.
        const Handle<SceneObject> node = FindUI(path);
        return node && node->IsActiveInHierarchy();
    };
    EXPECT_TRUE(shows("Frame/Emblem")) << "a profile shows its title's place";
    // The frame's view model is reached by property name, and switching its flag must reach the
    // screen at once, with no settling between. The flag is put back to true afterwards, so that
    // the checks and the screenshot below see the profile as it opened.
    const auto frame = profile->ViewModel()->GetProperty("StatusFrame")->GetValue().As<Ptr<ItemStatusFrameViewModel>>();
    ASSERT_TRUE(frame);
    frame->GetProperty("EmblemActive")->SetValue(false);
    EXPECT_FALSE(shows("Frame/Emblem")) << "a frame without an emblem shows none";
    frame->GetProperty("EmblemActive")->SetValue(true);
    EXPECT_TRUE(shows("Unit/Character"));
    EXPECT_TRUE(shows("Unit/MountMonster"));
    EXPECT_FALSE(profile->ViewModel()
                     ->GetProperty("MountMonsterThumbnail")
                     ->GetValue()
                     .As<Ptr<ThumbnailViewModel>>()
                     ->IsDisplayUnset())
        << "the leader rides";
    // Each thumbnail of the unit, small as it stands, keeps its role and element marks clear of its stars.
    for (const char* place : {"Unit/Character", "Unit/MountMonster"}) {
        // Counts the thumbnails examined in this slot. Without the check for exactly one after the
        // loop, a slot in which no marks were found would pass without any overlap having been
        // tested.
        int thumbnails = 0;
        for (const Handle<SceneObject>& marks : FindAllUI("Marks")) {
            const Handle<SceneObject> thumbnail = marks->Parent();
            const Handle<SceneObject> slot = FindUI(place);
            // FindAllUI gathers marks from the whole screen. Only those whose thumbnail is the
            // slot itself or lies somewhere beneath it belong to this round.
            if (!thumbnail || !slot || !(thumbnail == slot || thumbnail->IsChildOf(*slot)))
                continue;
            const Handle<SceneObject> stars = thumbnail->Find("Stars");
            ASSERT_TRUE(stars) << place;
            // Both rectangles are measured in the thumbnail's own space. Bounds taken in different
            // spaces could not be compared, since marks and stars each have their own transform.
            const Handle<RectTransform> space = RectTransform::Of(*thumbnail);
            EXPECT_FALSE(
                RectTransform::Of(*marks)->BoundsIn(*space).Overlaps(RectTransform::Of(*stars)->BoundsIn(*space)))
                << place;
            ++thumbnails;
        }
        EXPECT_EQ(thumbnails, 1) << place;
    }
    screen.Screenshot("profile");

    // The label was shown to hold the code above; the clipboard must now hold the same string and
    // nothing more, so a caption or a space copied along with it would fail.
    Tap(FindUI("Label/Copy"));
    Settle();
    EXPECT_EQ(Platform::ClipboardText(), code);
    EXPECT_TRUE(FindUIText("Player ID copied."));
}

TEST_F(ProfileSceneTest, ARenameFromTheProfileShowsAtOnceAndASecondProfileTellsTheSame) {
    // The name button of the profile's window asks the screen for the dialog.
    Tap(FindUI("Buttons/ChangeName"));
    Settle();
    ASSERT_TRUE(FindUI("Body/Input")) << "the name dialog is open";
    // The tap puts the focus in the field and Ctrl+A selects the name already there, so that the
    // typed text replaces it. Without the selection the new name could be joined to the old one,
    // and the body checked below would differ.
    Tap(FindUI("Body/Input"));
    PressKey(Key::A, Key::LeftCtrl);
    Type("Tenletters");
    Tap(FindUI("Buttons/Ok"));
    Settle();
    ASSERT_EQ(Bodies("/api/user/change-name").size(), 1u);
    EXPECT_EQ(Bodies("/api/user/change-name")[0].value("name", ""), "Tenletters");
    // Read from the profile that was open all along, without pushing it again: the new name has to
    // reach the existing view model.
    EXPECT_EQ(profile->ViewModel()->StatusFrame()->StatusLabel()->Name(), "Tenletters");
}

TEST_F(ProfileSceneTest, TitlesSetRemoveAndReportTheSeenOnesOnceOnLeaving) {
    auto titles = OpenTitles();
    ASSERT_TRUE(titles);
    const auto& viewModel = titles->ViewModel();
    // Nothing is set: the empty tile is selected and deciding would change nothing.
    EXPECT_FALSE(viewModel->CanClickDecide());
    // The empty tile stands for no title, so selecting it reads as a null selection. Null here
    // therefore does not mean that the list failed to load; the tile count below settles that.
    EXPECT_FALSE(viewModel->CurrentSelection());
    ASSERT_EQ(viewModel->Tiles().size(), 4u) << "the empty tile and the three Challenge titles";
    // Each title's plate shows its picture in place of the plain banner, once the picture has loaded.
    RunSecondsWithLoads(0.5);
    for (const char* name : {"Newcomer", "Monster Tamer", "Hidden Champion"}) {
        SCOPED_TRACE(name);
        const Handle<Text> label = FindUIText(name);
        ASSERT_TRUE(label);
        const Handle<SceneObject> plate = label->GetSceneObject()->Parent();
        const Handle<SceneObject> picture = plate->Find("Picture");
        ASSERT_TRUE(picture);
        // Picture and banner take turns: once a texture is there the picture is enabled and the
        // plate's own image disabled. Checking the texture too rules out an enabled picture with
        // nothing to draw.
        EXPECT_TRUE(picture->GetComponent<RawImage>()->IsEnabled());
        EXPECT_TRUE(picture->GetComponent<RawImage>()->GetTexture());
        EXPECT_FALSE(plate->GetComponent<Image>()->IsEnabled()) << "the banner stands in only while none has loaded";
    }

    // A locked title tells how to get it and is not selected.
    viewModel->ClickEmblem(Tile(*titles, 1003));
    Settle();
    EXPECT_TRUE(TopScreen().As<CommonDialogScene>());
    EXPECT_FALSE(viewModel->CurrentSelection());
    // The dialog has to go before the test carries on with the titles beneath it.
    PressKey(Key::Escape);
    Settle();

    // Choosing 1002 while nothing is set is a real change, so deciding becomes possible. Once it
    // is set, the same tile is the current state again and deciding is barred.
    viewModel->ClickEmblem(Tile(*titles, 1002));
    EXPECT_TRUE(viewModel->CanClickDecide());
    viewModel->ClickDecide();
    Settle();
    ASSERT_EQ(Bodies("/api/emblem/set").size(), 1u);
    // The request names the player's own record of the title, UserEmblemId, and not the master id
    // 1002, which is what the stored attribute is checked for below.
    EXPECT_EQ(Bodies("/api/emblem/set")[0].value("userEmblemId", ""), viewModel->CurrentSelection()->UserEmblemId);
    EXPECT_FALSE(viewModel->CanClickDecide()) << "the set title's own tile";
    ASSERT_TRUE(UserManager::I()->My()->Attribute()->Emblem);
    EXPECT_EQ(UserManager::I()->My()->Attribute()->Emblem->EmblemId, 1002);
    EXPECT_TRUE(profile->ViewModel()->StatusFrame()->Emblem()->IsSet()) << "the profile shows it at once";

    // The Event tab and back: the Challenge list comes from the cache.
    viewModel->EventTab();
    Settle();
    viewModel->ChallengeTab();
    Settle();
    // One request for the Challenge list on opening and one for the Event list make two. Coming
    // back to Challenge adds none; a list fetched anew on each switch would make three.
    EXPECT_EQ(server.Requests("/api/emblem/list").size(), 2u);
    // Coming back to the tab has put the selection on the empty tile while 1002 is still set, so
    // the next decision is a removal.
    EXPECT_TRUE(viewModel->UnsetEmblem()) << "the empty tile selected while a title is set";
    viewModel->ClickDecide();
    Settle();
    ASSERT_EQ(Bodies("/api/emblem/set").size(), 2u);
    // Removal uses the same request as setting, with the id \"0\" in place of a record's id. Index
    // 1 is the second request, as the log still holds the first.
    EXPECT_EQ(Bodies("/api/emblem/set")[1].value("userEmblemId", ""), "0");
    EXPECT_FALSE(UserManager::I()->My()->Attribute()->Emblem) << "removed";

    // Looking at titles sends nothing by itself. The ids are gathered while the screen is open and
    // go out together in one request when it closes, so this must be checked before CompleteScene.
    EXPECT_TRUE(server.Requests("/api/emblem/update-new").empty());
    titles->CompleteScene();
    Settle();
    const auto seen = Bodies("/api/emblem/update-new");
    ASSERT_EQ(seen.size(), 1u);
    // 1002 was selected and so looked at; the locked 1003 shows no new mark, so it counts as seen; the Event tab's
    // new 3001 was shown but never selected.
    EXPECT_EQ(seen[0].at("emblemIds"), DevServer::Json::parse("[1002, 1003]"));
}

TEST_F(ProfileSceneTest, ThePublicSettingSavesAChangedChoiceAfterClosingAndTheSameOneOnlyCloses) {
    // The callback below writes into this list by reference, so the list is declared ahead of the
    // screens that may call it.
    std::vector<FriendPrivacySettings> told;
    // Pushes the setting directly with a choice of the test's own, so what counts as unchanged is
    // the choice handed over in the parameter. Friend confirmed as Friend sends nothing, even
    // though this test never stored Friend in the account.
    const auto open = [&](FriendPrivacySettings now) {
        const auto param = Make<PublicSettingScene::Parameter>();
        param->PrivacySettings = now;
        param->OnDecidePrivacySetting = [&](FriendPrivacySettings setting) { told.push_back(setting); };
        PushScreen<PublicSettingScene>(Value(param));
        Settle();
        EXPECT_TRUE(TopScreen().As<PublicSettingScene>());
    };
    open(FriendPrivacySettings::Friend);
    screen.Screenshot("public-setting");
    Tap(FindUI("Buttons/Decide"));
    Settle();
    EXPECT_EQ(TopScreen().As<ProfileScene>(), profile);
    EXPECT_TRUE(server.Requests("/api/user/change-privacy-settings").empty()) << "the saved choice again";

    open(FriendPrivacySettings::Friend);
    Tap(FindUI("Body/Secret"));
    Tap(FindUI("Buttons/Decide"));
    Settle();
    EXPECT_EQ(TopScreen().As<ProfileScene>(), profile);
    const auto bodies = Bodies("/api/user/change-privacy-settings");
    ASSERT_EQ(bodies.size(), 1u);
    // Secret travels as the number 3. The fallback 0 makes a body without the field fail instead
    // of passing by chance.
    EXPECT_EQ(bodies[0].value("privacySettings", 0), 3);
    // Exactly one entry: the first, unchanged decision did not call back, and the changed one did
    // so once.
    EXPECT_EQ(told, std::vector{FriendPrivacySettings::Secret});
    EXPECT_EQ(UserManager::I()->My()->Attribute()->PrivacySettings, FriendPrivacySettings::Secret);
}

// The player's own profile opens the public setting on the choice saved now, and shows the changed one next time.
TEST_F(ProfileSceneTest, TheProfileOpensThePublicSettingOnTheSavedChoice) {
    // Goes through the profile's own button, unlike a direct push, so it is the profile that
    // supplies the choice on which the setting opens.
    const auto open = [&] {
        Tap(FindUI("Buttons/ChangePublicSetting"));
        Settle();
        const auto setting = Handle<PublicSettingScene>(TopScreen().As<PublicSettingScene>());
        EXPECT_TRUE(setting);
        return setting;
    };
    const auto choiceOn = [](const char* name) {
        const Handle<SceneObject> choice = FindUI(std::string("Body/") + name);
        return choice && choice->GetComponent<Toggle>()->IsOn();
    };
    const FriendPrivacySettings saved = UserManager::I()->My()->Attribute()->PrivacySettings;
    // The steps below rely on this start: with All saved, choosing Friend is a change and must be
    // sent. Were Friend saved already, deciding would only close the screen.
    ASSERT_EQ(saved, FriendPrivacySettings::All);
    ASSERT_TRUE(open());
    EXPECT_TRUE(choiceOn("All"));
    EXPECT_FALSE(choiceOn("Friend"));
    EXPECT_FALSE(choiceOn("Secret"));
    Tap(FindUI("Body/Friend"));
    Tap(FindUI("Buttons/Decide"));
    Settle();
    EXPECT_EQ(TopScreen().As<ProfileScene>(), profile);
    ASSERT_EQ(Bodies("/api/user/change-privacy-settings").size(), 1u);
    EXPECT_EQ(UserManager::I()->My()->Attribute()->PrivacySettings, FriendPrivacySettings::Friend);

    // The second opening shows whether the profile passes on the value as it is now; a choice
    // remembered from the first opening would still mark All.
    ASSERT_TRUE(open());
    EXPECT_TRUE(choiceOn("Friend"));
    EXPECT_FALSE(choiceOn("All"));
}

// A detail answer without play records, or a title list without titles, reads as empty: the profile shows no record
// groups and the titles their empty state, with nothing to decide.
TEST_F(ProfileSceneTest, AnswersWithoutRecordsOrTitlesReadAsEmpty) {
    // The fixture's profile already has a full answer, so it is left and a new one pushed once the
    // faults are in place. The handle turns empty when its scene is gone, which the next check
    // uses.
    Tap(FindUI("Bar/Left/Back"));
    Settle();
    ASSERT_FALSE(profile);
    // Both answers succeed but carry no fields, which is a different case from a refusal: no error
    // is expected, only empty lists.
    server->Misbehave("/api/user/detail", Fault::Replace(DevServer::Answer::FromJson("{}")));
    server->Misbehave("/api/emblem/list", Fault::Replace(DevServer::Answer::FromJson("{}")));
    profile = PushScreen<ProfileScene>();
    Settle();
    ASSERT_TRUE(profile && profile->ViewModel());
    EXPECT_EQ(profile->ViewModel()->RecordGroupCount(), 0);
    const auto titles = OpenTitles();
    ASSERT_TRUE(titles);
    // Not even the empty tile is listed. With the veteran's three Challenge titles there are four
    // tiles; with no titles there are none, not one.
    EXPECT_TRUE(titles->ViewModel()->Tiles().empty());
    EXPECT_TRUE(titles->ViewModel()->IsUnSelect()) << "the empty state";
    EXPECT_FALSE(titles->ViewModel()->CanClickDecide());
}

// A name, comment, title or privacy change that the server refuses tells the player so and leaves the profile, the
// titles and the stored attribute as they were.
TEST_F(ProfileSceneTest, ARefusedChangeLeavesTheProfileAsItWas) {
    const Ptr<UserAttributeModel> attribute = UserManager::I()->My()->Attribute();
    // Name and comment are copied as strings before anything is tried. The attribute is held by
    // pointer and would show a wrongly stored change, so the expected values must not be read from
    // it later.
    const std::string name = attribute->Name;
    const std::string comment = attribute->Message;
    const auto refuse = [&](const char* path) {
        server->Misbehave(path, Fault::Error(DevServer::ErrorType::Notification, "Not now."));
    };
    // Requires the server's own message on the screen before closing it. An ASSERT that fails
    // inside a lambda leaves only the lambda, and the test goes on from the call.
    const auto dismissRefusal = [&] {
        ASSERT_TRUE(FindUIText("Not now."));
        Tap(FindUI("Buttons/Submit"));
        Settle();
    };
    // Name and comment dialogs share the paths of their input and OK button, so only the opener
    // differs. The old text is selected first and thereby replaced.
    const auto typeInto = [&](const char* opener, const std::string& text) {
        Tap(FindUI(opener));
        Settle();
        ASSERT_TRUE(FindUI("Body/Input"));
        Tap(FindUI("Body/Input"));
        PressKey(Key::A, Key::LeftCtrl);
        Type(text);
        Tap(FindUI("Buttons/Ok"));
        Settle();
    };

    refuse("/api/user/change-name");
    typeInto("Buttons/ChangeName", "Tenletters");
    dismissRefusal();
    EXPECT_EQ(server.Requests("/api/user/change-name").size(), 1u);
    EXPECT_EQ(profile->ViewModel()->StatusFrame()->StatusLabel()->Name(), name);
    EXPECT_EQ(std::string(attribute->Name), name);
    // After the refusal is dismissed the input dialog may still be open. Cancel is tapped until
    // the profile is on top; the loop also ends when no Cancel button is found, and the ASSERT
    // after it then reports that the profile was not reached.
    while (!TopScreen().As<ProfileScene>() && FindUI("Buttons/Cancel")) {
        Tap(FindUI("Buttons/Cancel"));
        Settle();
    }
    ASSERT_EQ(TopScreen().As<ProfileScene>(), profile);

    refuse("/api/user/change-message");
    typeInto("Comment/Edit", "A comment never kept");
    dismissRefusal();
    EXPECT_EQ(server.Requests("/api/user/change-message").size(), 1u);
    EXPECT_EQ(profile->ViewModel()->CommentLabel(), comment);
    EXPECT_EQ(std::string(attribute->Message), comment);
    while (!TopScreen().As<ProfileScene>() && FindUI("Buttons/Cancel")) {
        Tap(FindUI("Buttons/Cancel"));
        Settle();
    }
    ASSERT_EQ(TopScreen().As<ProfileScene>(), profile);

    refuse("/api/emblem/set");
    const auto titles = OpenTitles();
    ASSERT_TRUE(titles);
    // The selection survives the refusal while nothing is stored: the title can be decided again,
    // yet neither the header, the attribute nor the profile beneath shows it as worn.
    titles->ViewModel()->ClickEmblem(Tile(*titles, 1002));
    titles->ViewModel()->ClickDecide();
    Settle();
    dismissRefusal();
    EXPECT_EQ(server.Requests("/api/emblem/set").size(), 1u);
    EXPECT_FALSE(titles->ViewModel()->HeaderEmblemActive()) << "no title is worn";
    EXPECT_TRUE(titles->ViewModel()->CanClickDecide()) << "the chosen title can be decided again";
    EXPECT_FALSE(attribute->Emblem);
    EXPECT_FALSE(profile->ViewModel()->StatusFrame()->Emblem()->IsSet());
    titles->CompleteScene();
    Settle();

    refuse("/api/user/change-privacy-settings");
    std::vector<FriendPrivacySettings> told;
    const auto param = Make<PublicSettingScene::Parameter>();
    param->PrivacySettings = attribute->PrivacySettings;
    param->OnDecidePrivacySetting = [&](FriendPrivacySettings setting) { told.push_back(setting); };
    // Kept by value, as the attribute itself is what must be shown not to have changed.
    const FriendPrivacySettings privacy = attribute->PrivacySettings;
    PushScreen<PublicSettingScene>(Value(param));
    Settle();
    // The choice tapped has to differ from the saved one, since an unchanged one closes the screen
    // without a request and there would be nothing to refuse. With All saved, for example, Secret
    // is tapped.
    Tap(FindUI(privacy == FriendPrivacySettings::Secret ? "Body/All" : "Body/Secret"));
    Tap(FindUI("Buttons/Decide"));
    Settle();
    dismissRefusal();
    EXPECT_EQ(server.Requests("/api/user/change-privacy-settings").size(), 1u);
    // The callback belongs to a saved change only; a refused one must not reach whoever opened the
    // setting.
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(attribute->PrivacySettings, privacy);
    EXPECT_EQ(TopScreen().As<ProfileScene>(), profile);
}

// The middle panel's tabs show the unit's status or the cross of the flick skills it has set, an arrow for each
// direction set and none for the others; the close button leaves the profile.
TEST_F(ProfileSceneTest, TheTabsShowTheStatusOrTheFlickSkillsSetAndCloseLeaves) {
    ASSERT_TRUE(profile && profile->ViewModel());
    EXPECT_TRUE(FindUI("StatusRows/Rows/Hp")) << "the profile opens on the status";
    EXPECT_FALSE(FindUI("FlickSkills/Icon"));
    Tap(FindUI("Tabs/FlickSkill"));
    SettleScreens();
    EXPECT_FALSE(FindUI("StatusRows/Rows/Hp"));
    ASSERT_TRUE(FindUI("FlickSkills/Icon"));
    EXPECT_TRUE(FindUI("Tabs/FlickSkill/Selected"));
    EXPECT_FALSE(FindUI("Tabs/Status/Selected"));

    const auto assigned = profile->ViewModel()->GetProperty("FlickSkillIcon")->GetValue().As<FlickSkillIcons>();
    // With no skill set, the loop below would expect each mark to be off and would prove little.
    ASSERT_FALSE(assigned.empty()) << "the veteran's leader has flick skills set";
    const struct {
        ComboCommandType command;
        const char* arrow;
    } directions[] = {{ComboCommandType::FlickForward, "Icon/Forward/Arrow"},
                      {ComboCommandType::FlickBack, "Icon/Back/Arrow"},
                      {ComboCommandType::FlickLeft, "Icon/Left/Arrow"},
                      {ComboCommandType::FlickRight, "Icon/Right/Arrow"},
                      {ComboCommandType::LongTap, "Icon/LongTap/Hand"}};
    for (const auto& direction : directions) {
        SCOPED_TRACE(direction.arrow);
        // The skills are pairs with the command first. A direction counts as set when one of the
        // pairs carries its command, and its mark must then be enabled.
        const bool set =
            std::ranges::any_of(assigned, [&](const auto& skill) { return skill.first == direction.command; });
        const Handle<SceneObject> arrow = FindUI(direction.arrow);
        // The mark's object is there in either case and only its Image is switched, so a missing
        // node is a fault of the layout and not a sign of an unset direction.
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->GetComponent<Image>()->IsEnabled(), set);
    }
    screen.Screenshot("profile-flick-skills");

    Tap(FindUI("Tabs/Status"));
    SettleScreens();
    EXPECT_TRUE(FindUI("StatusRows/Rows/Hp"));
    Tap(FindUI("Records/Close"));
    Settle();
    // The handle goes empty because the scene itself is gone, not merely covered by another.
    EXPECT_FALSE(profile) << "the close button leaves as the back button does";
}

// The status panel shows each of the leader's values, magic attack among them, as the unit's detail does.
TEST_F(ProfileSceneTest, TheStatusPanelShowsEveryValueOfTheLeader) {
    const auto leader = UserManager::I()->My()->GetCurrentParty()->GetPartyUnitByNo(1);
    ASSERT_TRUE(leader);
    // The expected values are computed from the same party unit, number 1, that the profile shows,
    // so the test holds no fixed numbers that a change of master data would break.
    const UIGenericStatus status(*leader);
    const struct {
        const char* row;
        int32_t value;
    } rows[] = {{"Hp", status.Hp()},
                {"Sp", status.Sp()},
                {"Attack", status.PhysicalAttack()},
                {"Defence", status.PhysicalDefense()},
                {"MagicAttack", status.MagicalAttack()},
                {"MagicDefence", status.MagicalDefense()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // A zero could match a row that was never filled in, so each value must be non-zero before
        // its text is compared.
        ASSERT_NE(row.value, 0) << "the veteran's leader has every value";
        const std::string path = std::string("StatusRows/Rows/") + row.row + "/Value";
        ASSERT_TRUE(FindUI(path));
        // The expected text comes from the formatter of the status view model, which is also told
        // whether the status is a character's, so the comparison covers the written form as well
        // as the number.
        EXPECT_EQ(TextOfUI(path), GenericStatusViewModel::ToStringStatus(row.value, status.IsCharacter()));
    }
}

// The profile fades out while the unit's detail is open over it, and back in when the detail closes.
TEST_F(ProfileSceneTest, TheProfileStandsBackWhileTheUnitDetailIsOpen) {
    // Shows that the button can be found while the profile is in view; only then does its absence
    // under the detail mean that the profile has faded.
    ASSERT_TRUE(FindUI("Comment/Edit"));
    Tap(FindUI("UnitButtons/Detail"));
    Settle();
    // Settle waits for requests and screens; the extra half second gives the fade time to end. The
    // same wait follows the way back, before the button is looked for again.
    RunSeconds(0.5);
    ASSERT_NE(TopScreen().As<ProfileScene>(), profile);
    EXPECT_FALSE(FindUI("Comment/Edit")) << "the profile is faded out under the detail";
    Tap(FindUI("Bar/Left/Back"));
    Settle();
    RunSeconds(0.5);
    EXPECT_EQ(TopScreen().As<ProfileScene>(), profile);
    EXPECT_TRUE(FindUI("Comment/Edit"));
}

} // namespace
} // namespace Velk
