/*
 * Checks how an account is taken over on the title side, with a transfer code typed in four parts
 * or with a social login. A second device is played by deleting the saved data and restarting the
 * client, while the server keeps the accounts. The fixture's helpers obtain a code, give the
 * consents and type the code in, and SignedInUser tells which account the session has at that
 * moment. The rule that enables the form's Ok button is tested on its view model, without a
 * screen.
 */
#include "AccountScreens.h"
#include "app/shell/GameManager.h"
#include "app/startup/StartupScene.h"
#include "app/startup/consent/SelectCountryDialogScene.h"
#include "app/systemui/UIManager.h"
#include "app/title/TitleScene.h"
#include "data/account/UserAttributeModel.h"
#include "devserver/Json.h"
#include "engine/core/format/Format.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/graphics/Image.h"
#include "net/endpoints/AccountLinkApis.h"
#include "net/endpoints/BootApis.h"
#include "net/session/NetworkManager.h"
#include "net/store/SaveData.h"
#include "outgame/account/menu/AccountMenuScene.h"
#include "outgame/account/title/LoginPasswordInputScene.h"
#include "outgame/account/title/TitleAccountMenuScene.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;

class TitleAccountMenuTest : public AccountScreenTest {
protected:
    // Leaves registering to the tests, since some of them start without an account.
    void SetUp() override { SceneObject::Create("GameManager")->AddComponent<GameManager>(); }

    /// The user whom the server takes the client for.
    static std::string SignedInUser() {
        // Asks the server instead of reading local data, so the answer follows the account of the
        // current session. Completed is also waited for on a failure, which then gives an empty
        // id.
        const auto answer = NetworkManager::I()->Request(Make<BootRegisteredInfoApi>());
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->Succeeded() ? std::string(answer->GetValue()->UserDataSet->UserAttribute->UserId) : "";
    }

    /// Has the server issue a transfer code for the signed-in account.
    static std::string IssueCode(const std::string& password) {
        const auto api = Make<SnsCreateMigrationNumberApi>();
        // The same password has to be typed with the code at the login. A failed request returns
        // an empty code, so callers check the length before they cut it into parts.
        api->Param->Password = password;
        const auto answer = NetworkManager::I()->Request(api);
        EXPECT_TRUE(RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->Succeeded() ? std::string(answer->GetValue()->Code) : "";
    }

    /// Another device, with nothing saved.
    void StartFreshDevice() {
        // The saved data goes before the restart, so that the client comes up without the old
        // login. GameManager is then created again, as SetUp did for the first client.
        SaveData::DeleteAll();
        SaveData::Save();
        RestartClient();
        SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    /// Agrees to what a Japanese player is asked before the first login.
    static void GiveConsents() {
        // The paths start at a dialog's root because the check list and the document opened from
        // it both have a Buttons/Submit.
        const std::string countries = "DialogBase_W920_H626_CountryList(Clone)/Frame";
        const std::string form = "DialogBase_W920_H626_CheckList_JP(Clone)/Frame";
        ASSERT_TRUE(TopScreen().Is<SelectCountryDialogScene>());
        Press(countries + "/Body/Jp");
        Press(countries + "/Buttons/Ok");
        for (const auto& [row, document] : {std::pair{"Terms", "DialogBase_W920_H626_TOS(Clone)/Frame"},
                                            {"PrivacyPolicy", "DialogBase_W920_H626_PP(Clone)/Frame"}}) {
            Press(form + "/Body/" + row + "/Open");
            const Handle<SceneObject> pages = FindUI(std::string(document) + "/Body/Message");
            // Four drags of 0.8 of the message's height move the text by up to 3.2 heights, and
            // the scrolling comes to rest before the document is submitted.
            for (int i = 0; i < 4; ++i) {
                Drag(ScreenPointOf(pages, {0.5f, 0.15f}), ScreenPointOf(pages, {0.5f, 0.95f}));
            }
            SettleScreens();
            Press(std::string(document) + "/Buttons/Submit");
        }
        Press(form + "/Buttons/Submit");
    }

    // Expects twelve characters: "abcdef012345" fills Code1 to Code4 with abc, def, 012 and 345.
    // With fewer than nine, substr throws std::out_of_range for the last part.
    static void TypeCode(const std::string& code, const std::string& password) {
        for (int part = 0; part < 4; ++part) {
            Fill(Format("Code{0}", part + 1), code.substr(static_cast<std::size_t>(part) * 3, 3));
        }
        Fill("Password", password);
    }
};

VELK_ACCOUNT_SUITE(TitleAccountMenuTest);

TEST(LoginPasswordInputTest, OkNeedsFourPartsOfThreeAndAPassword) {
    const auto form = Make<LoginPasswordInputViewModel>();
    std::vector<std::pair<std::string, std::string>> logins;
    form->OnClickOk = [&](const std::string& code, const std::string& password) {
        logins.emplace_back(code, password);
    };
    // Writes through the view model's named properties, as text coming from outside would arrive,
    // and returns whether Ok is enabled after that.
    const auto set = [&](std::array<const char*, 4> parts, const char* password) {
        for (int i = 0; i < 4; ++i) {
            form->GetProperty(Format("CodeField_{0}", i + 1))
                ->SetValue(std::string(parts[static_cast<std::size_t>(i)]));
        }
        form->GetProperty("PasswordField")->SetValue(std::string(password));
        return form->InteractableOk();
    };
    // The refused forms are a third part of two characters, one of four, and a complete code
    // without a password.
    EXPECT_FALSE(set({"abc", "def", "01", "234"}, "p"));
    EXPECT_FALSE(set({"abc", "def", "0123", "234"}, "p"));
    EXPECT_FALSE(set({"abc", "def", "012", "234"}, ""));
    EXPECT_TRUE(set({"abc", "def", "012", "345"}, "p"));
    form->ClickOk();
    EXPECT_EQ(logins, (std::vector<std::pair<std::string, std::string>>{{"abcdef012345", "p"}}));
}

TEST_P(TitleAccountMenuTest, ATransferCodeMovesTheAccountAndAWrongOneLeavesTheOldInPlace) {
    Register();
    const std::string original = SignedInUser();
    PushScreen<AccountMenuScene>();
    Press("Issue");
    Press("Submit");
    Fill("Body/Input", "correct horse");
    Fill("Body/Confirm", "correct horse");
    Press("Buttons/Ok");
    Press("Submit");
    const auto cache = AccountMenuScene::CodeCache::Load();
    ASSERT_TRUE(cache);
    // The code is copied out now because the cache lies in the saved data, which is deleted next.
    const std::string code = cache->Code;

    // Another device, with an account of its own.
    SaveData::DeleteAll();
    SaveData::Save();
    RestartClient();
    SceneObject::Create("GameManager")->AddComponent<GameManager>();
    Register();
    const std::string other = SignedInUser();
    // With equal ids the checks below could not tell a refused login from a successful one.
    ASSERT_NE(other, original);

    // The form is opened directly, without the title menu and its consents.
    const auto popup = PushScreen<LoginPasswordInputScene>(Make<LoginPasswordInputScene::Parameter>());
    Screenshot("title-login");
    TypeCode(code, "wrong horse");
    Press("Buttons/Ok");
    EXPECT_FALSE(DismissAlert().empty());
    ASSERT_EQ(TopScreen(), popup) << "a refused login keeps the popup with its input";
    EXPECT_EQ(SignedInUser(), other);

    // The code is not typed again, so this login also proves that its four parts outlived the
    // refusal.
    Fill("Password", "correct horse");
    Press("Buttons/Ok");
    EXPECT_EQ(SignedInUser(), original);
    EXPECT_FALSE(AccountMenuScene::CodeCache::Load()) << "a login clears the saved data";
}

TEST_P(TitleAccountMenuTest, TheFirstLoginAsksForTheConsentsOnceAndCarriesThem) {
    Register();
    const std::string original = SignedInUser();
    const std::string code = IssueCode("correct horse");
    // Twelve characters are the four parts of three that TypeCode cuts.
    ASSERT_EQ(code.size(), 12u);

    StartFreshDevice();
    StartAssets();
    PushScreen<TitleScene>(Make<StartupScene::TitleSceneParam>());
    Press("Corner/Menu");
    const auto menu = TopScreen().As<TitleAccountMenuScene>();
    ASSERT_TRUE(menu);
    Screenshot("title-account");
    EXPECT_FALSE(FindUI("Buttons/Quit")) << "only the Windows player quits from here";
    EXPECT_FALSE(FindUI("Buttons/Apple"));

    Press("Buttons/Code");
    GiveConsents();
    ASSERT_TRUE(TopScreen().Is<LoginPasswordInputScene>());
    Press("Buttons/Cancel");
    EXPECT_EQ(TopScreen(), menu);
    // Cancelling returned to the same menu, which still has the consents, so this press leads
    // straight to the form.
    Press("Buttons/Code");
    ASSERT_TRUE(TopScreen().Is<LoginPasswordInputScene>()) << "the consents are asked once a screen";

    TypeCode(code, "correct horse");
    Press("Buttons/Ok");
    const auto logins = server.Requests("/api/sns/login-migration-number");
    ASSERT_EQ(logins.size(), 1u);
    // The request body is MessagePack. The default of false makes a missing flag fail just like a
    // refused one, so both consents must really have been sent.
    const auto body = DevServer::Json::from_msgpack(logins[0].body);
    EXPECT_TRUE(body.value("canTrackAd", false));
    EXPECT_TRUE(body.value("canUseIp", false));
    EXPECT_EQ(SaveData::GetString(SaveData::Key::AuthToken).empty(), false);
}

TEST_P(TitleAccountMenuTest, TheTitlesWorldLiesBlurredBehindTheMenuUntilItCloses) {
    StartAssets();
    PushScreen<TitleScene>(Make<StartupScene::TitleSceneParam>());
    Press("Corner/Menu");
    ASSERT_TRUE(TopScreen().Is<TitleAccountMenuScene>());
    const Handle<SceneObject> background = FindUI("UITitleAccount(Clone)/Background/Picture");
    ASSERT_TRUE(background);
    const Ptr<Texture> picture = background->GetComponent<RawImage>()->GetTexture();
    ASSERT_TRUE(picture.As<RenderTexture>()) << "the menu shows the blurred capture";
    const Bitmap pixels = Graphics::ReadPixels(*picture.As<RenderTexture>());
    // Rows count from the bottom, so height - 2 lies near the top edge and 2 near the lower one.
    // Comparing the strongest channel instead of exact colours leaves room for the blur.
    const Color32 sky = pixels.At(pixels.width / 2, pixels.height - 2);
    const Color32 meadow = pixels.At(pixels.width / 2, 2);
    EXPECT_GT(sky.b, std::max(sky.r, sky.g)) << "the sky above the stage";
    EXPECT_GT(meadow.g, std::max(meadow.r, meadow.b)) << "the meadow below it";

    Press("Frame/Close");
    EXPECT_TRUE(TopScreen().Is<TitleScene>());
    EXPECT_FALSE(UIManager::I()->ForceCaptureBlurImage()) << "a closed menu holds no capture";
}

TEST_P(TitleAccountMenuTest, TheMenuOffersOnlyTheLoginsThatThePlatformCanDo) {
    StartAssets();
    PushScreen<TitleScene>(Make<StartupScene::TitleSceneParam>());
    Press("Corner/Menu");
    ASSERT_TRUE(TopScreen().As<TitleAccountMenuScene>());
    EXPECT_TRUE(FindUI("Buttons/Code")) << "the transfer code works everywhere";
    for (const char* login : {"Buttons/Facebook", "Buttons/Steam", "Buttons/Apple"})
        EXPECT_FALSE(FindUI(login)) << login << " on a desktop that cannot do it";
    // The menu is closed and opened again around the installation, so that the buttons are checked
    // on a menu opened with the kit in place.
    Press("Frame/Close");

    ScriptedLoginKit::Install();
    Press("Corner/Menu");
    EXPECT_TRUE(FindUI("Buttons/Facebook") && FindUI("Buttons/Steam")) << "a kit that can log in offers both";
    EXPECT_FALSE(FindUI("Buttons/Apple"));
}

TEST_P(TitleAccountMenuTest, ASocialLoginRunsOnceAtATimeAndSendsNothingWithoutAToken) {
    // The scripted kit holds its answer back until GiveToken, which keeps the login waiting for as
    // long as the test needs.
    const auto kit = ScriptedLoginKit::Install();
    StartAssets();
    PushScreen<TitleScene>(Make<StartupScene::TitleSceneParam>());
    Press("Corner/Menu");
    const auto menu = TopScreen().As<TitleAccountMenuScene>();
    ASSERT_TRUE(menu);

    Press("Buttons/Facebook");
    GiveConsents();
    SettleScreens();
    ASSERT_EQ(kit->tokenRequests, 1);
    EXPECT_TRUE(menu->IsLocked());
    // Both presses meet the locked menu: neither asks the kit for a second token, whichever
    // service they name.
    Press("Buttons/Facebook");
    Press("Buttons/Steam");
    EXPECT_EQ(kit->tokenRequests, 1) << "a second tap while the first waits starts nothing";
    EXPECT_TRUE(server.Requests("/api/sns/login-steam-account").empty());

    // An empty token ends the wait without a login. The lock is released and nothing is sent.
    kit->GiveToken("");
    // Waiting first gives a request that was sent by mistake the time to show up in the server's
    // list.
    AwaitServer();
    EXPECT_FALSE(menu->IsLocked());
    EXPECT_TRUE(server.Requests("/api/sns/login-facebook-account").empty());
    EXPECT_EQ(TopScreen(), menu);
}

} // namespace
} // namespace Velk
