/*
 * Checks the journeys' step language from its text to its effect: ParseJourney turns text into
 * steps, RunStep carries a step out on a Host, and what goes wrong comes back as a JourneyError
 * whose message is compared. The parser's and the clock's tests stand alone, while those of
 * StepsTest share a fixture that joins the client's screens to a development server. FailureOf
 * turns a thrown error into text, so an empty text means that the step passed. Tests with a
 * question ask it first, run steps on it, then settle the screens before they read the answer.
 */
#include "journeys/runner/Steps.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "app/dialogs/CommonDialogParam.h"
#include "devserver/Json.h"
#include "devserver/Store.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Pending.h"
#include "engine/core/format/Json.h"
#include "engine/core/storage/Files.h"
#include "engine/http/HttpTransfer.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/window/Platform.h"
#include "engine/window/Screen.h"
#include "journeys/runner/JourneyClock.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"
#include "support/services/TestServer.h"

namespace Journeys {
namespace {

using namespace Engine;
using namespace Testing;
using namespace Velk;
using ::testing::HasSubstr;
using ::testing::Not;

/// A screen with nothing on it.
class BlankScreen : public AppGameScene {
    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
};

VELK_REGISTER(BlankScreen) {}

/// What a FerryScreen is opened with.
class FerryParam final : public Object {
public:
    int32_t seats = 0;
    std::string name;
    // Left out of the JSON when the test opens a FerryScreen, to show that a field which is not
    // named keeps its empty state.
    std::optional<int32_t> pier;
};

VELK_REGISTER(FerryParam) {
    // The keys of the JSON in an "open" step are matched against these names: "seats" is filled,
    // while "sails", which is not among them, is refused.
    VELK_FIELDS(seats, name, pier);
}

// A plain struct, where FerryParam is an Object. DockScreen gives its parameter as a value and
// FerryScreen as a pointer, so the two together cover both kinds of parameter that a step has to
// fill.
struct DockParam {
    int32_t berth = 0;
};

VELK_REGISTER(DockParam) {
    VELK_FIELDS(berth);
}

class FerryScreen : public AppGameSceneOf<FerryParam> {
    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
};

VELK_REGISTER(FerryScreen) {}

class DockScreen : public AppGameSceneOf<DockParam> {
    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
};

VELK_REGISTER(DockScreen) {}

TEST(JourneyTest, ReadsWordsQuotesAndComments) {
    const Journey journey = ParseJourney("# a new player\n"
                                         "\n"
                                         "wait scene TitleScene   # the title\n"
                                         "tap text \"Tap to start\"\n"
                                         "type \"say \\\"hi\\\" # not a comment\"\r\n"
                                         "  restart");
    // An ASSERT, since the checks below index into the steps and would read past the end if there
    // were fewer.
    ASSERT_EQ(journey.steps.size(), 4u);
    const std::vector<std::vector<std::string>> words = {
        {"wait", "scene", "TitleScene"},
        {"tap", "text", "Tap to start"},
        {"type", "say \"hi\" # not a comment"},
        {"restart"},
    };
    for (std::size_t index = 0; index < words.size(); ++index)
        EXPECT_EQ(journey.steps[index].words, words[index]);
    EXPECT_EQ(journey.steps[0].line, 3);
    // The text of a step leaves out the comment behind it; it is what a journey can show when the
    // step fails.
    EXPECT_EQ(journey.steps[0].text, "wait scene TitleScene");
    EXPECT_EQ(journey.steps[3].line, 6);
}

TEST(JourneyTest, NamesTheLineThatCannotBeRead) {
    const std::pair<std::string, std::string> cases[] = {
        {"wait scene A\nfly away", "line 2: there is no step \"fly\""},
        {"tap text \"OK", "line 1: the quote is never closed"},
        {"\n\ntap", "line 3: write it as: tap text"},
        {"restart fresh now", "line 1: write it as: restart"},
        {"remember CODE text A", "line 1: write it as: remember NAME from"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseJourney(text);
            // Reached when ParseJourney returned without an error. ADD_FAILURE does not throw, so
            // the loop goes on and the remaining cases are still tried.
            ADD_FAILURE() << text << " was read";
        } catch (const JourneyError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

// The parser writes loops out in full, so running a journey needs no notion of a loop. The inner
// loop gives "ppp", the outer one "tppp" twice, and with a measure at each end the first letters
// of the verbs read m tppp tppp m.
TEST(JourneyTest, UnrollsLoopsWithinLoops) {
    const Journey journey = ParseJourney("measure a\nloop 2\n  tap text A\n  loop 3\n    press B\n  end loop\n"
                                         "end loop\nmeasure b");
    std::string verbs;
    for (const Step& step : journey.steps)
        verbs += step.Verb().front();
    EXPECT_EQ(verbs, "mtppptpppm");
    EXPECT_EQ(journey.steps[2].line, 5);
    EXPECT_EQ(journey.steps[5].line, 3);

    // An unclosed loop is reported at the line that opened it, not at the end of the text. A count
    // of 0 is refused like a word, so a loop cannot be used to switch its steps off.
    const std::pair<std::string, std::string> faults[] = {
        {"loop 2\ntap text A", "line 1: the loop is never ended"},
        {"end loop", "line 1: there is no loop to end"},
        {"loop 0\nend loop", "line 1: a loop runs a whole number of times"},
        {"loop two\nend loop", "line 1: a loop runs a whole number of times"},
        {"loop 2\nend now", "line 2: write it as: end loop"},
    };
    for (const auto& [text, message] : faults) {
        try {
            ParseJourney(text);
            ADD_FAILURE() << text << " was read";
        } catch (const JourneyError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

// The first ten steps prepare the client, its server or its files, and may run before there is a
// client. The last three need one. "expect error" belongs to the first group, as it announces an
// error still to come, while "expect request" looks back at what the client has asked for.
TEST(JourneyTest, OnlyPreparationsComeBeforeTheClientStarts) {
    const Journey journey = ParseJourney(
        "language ja\nwindow 1024 768\npointer mouse\nfail /api status 502\n"
        "server stop\nclient stop\ndamage a remove\nrepair a\ndisk free\nexpect error \"x\"\nexpect request /api\n"
        "wait seconds 1\nrestart");
    std::vector<bool> needs;
    for (const Step& step : journey.steps)
        needs.push_back(NeedsClient(step));
    EXPECT_EQ(needs, (std::vector<bool>{false, false, false, false, false, false, false, false, false, false, true,
                                        true, true}));
}

/// The screens of the client, without its boot, against a development server.
class ScreenHost final : public Host {
public:
    ScreenHost() {
        StartScreens();
        // Added after the first StartScreens, so what is logged during that first start is not
        // noted here.
        EngineLog::OnEntry().Add([this](const EngineLog::Entry& entry) { NoteLogEntry(entry.Text); });
    }

    TestServer& Server() override { return m_Server; }
    // Runs the frame first and then tells whether the client goes on, so the frame in which it
    // asks to quit is still a whole one.
    bool RunFrame() override {
        World::RunFrame();
        return !World::IsQuitRequested();
    }
    // The count of requests is set back after the server's side has restarted and before the
    // screens start, so that whatever the new screens ask for belongs to the new run. With the
    // last two calls swapped, requests made during the start would be lost to "expect request".
    void Restart() override {
        ++restarts;
        m_Server.RestartClient();
        CountRequestsFromNow();
        StartScreens();
    }
    // Goes through Restart, so a fresh restart raises both counters. It clears no data; the tests
    // look only at which of the two calls a step makes.
    void RestartFresh() override {
        ++freshRestarts;
        Restart();
    }
    // Keeps the code for the tests to read and changes nothing on the screens.
    void SetLanguage(std::string code) override { language = std::move(code); }
    void ResizeWindow(int width, int height) override { Screen::SetResolution(width, height); }
    std::filesystem::path ShotDirectory() const override { return m_Server.Directory() / "shots"; }
    // Counts the call and leaves the screens running, which is enough for the steps that work on
    // files between two starts.
    void StopClient() override { ++stops; }
    // Apart from the "server" folder beside it, where the server keeps its database, so damage
    // done to the client's data does not reach the accounts.
    std::filesystem::path DataDirectory() const override { return m_Server.Directory() / "data"; }
    std::filesystem::path ClientSettingsFile() const override { return m_Server.Directory() / "client.json"; }

    int restarts = 0;
    int stops = 0;
    int freshRestarts = 0;
    std::string language;

private:
    TestServer m_Server;
};

// Gives the tests one host for all their steps. Pointer, remembered texts and requests therefore
// carry over from one Run to the next within a test, and start anew with the next test.
class StepsTest : public ::testing::Test {
protected:
    // Parses the whole text before the first step runs, so a text with an unreadable line has no
    // effect at all. The parsed journey lives until the loop is over, as the loop's range is bound
    // to a member of it.
    void Run(std::string_view text) {
        for (const Step& step : ParseJourney(text).steps)
            RunStep(host, step);
    }

    /// The error of the one step, or the empty text when it passed.
    std::string FailureOf(std::string_view text) {
        // Catches nothing but a JourneyError; another exception goes through and fails the test.
        // With several lines, the text is that of the first step to fail, and the steps behind it
        // do not run.
        try {
            Run(text);
        } catch (const JourneyError& error) {
            return error.what();
        }
        return {};
    }

    /// Each step fails with a message that holds its text.
    void ExpectFailures(std::span<const std::pair<std::string, std::string>> cases) {
        for (const auto& [step, message] : cases)
            EXPECT_THAT(FailureOf(step), HasSubstr(message)) << step;
    }

    // Shows a dialog with two buttons and returns at once. The old answer is cleared first, so a
    // "no" left from the question before cannot pass for an answer to this one.
    void AskYesNo(const std::string& message) {
        answer.clear();
        CommonDialogParam::YesNo(message)
            ->OnSubmit([this] { answer = "yes"; })
            ->OnCancel([this] { answer = "no"; })
            ->Show();
    }

    ScreenHost host;
    std::string answer;
};

TEST_F(StepsTest, WaitsForATextAndTapsItsButton) {
    AskYesNo("Keep going?");
    Run("wait text \"Keep going?\"");
    // The label is read off the button instead of being written into the test, so the step taps
    // whatever text the dialog shows there.
    const std::string yes = TextOfUI("Buttons/Submit");
    ASSERT_FALSE(yes.empty());

    Run("tap text \"" + yes + "\"\nwait no text \"Keep going?\"");
    // The text may be gone from view before the dialog has finished closing, so the screens are
    // settled before the answer is read.
    SettleScreens();
    EXPECT_EQ(answer, "yes");
    EXPECT_THAT(DescribeScreen(), Not(HasSubstr("Keep going?")));
}

TEST_F(StepsTest, TapsAnObjectAndPressesKeys) {
    AskYesNo("Once more?");
    // The end of the path is enough to find a control of a dialog, wherever the dialog hangs in
    // the scene.
    Run("tap object Buttons/Cancel");
    SettleScreens();
    EXPECT_EQ(answer, "no");

    AskYesNo("And again?");
    // Escape answers the question as its Cancel button does, which is why "no" is expected below.
    Run("wait scene CommonDialogScene\npress Escape\nwait no text \"And again?\"");
    SettleScreens();
    EXPECT_EQ(answer, "no");
}

// A quick tap, click or key goes out as soon as the dialog shows, its press and release in one frame, and lands.
TEST_F(StepsTest, QuickPressesLandOnADialogAsItAppears) {
    // The order matters: the last round leaves the pointer on "keyboard-mouse", without which the
    // "mouse move" and "click left" steps further down would be refused, and leaves the cursor
    // standing on Cancel.
    for (const char* pointer : {"touch", "mouse", "keyboard-mouse"}) {
        AskYesNo("Quick?");
        Run(std::string("pointer ") + pointer + "\ntap object Buttons/Cancel quick");
        SettleScreens();
        EXPECT_EQ(answer, "no") << pointer;
    }
    AskYesNo("Quick key?");
    Run("wait text \"Quick key?\"\npress Escape quick");
    SettleScreens();
    EXPECT_EQ(answer, "no");
    AskYesNo("Quick click?");
    // Moves by a single pixel, which keeps the cursor on the button where the last tap of the loop
    // put it. The click names no target and goes to whatever lies under it.
    Run("wait text \"Quick click?\"\nmouse move 0 -1\nclick left quick");
    SettleScreens();
    EXPECT_EQ(answer, "no") << "the click lands where the pointer stands, on Cancel";
}

TEST_F(StepsTest, ATimeOutOrACoveredTargetSaysWhatIsOnScreen) {
    AskYesNo("Below");
    Run("wait text Below");
    // The cover fills the screen, sorts at 9000 and holds an image that takes the touch. The
    // dialog's text stays there to be found, but a finger on it lands on the cover.
    Resources::Add("Cover.json", R"({"RectTransform": {}, "Canvas": {"sortingOrder": 9000}, "GraphicRaycaster": {},
                                     "/Cover": {"RectTransform": {"anchor": "Fill"}, "Image": {}}})");
    Instantiate(Resources::Load<SceneObject>("Cover"));

    // Taken right before the step, as the next check is that "within 2" gives up after two seconds
    // and not later.
    const double start = Engine::Clock::UnscaledTime();
    EXPECT_EQ(FailureOf("wait text \"Never\" within 2"), "the time is up");
    EXPECT_NEAR(Engine::Clock::UnscaledTime() - start, 2, 0.1);

    EXPECT_THAT(FailureOf("tap text Below"), HasSubstr("a finger on the text \"Below\""));
    EXPECT_THAT(FailureOf("tap text Below"), HasSubstr("lands on Cover(Clone)/Cover"));
    // The cover is an object and not a screen, so the list of scenes still names the dialog and
    // the root below it.
    EXPECT_THAT(DescribeScreen(), HasSubstr("Scenes, top first: CommonDialogScene EmptyRootScene"));
    EXPECT_THAT(DescribeScreen(), HasSubstr("\"Below\" at "));
    EXPECT_EQ(FailureOf("tap object Buttons/Nowhere"), "cannot find the object Buttons/Nowhere");
}

TEST_F(StepsTest, AControlFadedOutByItsGroupOrOneAboveIsNotThereToWaitForOrTap) {
    // A screen's panel outside the UI manager, found only by its full path.
    Resources::Add("Faded.json", R"({"RectTransform": {}, "Canvas": {"sortingOrder": 9000}, "GraphicRaycaster": {},
                                     "/Panel": {"RectTransform": {"anchor": "Fill"}, "CanvasGroup": {},
                                       "/Go": {"RectTransform": {"size": [200, 80]}, "CanvasGroup": {},
                                               "Image": {}}}})");
    const Handle<SceneObject> faded = Instantiate(Resources::Load<SceneObject>("Faded"));
    const Handle<CanvasGroup> panel = faded->Find("Panel")->GetComponent<CanvasGroup>();
    const Handle<CanvasGroup> button = faded->Find("Panel/Go")->GetComponent<CanvasGroup>();
    // Both groups start out opaque, so this shows that the path is right before the fading begins;
    // otherwise the "wait no object" below would pass for a mistyped path.
    Run("wait object Faded(Clone)/Panel/Go within 1");

    // First the panel above the button fades, then the button's own group, since either one is
    // enough to take the button out of view.
    for (const Handle<CanvasGroup>& group : {panel, button}) {
        group->SetAlpha(0);
        EXPECT_EQ(FailureOf("wait no object Faded(Clone)/Panel/Go within 1"), "") << group->GetSceneObject()->Path();
        EXPECT_EQ(FailureOf("tap object Faded(Clone)/Panel/Go"), "cannot find the object Faded(Clone)/Panel/Go");
        // Half faded still counts as there. The group stays at 0.5, so in the second round the
        // button disappears through its own alpha alone, with the panel visible above it.
        group->SetAlpha(0.5f);
        EXPECT_EQ(FailureOf("wait object Faded(Clone)/Panel/Go within 1"), "") << group->GetSceneObject()->Path();
    }
    // Of two by that path, the one faded out is passed over for the one in view.
    panel->SetAlpha(0);
    // A second copy under the very same path. The first one still exists with its panel at 0, so
    // the search must not stop at the first match.
    const Handle<SceneObject> shown = Instantiate(Resources::Load<SceneObject>("Faded"));
    Run("wait object Faded(Clone)/Panel/Go within 1");
    // Now both copies are faded out, and the path counts as gone although two objects have it.
    shown->Find("Panel")->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(FailureOf("wait no object Faded(Clone)/Panel/Go within 1"), "");
}

// The rows are compared in full, so a change to a message has to be made here too. They run on one
// host with no dialog open, and a row must not leave anything behind that a later one notices: the
// rows for "mouse move" and "click left" hold because no row before them switches to
// "keyboard-mouse". Words are checked before anything is looked up: "near" is refused before the
// object Home is searched for. A clock move of 999999999999999 days would be about 8.6e19 seconds,
// more than a signed 64-bit number holds, and is refused as too long.
TEST_F(StepsTest, RejectsWhatItCannotDo) {
    const std::pair<std::string, std::string> cases[] = {
        {"wait text Below within soon", "\"soon\" is not a number of seconds"},
        {"wait text Below after 2", "\"after\" where \"within\" would go"},
        {"tap button OK", "\"button\" is neither text nor object"},
        {"press Hyper", "there is no key \"Hyper\""},
        {"pad Jump", "there is no pad button \"Jump\""},
        {"open Nothing", "there is no scene \"Nothing\""},
        {"open Text", "there is no scene \"Text\""},
        {"fail /api status x", "\"x\" is not a number of the status"},
        {"fail /api error Bad \"no\"", "there is no error type \"Bad\""},
        {"fail /api melt", "there is no fault \"melt\""},
        {"fail /api drop twice 2", "\"twice\" where \"times\" would go"},
        {"server reboot", "the server can stop, start, take a state, move its clock, take a setting, set the players' "
                          "coins or experience, give them a flag, send a farm notice or have the room friend invite "
                          "or leave"},
        {"server stop now", "the server can stop, start, take a state, move its clock, take a setting, set the "
                            "players' coins or experience, give them a flag, send a farm notice or have the room "
                            "friend invite or leave"},
        {"server notify", "\"server notify\" takes the text of one notice"},
        {"server money many", "\"many\" is no count of coins"},
        {"server money -5", "\"-5\" is no count of coins"},
        {"server exp 1.5", "\"1.5\" is no count of experience"},
        {"server set seed", "line 1: server needs the setting's value"},
        {"server set seed -1", "-1 is not a value of seed: a whole number from 0"},
        {"server set seed many", "\"many\" is not a value of seed: a whole number from 0"},
        {"server set weather rain", "The server has no setting weather"},
        {"server friend wave", "the room friend can invite or leave"},
        {"server clock 1d", "\"1d\" is not a move on, such as +30s, +10min, +2h or +1d"},
        {"server clock +1y", "\"1y\" is not a time such as 30s, 10min, 2h or 1d"},
        {"server clock +-1d", "The server's clock does not go back"},
        {"server clock +999999999999999d", "\"999999999999999d\" is longer than a clock can move"},
        {"server state", "line 1: server needs the state's name"},
        {"server state nowhere", "There is no start state nowhere"},
        {"restart twice", "\"twice\" where \"fresh\" would go"},
        {"remember A-B from text Below", "\"A-B\" is not a name of letters, digits and _"},
        {"remember CODE to text Below", "\"to\" where \"from\" would go"},
        {"type $NOPE", "nothing is remembered as NOPE"},
        {"expect miracle now",
         "one can expect an error, a warning, a request, no request, an order of requests, a number of accounts, "
         "the holdings as served, nothing pending, flat since a measure, the same hash as one kept, the cursor "
         "captured or free, the nearest enemy seen, the farm monsters apart, the display's mode, vsync or frame "
         "rate"},
        {"expect same hash NEVER", "nothing is remembered as NEVER"},
        {"expect accounts many", "\"many\" is not a number of accounts"},
        {"hold Hyper 1", "there is no key \"Hyper\""},
        {"hold W soon", "\"soon\" is not a number of seconds"},
        {"tilt middle 0 1 1", "a pad has a left and a right stick"},
        {"tilt left 0 2 1", "a stick tilts from -1 to 1 each way"},
        {"steer to place Home within 2", "write it as: steer to object PATH | enemy, then within DISTANCE"},
        {"steer to enemy within 2", "there is no player character"},
        {"wait enemies many", "\"many\" is not a number of enemies"},
        {"steer to object Home near 2", "\"near\" where \"within\" would go"},
        {"steer to object Home within 2", "there is no object Home"},
        {"repeat until no text Below",
         "write it as: repeat STEP [then STEP]... until no TARGET | enemies N | scene NAME, then optionally: within S"},
        {"repeat press Space then then press A until no text Below",
         "write it as: repeat STEP [then STEP]... until no TARGET | enemies N | scene NAME, then optionally: within S"},
        {"repeat press Space then fly until no text Below", "\"fly\" is no step to repeat"},
        {"repeat fly until no text Below", "\"fly\" is no step to repeat"},
        {"repeat press Space until gone text Below", "\"gone\" where \"no\", \"enemies\" or \"scene\" would go"},
        {"tap text", "write it as: tap screen | text \"TEXT\" | object PATH, then optionally: quick"},
        {"tap screen soon", "write it as: tap screen | text \"TEXT\" | object PATH, then optionally: quick"},
        {"press Escape soon", "write it as: press KEY, then optionally: quick"},
        {"press Ctrl+A quick", "a quick press is of one key"},
        {"pointer pen", "the pointer is touch, mouse or keyboard-mouse"},
        {"mouse move 10 0", "the mouse moves by the hand only after \"pointer keyboard-mouse\""},
        {"click left", "clicks where the pointer is come only after \"pointer keyboard-mouse\""},
        {"expect cursor lost", "write it as: expect cursor captured | expect cursor free"},
        {"expect enemy seen", "there is no enemy in play to see"},
        {"window wide 720", "\"wide\" is not a number of pixels wide"},
        {"window 1024 0", "a window is a whole number of pixels wide and high"},
        {"window 1024.5 768", "a window is a whole number of pixels wide and high"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(FailureOf(text), message) << text;
}

// With nothing in play the state stays the same: a kept hash is met again.
TEST_F(StepsTest, ExpectsTheSameHashAsOneKept) {
    Run("hash still\nwait seconds 1\nexpect same hash still");
}

TEST_F(StepsTest, HoldsKeysForTheirTimeAndLetsThemGo) {
    const double start = Engine::Clock::UnscaledTime();
    // The step returns after the whole 1.5 seconds, with both keys of the chord up again, so
    // nothing is left held for the next step.
    Run("hold W+D 1.5");
    EXPECT_NEAR(Engine::Clock::UnscaledTime() - start, 1.5, 0.1);
    EXPECT_FALSE(Input::GetKeyboard().IsDown(Key::W));
    EXPECT_FALSE(Input::GetKeyboard().IsDown(Key::D));
}

TEST_F(StepsTest, RepeatsAStepUntilItsTargetIsGone) {
    AskYesNo("Press on?");
    // The condition is what ends the repeat: once Escape has closed the dialog, its text is gone
    // and no further round is played.
    Run("wait text \"Press on?\"\nrepeat press Escape until no text \"Press on?\" within 5");
    SettleScreens();
    EXPECT_EQ(answer, "no");
    // Steps in turn: the first alone does not get past the question, the second does.
    AskYesNo("Twice?");
    Run("wait text \"Twice?\"\nrepeat wait seconds 0.1 then press Escape until no text \"Twice?\" within 5");
    SettleScreens();
    EXPECT_EQ(answer, "no");
    AskYesNo("Stays");
    // The first line makes sure that the text is in view, so the repeat cannot end at once.
    // Waiting does not close the dialog, so two seconds later the step fails and says what is
    // still there.
    EXPECT_EQ(FailureOf("wait text Stays\nrepeat wait seconds 0.5 until no text Stays within 2"),
              "the text \"Stays\" is still there");
}

TEST_F(StepsTest, TapsTheWorldOnTheActionSideAndRepeatsUntilFewEnemiesAreLeft) {
    Run("pointer mouse\ntap screen");
    // The tap goes to 70% of the width and 60% of the height, which is (896, 432) on a screen of
    // 1280 x 720. The mouse stays there with its button released.
    EXPECT_EQ(Input::GetMouse().position, Vector2(Screen::Width() * 0.7f, Screen::Height() * 0.6f));
    EXPECT_FALSE(Input::GetMouse().IsDown(MouseButton::Left));
    // Without a fight there are no enemies, so the repeat is over before its first step.
    EXPECT_EQ(FailureOf("repeat wait seconds 100 until enemies 0 within 1"), "");
}

/// Leaves play, as an enemy streamed out or gone, once its time is up.
class LeavesAfter : public Component {
public:
    // Counted down from the frame in which the component first updates, so the time starts when it
    // is added and not when the enemy is made.
    float seconds = 0.5f;

private:
    VELK_REFLECT(LeavesAfter);
    void UpdateStep() override {
        // Runs on the scaled clock while the test measures on the unscaled one; the two agree here
        // because nothing changes the speed of time.
        seconds -= Clock::DeltaTime();
        if (seconds <= 0)
            GetSceneObject()->SetActive(false);
    }
};

VELK_REGISTER(LeavesAfter) {
    VELK_FIELDS(seconds);
}

// A steer to the nearest enemy needs one to begin with; when the last one leaves on the way, as it falls to a blow
// already under way, there is nothing left to walk to and the steer is over, so that a repeat can see the fight won.
TEST_F(StepsTest, ASteerToTheNearestEnemyEndsWhenNoneIsLeft) {
    const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    const Handle<Character> player = RegisteredCharacter(*characters, "Player", {}, Make<PlayerParameter>());
    // Without a unit for the player, the step below would end with "there is no player character"
    // and never get as far as looking for an enemy.
    characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    EXPECT_EQ(FailureOf("steer to enemy within 2 in 1"), "there is no enemy to steer to");

    // Stands 50 away from the player, who starts at the origin. Nothing in this test lets the
    // player walk, so the distance in the message below is still exactly 50 when the time is up.
    const Handle<Character> enemy = RegisteredCharacter(*characters, "Enemy", {0, 0, 50}, Make<EnemyParameter>());
    // The steer picks its target among the enemies, so the checks below would say nothing about it
    // if the character were in another group.
    ASSERT_EQ(enemy->GroupType(), CharacterGroup::Enemy);
    EXPECT_EQ(FailureOf("steer to enemy within 2 in 1"),
              "the player never came within 2 of the nearest enemy: 50.000000 away");
    // Added only now, so that the enemy was there for the whole of the steer before. The next one
    // may take 3 seconds but ends after about 0.5, when the enemy goes inactive, and counts as
    // passed.
    enemy->GetSceneObject()->AddComponent<LeavesAfter>();
    const double started = Clock::UnscaledTime();
    EXPECT_EQ(FailureOf("steer to enemy within 2 in 3"), "");
    EXPECT_NEAR(Clock::UnscaledTime() - started, 0.5, 0.1) << "over as the enemy left";
}

TEST_F(StepsTest, TapsAndDragsByMouseOrByFinger) {
    // The mouse's left button acts as a finger too, so only the mouse's own position tells the two apart.
    AskYesNo("By mouse?");
    Run("pointer mouse\nwait text \"By mouse?\"");
    SettleScreens();
    // Read while the dialog is up, since the button is gone after the tap and could no longer be
    // found.
    const Vector2 cancel = ScreenPointOf(FindUI("Buttons/Cancel"));
    Run("tap object Buttons/Cancel");
    SettleScreens();
    EXPECT_EQ(answer, "no");
    EXPECT_EQ(Input::GetMouse().position, cancel);
    EXPECT_FALSE(Input::GetMouse().IsDown(MouseButton::Left));

    // Takes the dialogs down and starts the screens anew, while the host itself lives on and with
    // it the choice of pointer.
    Run("restart");
    EXPECT_TRUE(host.UsesMouse()) << "a restart keeps the pointer";
    AskYesNo("By finger?");
    Run("pointer touch\nwait text \"By finger?\"");
    SettleScreens();
    const Vector2 submit = ScreenPointOf(FindUI("Buttons/Submit"));
    Run("tap object Buttons/Submit");
    SettleScreens();
    EXPECT_EQ(answer, "yes");
    // A finger leaves the mouse where it was, so the mouse must not be on Submit even though
    // Submit was pressed.
    EXPECT_NE(Input::GetMouse().position, submit);

    // By the hand the mouse moves there, never put anywhere, and the cursor is free over the menus.
    AskYesNo("By hand?");
    Run("pointer keyboard-mouse\nwait text \"By hand?\"\nexpect cursor free");
    SettleScreens();
    const Vector2 cancelled = ScreenPointOf(FindUI("Buttons/Cancel"));
    Run("tap object Buttons/Cancel");
    SettleScreens();
    EXPECT_EQ(answer, "no");
    EXPECT_EQ(Input::GetMouse().position, cancelled);
    EXPECT_EQ(FailureOf("expect cursor captured"), "the cursor is free");

    // Held for play, the pointer cannot be moved onto a target: the hand would only look about, and click elsewhere.
    AskYesNo("Held?");
    Run("wait text \"Held?\"");
    SettleScreens();
    for (const char* step : {"tap object Buttons/Submit", "drag object Buttons/Submit 0 100"}) {
        // Captured anew in each round and released at its end, so the second step meets the same
        // state as the first.
        ASSERT_TRUE(Platform::SetCursorCaptured(true));
        const Vector2 held = Input::GetMouse().position;
        EXPECT_THAT(FailureOf(step), HasSubstr("the cursor is captured")) << step;
        // The step has to fail before it moves anything: a captured pointer that has moved would
        // already have turned the view.
        EXPECT_EQ(Input::GetMouse().position, held) << step;
        Platform::SetCursorCaptured(false);
    }
    EXPECT_EQ(answer, "") << "the dialog still stands";
}

// Press and lift are two steps, run in separate calls with a second between them. The host keeps
// the finger down meanwhile, and "finger up" names no target because it lifts where the finger
// went down.
TEST_F(StepsTest, AFingerPressesATargetAndLiftsWhereItPressed) {
    AskYesNo("Hold on?");
    Run("wait text \"Hold on?\"\nfinger down object Buttons/Submit\nwait seconds 1");
    EXPECT_EQ(answer, "") << "a button acts only once the finger is lifted";
    Run("finger up");
    SettleScreens();
    EXPECT_EQ(answer, "yes");
}

TEST_F(StepsTest, ResizesTheWindowAndTheScreensFollow) {
    // The width as seen on screen: the middle of the right edge less the middle of the left edge,
    // so it includes the scale of the layout, which the size of the control itself would not show.
    const auto widthOnScreen = [](const char* path) {
        return ScreenPointOf(FindUI(path), {1, 0.5f}).x - ScreenPointOf(FindUI(path), {0, 0.5f}).x;
    };
    AskYesNo("Resized");
    Run("wait text Resized\nwindow 1600 720");
    EXPECT_EQ(Screen::Size(), Vector2(1600, 720));
    // The layouts are made for 1280 x 720 and kept whole in view, so a narrower window shows them smaller.
    const float wide = widthOnScreen("Buttons/Submit");
    // At 1600 x 720 the height sets the scale, 720 / 720 = 1. At 1024 x 768 the width does, 1024 /
    // 1280 = 0.8, so the button shrinks to about 0.8 of its width, under the 0.9 asked for.
    Run("window 1024 768");
    EXPECT_LT(widthOnScreen("Buttons/Submit"), wide * 0.9f);
    // The right edge must lie within the new width; a layout that kept its old scale could reach
    // beyond the window.
    EXPECT_LT(ScreenPointOf(FindUI("Buttons/Submit"), {1, 0.5f}).x, 1024);
    Run("tap object Buttons/Submit");
    SettleScreens();
    EXPECT_EQ(answer, "yes") << "a tap lands where the resized screen shows the button";
}

TEST_F(StepsTest, OpensAScreenByItsClass) {
    // The step knows the class by its name alone. A name that belongs to a class which is not a
    // screen is refused, as "open Text" shows.
    Run("open BlankScreen\nwait scene BlankScreen");
    EXPECT_TRUE(TopScreen().Is<BlankScreen>());
}

TEST_F(StepsTest, OpensAScreenWithItsParameterFilledByFieldName) {
    // The JSON stands in the step without quotes around it, spaces included. The # is within a
    // text of the JSON and so starts no comment.
    Run("open FerryScreen {\"seats\": 12, \"name\": \"Morning # run\"}\nwait scene FerryScreen");
    const Ptr<FerryParam> ferry = TopScreen().As<FerryScreen>()->Param();
    ASSERT_TRUE(ferry);
    EXPECT_EQ(ferry->seats, 12);
    EXPECT_EQ(ferry->name, "Morning # run");
    EXPECT_FALSE(ferry->pier);

    Run("open DockScreen {\"berth\": 4}\nwait scene DockScreen");
    EXPECT_EQ(TopScreen().As<DockScreen>()->Param().berth, 4);

    // An unknown field, a value of the wrong type, JSON that is cut off or is no object, and a
    // parameter for a screen that takes none. The parameter is read before the screen opens, so
    // the DockScreen from above is still on top afterwards.
    const std::pair<std::string, std::string> refused[] = {
        {"open FerryScreen {\"sails\": 2}", "sails"},
        {"open FerryScreen {\"seats\": \"many\"}", "seats"},
        {"open FerryScreen {\"seats\": 2", "is written as a JSON object"},
        {"open FerryScreen [1]", "is written as a JSON object"},
        {"open BlankScreen {}", "BlankScreen takes no parameter"},
    };
    ExpectFailures(refused);
    EXPECT_TRUE(TopScreen().Is<DockScreen>()) << "a refused parameter opens nothing";
}

/// Sends a request straight to the server, and gives the status of its answer; 0 when none came.
int StatusOf(const std::string& url) {
    const auto transfer = HttpTransfer::Send({.url = url});
    EXPECT_TRUE(RunUntilInRealTime([&] { return transfer->IsDone(); }));
    return transfer->Response().outcome == HttpOutcome::Answered ? transfer->Response().statusCode : 0;
}

TEST_F(StepsTest, MakesTheServerFailAndStop) {
    // Kept for the whole test, also across the stop and start below, which works because the
    // server comes back at the same address.
    const std::string top = host.Server()->BaseUrl() + "/api/boot/top";
    // A fault is matched against part of the path: "/api/user" also meets "/api/user/register".
    // "times 2" uses the first fault up after two requests, so the third one gets past it. A
    // dropped request has no answer, which StatusOf gives as 0.
    Run("fail /api/boot/top status 502 times 2\nfail /api/user drop");
    EXPECT_EQ(StatusOf(top), 502);
    EXPECT_EQ(StatusOf(top), 502);
    EXPECT_NE(StatusOf(top), 502);
    EXPECT_EQ(StatusOf(host.Server()->BaseUrl() + "/api/user/register"), 0);

    Run("expect request /api/boot/top\nexpect no request /tip/list\nserver stop");
    EXPECT_EQ(StatusOf(top), 0);
    Run("server start");
    EXPECT_NE(StatusOf(top), 0);

    EXPECT_EQ(FailureOf("expect request /tip/list"), "the client has not asked for /tip/list since it started");
    // "/boot" is enough to match "/api/boot/top", and the message names the full path that was
    // asked for.
    EXPECT_THAT(FailureOf("expect no request /boot"), HasSubstr("the client asked for /api/boot/top"));
}

/// Registers an account straight with the server, and gives the flags of each account that it holds.
std::vector<std::size_t> FlagCountsAfterRegistering(Host& host) {
    const auto transfer =
        HttpTransfer::Send({.method = HttpMethod::Post, .url = host.Server()->BaseUrl() + "/api/user/register"});
    EXPECT_TRUE(RunUntilInRealTime([&] { return transfer->IsDone(); }));
    EXPECT_EQ(transfer->Response().statusCode, 200);
    std::vector<std::size_t> counts;
    // Read from the server's own database file instead of through a request, so the check sees
    // what was stored and not what an answer says about it.
    for (const auto& [userId, account] :
         DevServer::Store(host.Server().Directory() / "server" / "server.sqlite").ReadAccounts())
        counts.push_back(account.at("data").at("userDataSet").at("userFlags").size());
    // Sorted by count, as the order in which the store gives its accounts says nothing about which
    // was made first.
    std::ranges::sort(counts);
    return counts;
}

// A state holds for later registrations, also across a stop and a start, and leaves the accounts made before it.
TEST_F(StepsTest, LaterAccountsStartInTheState) {
    constexpr std::size_t ROAD_FLAGS = 2;
    constexpr std::size_t VETERAN_FLAGS = 21;
    // Each call registers one more account, so the list grows by one entry each time: {2}, then
    // {2, 21}, then {2, 21, 21}. The leading 2 shows that the first account was not changed by the
    // new state.
    EXPECT_EQ(FlagCountsAfterRegistering(host), std::vector<std::size_t>({ROAD_FLAGS}));
    Run("server state veteran");
    EXPECT_EQ(FlagCountsAfterRegistering(host), std::vector<std::size_t>({ROAD_FLAGS, VETERAN_FLAGS}));
    Run("server stop\nserver start");
    EXPECT_EQ(FlagCountsAfterRegistering(host), std::vector<std::size_t>({ROAD_FLAGS, VETERAN_FLAGS, VETERAN_FLAGS}));
}

/// The server's time, as /api/time/top answers it.
std::int64_t ServerTime(Host& host) {
    const auto transfer = HttpTransfer::Send({.url = host.Server()->BaseUrl() + "/api/time/top"});
    EXPECT_TRUE(RunUntilInRealTime([&] { return transfer->IsDone(); }));
    const DevServer::Json answer =
        DevServer::Json::from_msgpack(transfer->Response().body.begin(), transfer->Response().body.end());
    // A missing header reads as 0, which makes the comparison below fail instead of throwing here.
    const std::int64_t header = std::stoll(transfer->Response().headers.First("x-server-time").value_or("0"));
    // The two may be read on either side of a full second, so they are allowed to be 1 apart.
    EXPECT_LE(std::abs(header - answer.at("time").get<std::int64_t>()), 1) << "the header reads the same clock";
    return answer.at("time");
}

// The server's clock moves on by a day, in its answers and its headers, and stays moved across a stop and a start.
TEST_F(StepsTest, MovesTheServersClockOnForGood) {
    constexpr std::int64_t DAY = 24 * 60 * 60;
    // Seconds that may pass between the first reading and the later ones, while the requests and
    // the restart of the server run.
    constexpr std::int64_t SLACK = 5;
    const std::int64_t before = ServerTime(host);
    Run("server clock +1d");
    EXPECT_NEAR(ServerTime(host), before + DAY, SLACK);
    Run("server clock +2h\nserver clock +10min\nserver clock +30s\nserver stop\nserver start");
    // The moves add up, the day included: 86400 + 7200 + 600 + 30 = 94230 seconds past the first
    // reading.
    EXPECT_NEAR(ServerTime(host), before + DAY + 2 * 60 * 60 + 10 * 60 + 30, SLACK);
    EXPECT_EQ(FailureOf("server stop\nserver clock +1d"), "the server is stopped");
}

// A journey's clock starts at noon on a fixed day, follows each run of the client and the server's moves, and reads
// the same for the server, but for the moves that the server adds itself.
TEST(JourneyClockTest, FollowsTheRunsAndTheServersMoves) {
    JourneyClock clock;
    const std::int64_t noon = JourneyClock::Start().ToUnixSeconds();
    EXPECT_EQ(JourneyClock::Start().Hour(), 12);
    EXPECT_EQ(clock.ServerSource(), noon);
    // A run of 90.5 seconds is closed by EndRun, and the next one begins at 0 again. Its 10
    // seconds come on top, 100.5 in all, of which ServerSource gives the whole seconds.
    clock.Follow(90.5);
    clock.EndRun();
    clock.Follow(10);
    EXPECT_EQ(clock.ServerSource(), noon + 100);
    // The move shows in UtcNow but not in ServerSource. The server adds its own moves to that
    // source, so an hour included there would count twice.
    clock.Move(3600);
    EXPECT_EQ(clock.ServerSource(), noon + 100);
    // Keeps the half second that ServerSource drops: 100.5 + 3600 = 3700.5 seconds after the
    // start.
    EXPECT_EQ(clock.UtcNow(), JourneyClock::Start().AddSeconds(100.5 + 3600));
}

// A seed holds for the draws of later registrations, and the room friend opens its room and leaves it, as the server's
// settings keep them.
TEST_F(StepsTest, SetsTheSeedAndHasTheRoomFriendInviteAndLeave) {
    // Opens the store anew at each call, so every check reads what the server has written by then.
    const auto settings = [&] {
        return DevServer::Store(host.Server().Directory() / "server" / "server.sqlite").ReadSettings();
    };
    Run("server set seed 42");
    EXPECT_EQ(settings().at("seed"), 42);
    Run("server friend invite");
    EXPECT_EQ(settings().at("friendRoom").at("isOpen"), true);
    Run("server friend leave");
    EXPECT_EQ(settings().at("friendRoom").at("isOpen"), false);
    EXPECT_EQ(FailureOf("server stop\nserver friend invite"), "the server is stopped");
}

TEST_F(StepsTest, RestartsAndRemembersTheLanguage) {
    Run("language ja\nrestart");
    EXPECT_EQ(host.language, "ja");
    EXPECT_EQ(host.restarts, 1);
    // A plain restart must not be taken for a fresh one, which would begin without the client's
    // data.
    EXPECT_EQ(host.freshRestarts, 0);
    EXPECT_TRUE(Velk::UIManager::I());

    Run("restart fresh");
    EXPECT_EQ(host.freshRestarts, 1);
    EXPECT_TRUE(Velk::UIManager::I());
}

TEST_F(StepsTest, RemembersATextOrPartOfItForLaterSteps) {
    AskYesNo("Your code: AB1-CD2");
    // A text is found by a part of it, and the whole label is what is remembered. With groups in
    // the pattern the first one is kept, "AB1" and not "CD2". Without a group it is the first
    // match itself, here the "1" of "AB1".
    Run("remember ALL from text \"Your code\"\n"
        "remember FIRST from text \"Your code\" matching \"code: ([A-Z0-9]+)-([A-Z0-9]+)\"\n"
        "remember DIGITS from text \"Your code\" matching \"[0-9]\"\n"
        "remember YES from object Buttons/Submit");
    EXPECT_EQ(host.Recall("ALL"), "Your code: AB1-CD2");
    EXPECT_EQ(host.Recall("FIRST"), "AB1");
    EXPECT_EQ(host.Recall("DIGITS"), "1");
    EXPECT_EQ(host.Recall("YES"), TextOfUI("Buttons/Submit"));

    // A remembered text can stand wherever a step takes a word: $FIRST becomes AB1, which is part
    // of the label still in view.
    Run("wait text $FIRST\nrestart");
    EXPECT_EQ(host.Recall("FIRST"), "AB1") << "a restart forgets nothing";

    // Asked again because the restart took the first dialog down; the failures below need the
    // label in view, or they would be about a missing text instead of the pattern.
    AskYesNo("Your code: AB1-CD2");
    EXPECT_EQ(FailureOf("remember X from text \"Your code\" matching \"code: [a-z]+$\""),
              "\"code: [a-z]+$\" is not in \"Your code: AB1-CD2\"");
    // A pattern that cannot be compiled becomes an error of the step, like a word that does not
    // belong there.
    EXPECT_EQ(FailureOf("remember X from text \"Your code\" matching \"(\""), "\"(\" is not a pattern");
    EXPECT_EQ(FailureOf("remember X from text \"Your code\" like x"), "\"like\" where \"matching\" would go");
    EXPECT_EQ(FailureOf("remember X from object Buttons/Nowhere"), "cannot find the object Buttons/Nowhere");
}

TEST_F(StepsTest, SavesAScreenshot) {
    // Gives the screens a small surface to be drawn on without a window. It has to outlive both
    // shots.
    OffScreen screen(320, 180);
    AskYesNo("Smile");
    Run("wait text Smile\nshot dialog");
    const std::filesystem::path shot = host.ShotDirectory() / "dialog.png";
    ASSERT_TRUE(exists(shot));
    // More than a bare file: an empty or broken-off picture would be smaller than 100 bytes.
    EXPECT_GT(file_size(shot), 100u);

    // "now" keeps the very frame: no time passes before it.
    const double before = Engine::Clock::UnscaledTime();
    Run("shot moment now");
    EXPECT_EQ(Engine::Clock::UnscaledTime(), before);
    EXPECT_TRUE(exists(host.ShotDirectory() / "moment.png"));
    EXPECT_EQ(FailureOf("shot moment later"), "\"later\" is not \"now\"");
}

/// Posts a body of MessagePack straight to the server.
void Post(const std::string& url, const DevServer::Json& body) {
    const std::string packed = DevServer::Pack(body);
    const auto transfer =
        HttpTransfer::Send({.method = HttpMethod::Post, .url = url, .body = Bytes(packed.begin(), packed.end())});
    EXPECT_TRUE(RunUntilInRealTime([&] { return transfer->IsDone(); }));
}

TEST_F(StepsTest, CountsTheRequestsAndLooksIntoTheirBodies) {
    // The requests come from the test and not from the screens, but the server notes them alike,
    // so they stand in for the client's own.
    const std::string select = host.Server()->BaseUrl() + "/api/party/select";
    Post(select, {{"userPartyId", "p2"}, {"units", {{{"no", 1}}, {{"no", 2}, {"name", "Ria Lo"}}}}});
    Post(select, {{"userPartyId", "p3"}, {"auto", true}});
    StatusOf(host.Server()->BaseUrl() + "/api/boot/top");

    // A match is a part of the path, and "with" needs one fitting request among them: p2 and p3
    // both pass although they come from different ones. A path into the body counts list entries
    // from 0, so units.1.no is the 2 of the second unit. A value may be JSON, compared as a whole,
    // or plain text.
    const std::string passes[] = {
        "expect request /party/select times 2",
        "expect request /boot/top times 1",
        "expect request /tip/list times 0",
        "expect request /party/select with userPartyId p3",
        "expect request /party/select with userPartyId \"p2\"",
        "expect request /party/select with units.1.no 2",
        "expect request /party/select with units.1.name \"Ria Lo\"",
        "expect request /party/select with units.0 {\"no\": 1}",
        "expect request /party/select with auto true",
    };
    for (const std::string& step : passes)
        EXPECT_EQ(FailureOf(step), "") << step;

    // When no body fits, the message lists what each matching request held there, so the cause can
    // be read off it. Types count as well: the number 1 does not match true.
    const std::pair<std::string, std::string> failures[] = {
        {"expect request /party/select times 1", "has asked for /party/select 2 times since it started, not 1"},
        {"expect request /party/select times two", "\"two\" is not a number"},
        {"expect request /party/select times 1.5", "is not a whole number"},
        {"expect request /party/select with userPartyId p4",
         "no request for /party/select has userPartyId \"p4\":\n  /api/party/select: \"p2\"\n  /api/party/select: "
         "\"p3\""},
        {"expect request /party/select with units.2.no 1", "no units.2.no"},
        {"expect request /party/select with auto 1", "has auto 1"},
        {"expect request /party/select with units.0 {\"no\": ", "is not JSON"},
        {"expect request /tip/list with a 1", "has not asked for /tip/list"},
        {"expect request /party/select for 2", "write it as: expect request MATCH"},
    };
    ExpectFailures(failures);

    host.Restart();
    // Zero times passes as a count, though without "times 0" the same step would fail for want of
    // a request.
    EXPECT_EQ(FailureOf("expect request /party/select times 0"), "") << "counted since the last start";
}

TEST_F(StepsTest, CountsTheAccountsThatTheServerHolds) {
    EXPECT_EQ(FailureOf("expect accounts 0"), "");
    EXPECT_EQ(FailureOf("expect accounts 1"), "the server holds 0 accounts");
}

TEST_F(StepsTest, NamesWhatWasCalledButIsNotWrittenYet) {
    EXPECT_EQ(FailureOf("expect nothing pending"), "");
    // Called as Cross, then Board, but reported as Board, then Cross: the list goes by name and
    // not by the order of the calls.
    VELK_PENDING("Ferry::Cross");
    VELK_PENDING("Ferry::Board");
    EXPECT_EQ(FailureOf("expect nothing pending"), "Not written yet on the way: Ferry::Board, Ferry::Cross");
}

TEST_F(StepsTest, TellsWhetherObjectsAndMemoryStayedFlat) {
    EXPECT_THAT(FailureOf("expect flat since start"), HasSubstr("nothing was measured as start"));
    Run("measure start");
    EXPECT_EQ(FailureOf("expect flat since start"), "");
    // Objects left behind by each trip, more than the slack allows.
    std::vector<Ptr<Object>> left;
    // The objects are kept in the list, as otherwise each would be gone again at once and the
    // count of live objects would not rise.
    for (int trip = 0; trip < 500; ++trip)
        left.push_back(Make<Object>());
    EXPECT_THAT(FailureOf("expect flat since start"), HasSubstr("not flat since start, live objects"));
    // Lets all 500 go. The measure was not taken again, so passing now shows that it compares with
    // the start and not with the highest count.
    left.clear();
    EXPECT_EQ(FailureOf("expect flat since start"), "");
}

// A client setting goes into the settings file for the next start, beside what the file holds, as JSON where it reads
// as JSON and as text otherwise.
TEST_F(StepsTest, WritesAClientSettingForTheNextStart) {
    const std::filesystem::path file = host.ClientSettingsFile();
    // Holds a section that the step adds to and one that it does not touch, so the checks below
    // can tell adding from overwriting.
    Files::WriteAtomically(file, R"({"store": {"page": "https://store.example"}, "keys": {"a": "b"}})");
    Run("client setting store.development Succeed\nclient setting store.retries 3");
    const Engine::Json settings = Engine::Json::Parse(Files::ReadText(file));
    EXPECT_EQ(settings.At("store").At("development").AsString(), "Succeed");
    EXPECT_EQ(settings.At("store").At("retries").AsInt(), 3);
    EXPECT_EQ(settings.At("store").At("page").AsString(), "https://store.example");
    EXPECT_EQ(settings.At("keys").At("a").AsString(), "b");
    // Needs both a section and a key, as the setting is written one level down in the file.
    EXPECT_EQ(FailureOf("client setting development Succeed"), "\"development\" where SECTION.KEY would go");
}

TEST_F(StepsTest, DamagesTheDataDirectoryBetweenStarts) {
    const std::filesystem::path data = host.DataDirectory();
    // The steps take paths relative to the data directory, so "a/file" here and in the damage
    // steps is the same file.
    const auto write = [&](const std::string& bytes) { Files::WriteAtomically(data / "a/file", bytes); };
    const auto read = [&] { return Files::ReadText(data / "a/file"); };
    Run("client stop");
    EXPECT_EQ(host.stops, 1);
    write("abcdefgh");
    // Keeps the first half: 8 bytes become 4. Zeroing then keeps the length and clears the
    // contents, so the next read gives four zero bytes.
    Run("damage a/file truncate");
    EXPECT_EQ(read(), "abcd");
    Run("damage a/file zero");
    EXPECT_EQ(read(), std::string(4, '\0'));
    write("abcdefgh");
    // Names the folder, and the file in it is damaged. The length stays at 8 and the six bytes in
    // the middle stay as they were, so the change lies at the first or last byte.
    Run("damage a flip");
    EXPECT_NE(read(), "abcdefgh");
    EXPECT_EQ(read().size(), 8u);
    EXPECT_EQ(read().substr(1, 6), "bcdefg");
    Run("damage a/file folder");
    EXPECT_TRUE(std::filesystem::is_directory(data / "a/file"));
    // Takes the whole folder with what is in it; the next write creates it again.
    Run("damage a remove");
    EXPECT_FALSE(std::filesystem::exists(data / "a"));
    write("x");
    // The contents stay and only the permissions go, so "repair" can give back the same "x".
    Run("damage a/file unreadable");
    EXPECT_EQ(std::filesystem::status(data / "a/file").permissions(), std::filesystem::perms::none);
    Run("repair a/file");
    EXPECT_EQ(read(), "x");
    // Puts a plain file where the folder was. The folder is set aside and not deleted, and
    // "repair" depends on that to bring it back.
    Run("damage a file");
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "a"));
    Run("repair a");
    EXPECT_EQ(read(), "x") << "the folder set aside is back";
    EXPECT_THAT(FailureOf("repair b"), HasSubstr("is not there"));
    EXPECT_THAT(FailureOf("damage a/gone remove"), HasSubstr("is not there"));
    // A path that climbs out of the data directory is refused, so a journey cannot damage files
    // elsewhere.
    EXPECT_THAT(FailureOf("damage ../x remove"), HasSubstr("no path inside"));
    EXPECT_THAT(FailureOf("damage a/file burn"), HasSubstr("truncate"));
}

TEST_F(StepsTest, DamagesTheStoredValuesOfAJsonFileAndKeepsItJson) {
    const std::filesystem::path file = host.DataDirectory() / "values.json";
    const auto write = [&] { Files::WriteAtomically(file, R"({"a": "QUJDREVGR0g=", "b": 3, "c": "QUFB"})"); };
    const auto value = [&](const char* name) { return Json::Parse(Files::ReadText(file)).At(name); };
    write();
    // Takes the last four characters off each text: 12 become 8, and the 4 of "c" become none. The
    // file itself stays readable as JSON, so the fault shows up when a value is used and not when
    // the file is parsed.
    Run("damage values.json values cut");
    EXPECT_EQ(value("a").AsString(), "QUJDREVG");
    EXPECT_EQ(value("b").AsInt(), 3) << "only texts are stored values";
    EXPECT_EQ(value("c").AsString(), "");
    write();
    Run("damage values.json values flip");
    // Replaces the character in the middle and keeps the length: index 6 of 12 turns V into A, and
    // index 2 of 4 turns F into A.
    EXPECT_EQ(value("a").AsString(), "QUJDREAGR0g=");
    EXPECT_EQ(value("c").AsString(), "QUAB");
    EXPECT_THAT(FailureOf("damage values.json values burn"), HasSubstr("values cut"));
    EXPECT_THAT(FailureOf("damage values.json truncate now"), HasSubstr("truncate"));
    // Valid JSON, but a list has no named values to damage, and the step says so instead of
    // passing without effect.
    Files::WriteAtomically(file, "[1]");
    EXPECT_THAT(FailureOf("damage values.json values cut"), HasSubstr("no JSON members"));
}

TEST_F(StepsTest, FillsTheDiskFromAWriteOnUntilFreed) {
    const std::filesystem::path file = host.DataDirectory() / "n";
    // Counts writes from this step on, starting at 1: the first goes through, the second fails
    // with an IoException, and so would later ones until "disk free".
    Run("disk full from write 2");
    Files::WriteAtomically(file, "1");
    EXPECT_THROW(Files::WriteAtomically(file, "2"), IoException);
    Run("disk free");
    Files::WriteAtomically(file, "3");
    EXPECT_EQ(Files::ReadText(file), "3");
    EXPECT_THAT(FailureOf("disk full from write 0"), HasSubstr("counting from 1"));
    EXPECT_THAT(FailureOf("disk empty"), HasSubstr("disk full from write N"));
}

TEST_F(StepsTest, AnnouncedErrorsAreExpected) {
    // Has to come before the error is logged. The announced words are a part of the logged
    // message, which is enough to match. There is no check of its own here: the test passes
    // because an expected error does not fail it.
    Run("expect error \"the bridge is out\"");
    Engine::EngineLog::Error("Oh no: the bridge is out");
}

} // namespace
} // namespace Journeys
