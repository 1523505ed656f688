/*
 * Plays a first start from the title to a registered account by tapping UI paths, against a
 * development server that records requests. The country list leads to a consent form, which opens
 * documents and questions and returns to the top after them. Helpers wait in real time for the
 * expected scene, so a test can chain them without counting frames. The outcome is judged by the
 * finish counter, the requests received and the stored data. A second fixture serves edited
 * content and begins at the start-up scene instead of the title.
 */
#include "app/title/TitleScene.h"
#include "app/input/InputManager.h"
#include "app/shell/GameManager.h"
#include "app/startup/StartupScene.h"
#include "app/startup/consent/IpAnalysisConfirmDialogScene.h"
#include "app/startup/consent/SelectCountryDialogScene.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/widgets/scrolling/UIDrumrollViewContent.h"
#include "data/registry/UserManager.h"
#include "devserver/Json.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ingame/quests/PrologueController.h"
#include "net/session/NetworkShell.h"
#include "net/store/CryptoPrefs.h"
#include "net/store/SaveData.h"
#include "outgame/account/age/AgeConfirm.h"
#include "outgame/account/consent/ConsentDocumentDialogScenes.h"
#include "outgame/account/consent/ForbiddenPlayPopupScene.h"
#include "outgame/account/consent/GlobalAgeInputPopScene.h"
#include "outgame/account/consent/GlobalStartupConfirmDialogScene.h"
#include "outgame/account/title/TitleAccountMenuScene.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"

#include <unistd.h>

namespace Velk {
namespace {

using namespace Testing;
using DevServer::Json;

// These paths stop at a dialog's Frame, and the helpers append the rest, such as
// "/Body/Terms/Open" or "/Buttons/Submit". A renamed dialog therefore needs a change only here.
const std::string COUNTRIES = "DialogBase_W920_H626_CountryList(Clone)/Frame";
const std::string FORM_JP = "DialogBase_W920_H626_CheckList_JP(Clone)/Frame";
const std::string FORM_US = "DialogBase_W920_H626_CheckList_US(Clone)/Frame";
const std::string FORM_GLOBAL = "DialogBase_W920_H626_CheckList_Global(Clone)/Frame";
const std::string TERMS = "DialogBase_W920_H626_TOS(Clone)/Frame";
const std::string POLICY = "DialogBase_W920_H626_PP(Clone)/Frame";
const std::string AGE = "UIAgeInputPopWindow_TOS(Clone)/Frame";
const std::string TRACKING = "DialogBase_W920_H626_ATT_Optin(Clone)/Frame";
const std::string ANALYSIS = "DialogBase_W920_H626_Analysis(Clone)/Frame";

/// A first start on the title, with the development server, its bundles and the screens, in each language.
class TitleSceneTest : public ::testing::TestWithParam<Language> {
protected:
    // The options are a parameter so that a derived fixture can serve other content. They must be
    // complete at construction, because the server is built before SetUp runs.
    explicit TitleSceneTest(DevServer::Options server = {}) : m_Server(std::move(server)) {}

    // The shell is replaced before the managers are created, so code that runs on their creation
    // already finds the recording one.
    void SetUp() override {
        StartScreens(GetParam());
        NetworkShell::Replace(m_Shell);
        SceneObject::Create("Network")->AddComponent<NetworkManager>();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SceneObject::Create("User")->AddComponent<UserManager>();
        StartAssets();
    }

    void Screenshot(const std::string& name) { m_Screen.Screenshot(name + "-" + EnumName(GetParam())); }

    /// The title as the start-up pushes it for a player without an account.
    void OpenTitleForNewPlayer() {
        const auto param = Make<StartupScene::TitleSceneParam>(Action<>([this] { ++m_Finished; }));
        m_Title = PushScreen<TitleScene>(param);
    }

    // Being on top is not enough: the scene manager must also have stopped being busy, or a tap
    // could land during a scene change. On a timeout the assertion leaves only this helper, and
    // the message names the scene that was on top instead.
    template <class TScene>
    static void ExpectOnTop() {
        ASSERT_TRUE(RunUntilInRealTime([] { return TopScreen().Is<TScene>() && !AppGameSceneManager::I()->IsBusy(); }))
            << "The top screen is " << (TopScreen() ? TopScreen()->GetTypeInfo().Name() : "none");
        SettleScreens();
    }

    static void Press(std::string_view path) {
        const Handle<SceneObject> target = FindUI(path);
        ASSERT_TRUE(target) << path << " is not in view";
        Tap(target);
        SettleScreens();
    }

    // The path must be in view and carry a Button, as neither lookup is checked here.
    static bool IsInteractable(std::string_view path) { return FindUI(path)->GetComponent<Button>()->Interactable(); }

    /// A dialog whose body holds only its message: the pictures fill the body, and nothing needs scrolling.
    static void ExpectMessageFillsBody(const std::string& dialog) {
        const Handle<SceneObject> message = FindUI(dialog + "/Body/Message");
        ASSERT_TRUE(message) << dialog << " has no message";
        const auto scroll = message->GetComponent<ScrollRect>();
        const float pictures = scroll->Content()->Size().y;
        const float body = scroll->Viewport()->Size().y;
        EXPECT_LE(pictures, body) << dialog << "'s message scrolls";
        EXPECT_GE(pictures, body * 0.95f) << dialog << "'s message leaves its body empty below";
    }

    /// The dialog data's notes stand under the body, as many as the dialog has, each showing its picture.
    static void ExpectNotes(const std::string& dialog, int count) {
        for (int i = 1; i <= 2; ++i) {
            const Handle<SceneObject> note = FindUI(dialog + "/Notes/Note_" + std::to_string(i) + "/Picture");
            EXPECT_EQ(static_cast<bool>(note), i <= count) << dialog << "'s note " << i;
            if (note) {
                const auto image = note->GetComponent<Image>();
                EXPECT_TRUE(image->IsEnabled() && image->GetSprite())
                    << dialog << "'s note " << i << " shows no picture";
            }
        }
    }

    /// Drags the document's pages until its end shows.
    static void ReadToTheEnd(const std::string& document) {
        const Handle<SceneObject> pages = FindUI(document + "/Body/Message");
        for (int i = 0; i < 4; ++i)
            Drag(ScreenPointOf(pages, {0.5f, 0.15f}), ScreenPointOf(pages, {0.5f, 0.95f}));
        SettleScreens();
    }

    // Needs the title on top, and takes the country as the name of its row, such as "Jp". It
    // returns after Ok without waiting for what follows, so the caller names the scene it expects
    // next.
    void ChooseCountry(std::string_view country) {
        Press("Tap");
        ExpectOnTop<SelectCountryDialogScene>();
        Press(std::string(COUNTRIES) + "/Body/" + std::string(country));
        Press(std::string(COUNTRIES) + "/Buttons/Ok");
    }

    /// Opens a document from the consent form, reads it to its end and agrees.
    void AgreeToDocument(const std::string& form, std::string_view row, const std::string& document) {
        Press(form + "/Body/" + std::string(row) + "/Open");
        ExpectOnTop<ConsentDocumentDialogScene>();
        ExpectNotes(document, 1);
        EXPECT_FALSE(IsInteractable(document + "/Buttons/Submit")) << "agreement before the end was read";
        ReadToTheEnd(document);
        EXPECT_TRUE(IsInteractable(document + "/Buttons/Submit"));
        Press(document + "/Buttons/Submit");
        ExpectOnTop<GlobalStartupConfirmDialogScene>();
    }

    /// Turns the year picker to the year that many years ago, and the month picker to March.
    static void EnterBirth(int yearsAgo) {
        const Handle<SceneObject> years = FindUI(AGE + "/Body/Pickers/Years");
        const auto drum = years->GetComponent<UIDrumrollViewContent>();
        const int yearCount = AgeConfirm().YearCount();
        const int blank = yearCount - AgeConfirm::BlankYearDiff;
        const int year = yearsAgo > AgeConfirm::BlankYearDiff ? blank - (yearsAgo - AgeConfirm::BlankYearDiff)
                                                              : blank + (AgeConfirm::BlankYearDiff - yearsAgo) + 1;
        const auto months = FindUI(AGE + "/Body/Pickers/Months")->GetComponent<UIDrumrollViewContent>();
        // As a turn of each picker ends: it comes to rest on the row and reports it.
        for (const auto& [picker, index] : {std::pair(drum, year), std::pair(months, 3)}) {
            picker->MoveTo(index);
            picker->OnSelect(index);
        }
        RunSeconds(1.5);
    }

    // Decodes the MessagePack body of each registration request the server has received so far.
    // The size of the result tells how often the client registered, which the tests use to rule
    // out a repeated request.
    std::vector<Json> Registrations() const {
        std::vector<Json> bodies;
        for (const DevServer::Request& request : m_Server.Requests("/api/user/register"))
            bodies.push_back(Json::from_msgpack(request.body));
        return bodies;
    }

    // Declared first, so the server is built before the other members and destroyed after them.
    TestServer m_Server;
    Ptr<RecordingShell> m_Shell = Make<RecordingShell>();
    OffScreen m_Screen;
    Handle<TitleScene> m_Title;
    int m_Finished = 0;
};

INSTANTIATE_TEST_SUITE_P(, TitleSceneTest, ::testing::Values(Language::English, Language::Japanese),
                         [](const auto& info) { return EnumName(info.param); });

// Walks the shortest complete route: Japan, both documents, Submit. The form must refuse Submit
// until both documents are agreed, while the analysis box is ticked from the beginning. No
// tracking question is opened here, yet the registration must carry canTrackAd as true.
TEST_P(TitleSceneTest, AJapanesePlayerAgreesToBothDocumentsAndIsRegisteredOnce) {
    OpenTitleForNewPlayer();
    Screenshot("title");
    ChooseCountry("Jp");
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    Screenshot("consent-jp");
    ExpectNotes(FORM_JP, 2);
    EXPECT_FALSE(IsInteractable(FORM_JP + "/Buttons/Submit"));
    EXPECT_FALSE(FindUI(FORM_JP + "/Body/Birth")) << "Japan asks no birth month";
    EXPECT_TRUE(FindUI(FORM_JP + "/Body/IpAnalysis/Check/Mark")) << "Japan starts with analysis allowed";

    AgreeToDocument(FORM_JP, "Terms", TERMS);
    AgreeToDocument(FORM_JP, "PrivacyPolicy", POLICY);
    Screenshot("consent-jp-agreed");
    EXPECT_TRUE(IsInteractable(FORM_JP + "/Buttons/Submit"));
    Press(FORM_JP + "/Buttons/Submit");

    ASSERT_TRUE(RunUntilInRealTime([this] { return m_Finished > 0; }));
    const std::vector<Json> registrations = Registrations();
    ASSERT_EQ(registrations.size(), 1u);
    // The fallback values differ from the expected ones, so a field missing from the request fails
    // the check instead of passing unnoticed.
    EXPECT_EQ(registrations[0].value("appCountry", -1), static_cast<int>(AppCountry::Jp));
    EXPECT_TRUE(registrations[0].value("canTrackAd", false));
    EXPECT_TRUE(registrations[0].value("canUseIp", false));
    EXPECT_EQ(m_Finished, 1);
}

// Registration reaches the server, but saving its tokens fails. The start must then hold at the
// alert, and once there is space, confirming the alert must finish it with the same account. The
// request count is checked before and after that tap, because a second registration would leave
// the first account orphaned.
TEST_P(TitleSceneTest, ARegistrationWhoseTokensCannotBeSavedWaitsForSpaceAndKeepsTheAccount) {
    OpenTitleForNewPlayer();
    ChooseCountry("Jp");
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    AgreeToDocument(FORM_JP, "Terms", TERMS);
    AgreeToDocument(FORM_JP, "PrivacyPolicy", POLICY);
    // The error is announced and the disk filled before Submit, since the tap sets off the
    // registration and the save that has to fail.
    ExpectError("No space left on device");
    Files::FillDiskFromWrite(1, Directories::Data());
    Press(FORM_JP + "/Buttons/Submit");
    const std::string noSpace = TextHolder::ErrorTxt(TextIdError::AccountSaveNoSpace);
    ASSERT_TRUE(RunUntilInRealTime([&] { return static_cast<bool>(FindUIText(noSpace)); }));
    Screenshot("account-no-space");
    // Gives the start time to go on wrongly: the counter must still be 0 after five more seconds
    // with the alert unanswered.
    RunSeconds(5);
    EXPECT_EQ(m_Finished, 0) << "play began with the account unsaved";
    EXPECT_EQ(Registrations().size(), 1u);

    // Space has to be back before the alert is confirmed, because the tap is what lets the start
    // continue to its end.
    Files::FreeDisk();
    Press("Alert(Clone)/Dialog/Frame/Buttons/Submit");
    ASSERT_TRUE(RunUntilInRealTime([this] { return m_Finished > 0; }));
    EXPECT_EQ(Registrations().size(), 1u);
    // Reloading first makes the two checks below speak for what was stored, not for values still
    // held in memory.
    Preferences::Reload();
    EXPECT_FALSE(CryptoPrefs::GetString(SaveData::KeyToKeystring(SaveData::Key::AuthToken), "").empty());
    EXPECT_FALSE(CryptoPrefs::GetString(SaveData::KeyToKeystring(SaveData::Key::UserToken), "").empty());
}

TEST_P(TitleSceneTest, TheMenuOpensTheAccountMenuOverTheTitle) {
    OpenTitleForNewPlayer();
    Press("Corner/Menu");
    ExpectOnTop<TitleAccountMenuScene>();
    Screenshot("title-menu");
}

// Sends the forward event twice with no frames run in between by the test, as a quick double tap
// would. A second run would put another country list over the first, and a single Escape would
// then uncover a list instead of the title.
TEST_P(TitleSceneTest, ASecondTapThroughStartsNoSecondRun) {
    OpenTitleForNewPlayer();
    AppGameSceneManager::I()->Dispatch(TitleScene::EventForward);
    AppGameSceneManager::I()->Dispatch(TitleScene::EventForward);
    ExpectOnTop<SelectCountryDialogScene>();
    PressKey(Key::Escape);
    ExpectOnTop<TitleScene>(); // not a second country list
}

// Backing out must leave the title ready for another tap, so the route is walked to the country
// list twice. The empty request list shows that choosing no country registers nobody.
TEST_P(TitleSceneTest, CancellingTheCountryKeepsTheTitleAndATapStartsAgain) {
    OpenTitleForNewPlayer();
    Press("Tap");
    ExpectOnTop<SelectCountryDialogScene>();
    PressKey(Key::Escape);
    ExpectOnTop<TitleScene>();
    Press("Tap");
    ExpectOnTop<SelectCountryDialogScene>();
    Screenshot("country");
    EXPECT_TRUE(Registrations().empty());
}

// Covers the longest form: birth month, two documents, then the tracking and analysis questions.
// One question is allowed and the other refused, to show that Submit depends on both being
// answered and not on what was answered.
TEST_P(TitleSceneTest, AFrenchPlayerOfTwentyMustOpenBothExplanationsAndChoosesFreely) {
    OpenTitleForNewPlayer();
    ChooseCountry("Fr");
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    EXPECT_TRUE(FindUI(FORM_GLOBAL + "/Body/Tracking"));

    Press(FORM_GLOBAL + "/Body/Birth/Open");
    ExpectOnTop<GlobalAgeInputPopScene>();
    EXPECT_FALSE(IsInteractable(AGE + "/Buttons/Submit")) << "nothing is chosen yet";
    ExpectNotes(AGE, 1);
    EnterBirth(20);
    Screenshot("age");
    EXPECT_TRUE(IsInteractable(AGE + "/Buttons/Submit"));
    Press(AGE + "/Buttons/Submit");
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    // The mark is polled for, as the form can be back on top before it shows the chosen month.
    ASSERT_TRUE(RunUntilInRealTime([] { return static_cast<bool>(FindUI(FORM_GLOBAL + "/Body/Birth/Check/Mark")); }))
        << "the birth month was not taken";

    AgreeToDocument(FORM_GLOBAL, "Terms", TERMS);
    AgreeToDocument(FORM_GLOBAL, "PrivacyPolicy", POLICY);
    Screenshot("consent-global");
    // Birth month and documents are done by now, so the two unopened questions are all that can
    // hold Submit back.
    EXPECT_FALSE(IsInteractable(FORM_GLOBAL + "/Buttons/Submit")) << "tracking and analysis were not opened";
    for (const char* row : {"/Body/Tracking/Open/Answered", "/Body/IpAnalysis/Open/Answered"})
        EXPECT_FALSE(FindUI(FORM_GLOBAL + row)) << row << " before its question";

    ExpectNotes(FORM_GLOBAL, 2);
    // The tracking dialog is recognised by its path alone: Press has already let the screens
    // settle, and the checks below fail if the dialog is not there.
    Press(FORM_GLOBAL + "/Body/Tracking/Open");
    Screenshot("tracking");
    ExpectMessageFillsBody(TRACKING);
    ExpectNotes(TRACKING, 1);
    Press(TRACKING + "/Buttons/Submit"); // allow
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    Press(FORM_GLOBAL + "/Body/IpAnalysis/Open");
    ExpectOnTop<IpAnalysisConfirmDialogScene>();
    Screenshot("analysis");
    ExpectMessageFillsBody(ANALYSIS);
    ExpectNotes(ANALYSIS, 1);
    Press(ANALYSIS + "/Buttons/Cancel"); // refuse
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    // A refused permission stays unticked, and its line shows it answered, as the allowed one's does.
    EXPECT_FALSE(FindUI(FORM_GLOBAL + "/Body/IpAnalysis/Check/Mark"));
    EXPECT_TRUE(FindUI(FORM_GLOBAL + "/Body/Tracking/Check/Mark"));
    for (const char* row : {"/Body/Tracking/Open/Answered", "/Body/IpAnalysis/Open/Answered"})
        EXPECT_TRUE(FindUI(FORM_GLOBAL + row)) << row;
    Screenshot("consent-answered");
    EXPECT_TRUE(IsInteractable(FORM_GLOBAL + "/Buttons/Submit"));
    Press(FORM_GLOBAL + "/Buttons/Submit");

    ASSERT_TRUE(RunUntilInRealTime([this] { return m_Finished > 0; }));
    const std::vector<Json> registrations = Registrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].value("appCountry", -1), static_cast<int>(AppCountry::Fr));
    // The fallbacks are again the opposite of the expected values: true must come from the allowed
    // tracking and false from the refused analysis.
    EXPECT_TRUE(registrations[0].value("canTrackAd", false));
    EXPECT_FALSE(registrations[0].value("canUseIp", true));
}

// The consent form and a document over it, with their pictures and notes, draw without allocating once at rest.
TEST_P(TitleSceneTest, TheConsentDialogsAtRestAllocateNothing) {
    if (!CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    OpenTitleForNewPlayer();
    ChooseCountry("Fr");
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    for (const std::string row : {"", "Terms"}) {
        SCOPED_TRACE(row);
        if (!row.empty()) {
            Press(FORM_GLOBAL + "/Body/" + row + "/Open");
            ExpectOnTop<ConsentDocumentDialogScene>();
        }
        // The count is taken after a second at rest, so what opening the dialog allocates stays
        // out of it. Only the 30 frames that follow are measured.
        RunSeconds(1);
        const std::size_t before = AllocationCount();
        RunFrames(30);
        EXPECT_EQ(AllocationCount(), before);
    }
}

// The age of ten leads to the refusal popup without a registration, and the start-up data is
// saved. The title is then replaced by a fresh one, where the popup must return before any tap,
// country or birth month is entered.
TEST_P(TitleSceneTest, AMinorInTheUnitedStatesIsRefusedAtThisAndEveryLaterStart) {
    OpenTitleForNewPlayer();
    ChooseCountry("Us");
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    Press(FORM_US + "/Body/Birth/Open");
    ExpectOnTop<GlobalAgeInputPopScene>();
    EnterBirth(10);
    Press(AGE + "/Buttons/Submit");
    ExpectOnTop<ForbiddenPlayPopupScene>();
    Screenshot("forbidden");
    EXPECT_TRUE(SaveData::IsData(SaveData::Key::StartupUserData));
    EXPECT_TRUE(Registrations().empty());

    m_Title->Change<TitleScene>(Make<StartupScene::TitleSceneParam>());
    ExpectOnTop<ForbiddenPlayPopupScene>();
}

// The process id keeps test processes running side by side out of each other's folder. Within one
// process the path stays the same, so the copy, the edit and the removal all meet the same
// directory.
std::filesystem::path PrologueContent() {
    return std::filesystem::temp_directory_path() / ("velk-prologue-" + std::to_string(::getpid()));
}

/// The server's content with new accounts that have not cleared the prologue.
DevServer::Options WithoutClearedPrologue() {
    DevServer::Options options;
    const std::filesystem::path content = PrologueContent();
    std::filesystem::remove_all(content);
    std::filesystem::copy(options.contentDirectory, content, std::filesystem::copy_options::recursive);
    Json account = DevServer::ReadJson(content / "account.json");
    account["userDataSet"]["userFlags"] = Json::array();
    DevServer::WriteJson(content / "account.json", account);
    options.contentDirectory = content;
    return options;
}

/// A new player, from the start-up scene, whose account is still in the prologue.
class PrologueStartTest : public TitleSceneTest {
protected:
    // The edited content is written while the base class's argument is evaluated, so it is on disk
    // before the server is constructed.
    PrologueStartTest() : TitleSceneTest(WithoutClearedPrologue()) {}
    ~PrologueStartTest() override { std::filesystem::remove_all(PrologueContent()); }

    /// The rest of the managers that the boot's common scene holds.
    void SetUp() override {
        TitleSceneTest::SetUp();
        SceneObject::Create("Sound")->AddComponent<SoundManager>();
        SceneObject::Create("Input")->AddComponent<InputManager>();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"));
    }
};

// One language is enough here. The tests of the base fixture are not repeated, since a TEST_P
// belongs to the fixture it names.
INSTANTIATE_TEST_SUITE_P(, PrologueStartTest, ::testing::Values(Language::English),
                         [](const auto& info) { return EnumName(info.param); });

// Begins at the start-up scene and follows the Japanese route, then watches the game instead of
// the finish counter, which the start-up scene's title does not touch.
TEST_P(PrologueStartTest, TheScreenFadesInBeforeThePrologueDownloadIsAsked) {
    PushScreen<StartupScene>();
    ExpectOnTop<TitleScene>();
    ChooseCountry("Jp");
    ExpectOnTop<GlobalStartupConfirmDialogScene>();
    AgreeToDocument(FORM_JP, "Terms", TERMS);
    AgreeToDocument(FORM_JP, "PrivacyPolicy", POLICY);
    Press(FORM_JP + "/Buttons/Submit");

    // The frame on which the prologue's controller asks for its download.
    std::optional<bool> blackWhenAsked;
    // Each poll asks whether the controller exists and has asked for the download. The fade is
    // read on the first poll that sees the question, and the filled optional ends the wait, so a
    // later fade-in cannot hide a black screen. An empty optional means not asked yet, which
    // differs from asked with the screen visible.
    ASSERT_TRUE(RunUntilInRealTime([&blackWhenAsked] {
        const Ptr<PrologueController> prologue = GameManager::I()->GetPrologueController();
        if (prologue && prologue->IsBackGroundDownloadAsked())
            blackWhenAsked = UIManager::I()->Fade()->IsFadeOut();
        return blackWhenAsked.has_value();
    }));
    EXPECT_TRUE(GameManager::I()->IsPrologue());
    EXPECT_FALSE(*blackWhenAsked) << "the download's confirmation would wait on a black screen";
}

} // namespace
} // namespace Velk
