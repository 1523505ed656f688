/*
 * Drives the 2D episode screen and the character places of a talk view, lets frames or seconds
 * pass, and reads back plates, texts, alphas, textures and callback counts. In the message tests,
 * Say puts the sentence on the screen, PlayMessage runs as a routine of that screen, and Tap
 * raises the tap count of the episode that the routine's ExecuteParameter carries. A text that is
 * to be read back is handed to SetTextValue before the setter that displays it. Set-up leaves the
 * message groups transparent, so tests that need them visible fade them in first. The callbacks
 * count their calls, which shows whether a step ended within the call, after some time, or more
 * than once.
 */
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "episode/EmotionPlayer.h"
#include "episode/Episode.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/MotionCommands.h"
#include "episode/text/EpisodeText.h"
#include "episode/text/EpisodeTextAnimation.h"
#include "episode/text/EpisodeTextController.h"
#include "episode/text/EpisodeTextInfo.h"
#include "episode/ui/EpisodeMessagePlayer.h"
#include "episode/ui/EpisodeRendererHandlers.h"
#include "episode/ui/EpisodeTalkView.h"
#include "episode/ui/EpisodeTalkViews.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeMessageBox.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/EpisodeStage.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;
using Frame = UIEpisodeMessageBox::ActiveNameFrame;
using Type = CanvasGroupController::CanvasType;

/// The 2D screen's layout, set up as the episode screen sets it up, with an episode whose taps the test counts: the
/// caller that no command is.
class EpisodeTalk2DTest : public testing::Test {
protected:
    // The parameter is built last because it ties the episode to the screen. Its talk view is
    // null, so what runs with it has the message window but no character places.
    void SetUp() override {
        const Handle<SceneObject> widget = Testing::ShowWidget(R"("template": "UI/New/Episode/UIEpisode2D")");
        screen = widget->GetComponent<UIEpisode2D>();
        screen->Setup(true);
        box = screen->MessageBox();
        texts = box->TextPlayer();
        episode = EpisodeStage::HeaderOnly("4_900_001_002", nullptr, EpisodeStage::Header(false));
        parameter = Make<ExecuteParameter>(episode, screen, nullptr, false);
        RunFrames(1);
    }

    // Counts up from the present value, so it can be called repeatedly in one test. The frame
    // afterwards gives a waiting routine the chance to see the new count.
    void Tap() {
        episode->SetTapCount(episode->TapCount() + 1);
        RunFrames(1);
    }

    // A path that is not found fails the test with the path as its message, and the caller gets
    // null.
    Handle<SceneObject> Find(const std::string& path) const {
        const Handle<Transform> found = screen->GetTransform()->Find(path);
        EXPECT_TRUE(found) << path;
        return found ? found->GetSceneObject() : nullptr;
    }
    // Empty stands for a missing text component, for no current info and for an empty sentence
    // alike.
    std::string TextOf(const std::string& path) const {
        const Handle<EpisodeText> text = Find(path)->GetComponent<EpisodeText>();
        return text && text->CurrentInfo() ? text->CurrentInfo()->Sentence() : std::string();
    }
    float AlphaOf(Type type) const { return screen->CanvasGroups()->Group(type)->Alpha(); }
    // Reads the plate's own flag, which says nothing about the alpha of the groups above it. The
    // pointer is checked by its image's enabled flag instead, so plate and pointer can differ.
    bool PlateShows(const char* plate) const { return Find("Message/Base/" + std::string(plate))->IsActiveSelf(); }
    bool PointerShows(const char* plate) const {
        return Find("Message/Base/" + std::string(plate) + "/Pointer")->GetComponent<Image>()->IsEnabled();
    }

    // Call this before PlayMessage, so that the reveal has a sentence to work on.
    void Say(const std::string& text) {
        screen->SetTextValue(text);
        screen->SetNormalSentence(text);
    }

    Handle<UIEpisode2D> screen;
    // The box and its text controller are taken from the screen in SetUp, after the screen's own
    // Setup has run.
    Handle<UIEpisodeMessageBox> box;
    Handle<EpisodeTextController> texts;
    Ptr<Episode> episode;
    Ptr<ExecuteParameter> parameter;
};

TEST_F(EpisodeTalk2DTest, SetupHidesTheMessageWindowAndEmptiesIt) {
    EXPECT_FALSE(box->TalkIcon()->IsEnabled());
    EXPECT_FALSE(box->NpcCharacterImage()->IsEnabled());
    // An unused portrait holds the black texture, not null.
    EXPECT_EQ(box->NpcCharacterImage()->GetTexture(), Texture::Black());
    EXPECT_FALSE(box->FullScreenMessageImage()->GetSceneObject()->IsActiveSelf());
    // These groups start at alpha 0, which is why the narration and drawing tests fade them in
    // before they look at them.
    for (const Type type : {Type::Message, Type::MessageBaseNormal, Type::MenuButtonGroup})
        EXPECT_FLOAT_EQ(AlphaOf(type), 0) << static_cast<int>(type);
    EXPECT_EQ(TextOf("Message/Base/Sentence"), "");
    // Two holders, one for each talk side: index 0 for position One and index 1 for position Two.
    EXPECT_EQ(screen->EmotionHolders().size(), 2u);
    EXPECT_TRUE(screen->EffectTopNode());
}

TEST_F(EpisodeTalk2DTest, ATapDuringTheRevealShowsItAllAndOnlyTheNextEndsTheMessage) {
    // Forty characters are long enough for the reveal to be still running after the half second
    // below.
    const std::string line(40, 'x');
    Say(line);
    const auto player = Make<EpisodeMessagePlayer>();
    int ended = 0;
    screen->StartRoutine(player->PlayMessage(line, parameter, [&] { ++ended; }));
    RunSeconds(0.5f);
    const Handle<EpisodeTextAnimationPlayer> reveal = texts->CurrentAnimationPlayer();
    EXPECT_TRUE(reveal->IsPlaying());
    EXPECT_FALSE(box->TalkIcon()->IsEnabled());
    // The first tap is used up by the reveal: progress jumps to 1 and the talk icon appears, but
    // the end callback has not run.
    Tap();
    EXPECT_FALSE(reveal->IsPlaying()) << "the whole message shows";
    EXPECT_EQ(reveal->Progress, 1);
    EXPECT_TRUE(box->TalkIcon()->IsEnabled()) << "the talk icon loops while the next tap is awaited";
    // Time alone does not end a revealed message, however long the icon has been looping.
    RunSeconds(3);
    EXPECT_EQ(ended, 0);
    Tap();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(box->TalkIcon()->IsEnabled());
    // The routine is over by now, so a further tap must not call the callback a second time.
    Tap();
    EXPECT_EQ(ended, 1);
}

TEST_F(EpisodeTalk2DTest, AMessageRevealedBeforeAnyTapWaitsWithTheTalkIcon) {
    Say("Short.");
    const auto player = Make<EpisodeMessagePlayer>();
    int ended = 0;
    screen->StartRoutine(player->PlayMessage("Short.", parameter, [&] { ++ended; }));
    // Two seconds are enough to reveal six characters without a tap. No tap was spent on the
    // reveal, so the first one ends the message.
    RunSeconds(2);
    EXPECT_TRUE(box->TalkIcon()->IsEnabled());
    EXPECT_EQ(ended, 0);
    Tap();
    EXPECT_EQ(ended, 1);
}

TEST_F(EpisodeTalk2DTest, AMessageOnAnotherScreenEndsAtOnce) {
    // The same episode, but with no screen in the parameter. The callback must run within
    // StartRoutine, since no frame passes before the check.
    const auto other = Make<ExecuteParameter>(episode, nullptr, nullptr, false);
    int ended = 0;
    screen->StartRoutine(Make<EpisodeMessagePlayer>()->PlayMessage("", other, [&] { ++ended; }));
    EXPECT_EQ(ended, 1);
}

TEST_F(EpisodeTalk2DTest, ANamePlateFollowsTheLayoutAndPosition) {
    using Layout = Episode::TalkLayoutType;
    using Position = Episode::TalkPosition;
    // The slot is printed when a check fails and takes no part in the comparison.
    struct Case {
        Layout layout;
        Position position;
        const char* plate;
        const char* slot;
    };
    // With layout One both positions share the centre plate; with layout Two the position picks
    // the side. For example, Two with position Two must show RightPlate and its pointer while the
    // other three plates stay hidden.
    for (const Case& c : {Case{Layout::One, Position::One, "CenterPlate", "CenterCharacterName"},
                          Case{Layout::One, Position::Two, "CenterPlate", "CenterCharacterName"},
                          Case{Layout::Two, Position::One, "LeftPlate", "LeftCharacterName"},
                          Case{Layout::Two, Position::Two, "RightPlate", "RightCharacterName"}}) {
        // Clears what the previous case showed, so that the plates checked below come from this
        // case alone.
        screen->ClearNameAndBalloon();
        screen->SetTextValue("Ferryman");
        screen->SetNamePlate(c.position, c.layout, "Ferryman", true, false);
        EXPECT_EQ(TextOf(std::string("Message/Base/") + c.plate + "/Name"), "Ferryman") << c.slot;
        for (const char* plate : {"LeftPlate", "RightPlate", "CenterPlate", "NpcPlate"}) {
            EXPECT_EQ(PlateShows(plate), plate == std::string(c.plate)) << c.slot << " " << plate;
            EXPECT_EQ(PointerShows(plate), plate == std::string(c.plate)) << c.slot << " " << plate;
        }
    }
    screen->ClearNameAndBalloon();
    // Position None has no side even in layout Two, so neither side plate may appear although a
    // name is given.
    screen->SetNamePlate(Position::None, Layout::Two, "Nobody", true, false);
    EXPECT_FALSE(PlateShows("LeftPlate")) << "no place, no plate";
    EXPECT_FALSE(PlateShows("RightPlate"));
}

// The plate follows the focus alone. The pointer also needs a Normal text type and a character
// that is not shown by its plate only.
TEST_F(EpisodeTalk2DTest, APointerShowsOnlyForAFocusedPlateOfANormalLine) {
    struct Case {
        bool focus, onlyPlate;
        Episode::TextType type;
        bool plate, pointer;
    };
    // The first row is the one with a pointer. The next three each change one condition and lose
    // the pointer but keep the plate; the last drops the focus and loses both.
    for (const Case& c : {Case{true, false, Episode::TextType::Normal, true, true},
                          Case{true, true, Episode::TextType::Normal, true, false},
                          Case{true, false, Episode::TextType::Shout, true, false},
                          Case{true, false, Episode::TextType::Monologue, true, false},
                          Case{false, false, Episode::TextType::Normal, false, false}}) {
        // The type has to be set first, because the call that updates the plate is not given it.
        screen->SetTextType(c.type);
        box->ChangeDisplayNameAndPointed(Frame::Left, c.focus, c.onlyPlate);
        EXPECT_EQ(PlateShows("LeftPlate"), c.plate) << static_cast<int>(c.type);
        EXPECT_EQ(PointerShows("LeftPlate"), c.pointer) << static_cast<int>(c.type) << c.onlyPlate;
    }
    // Clearing resets the stored state of the plates as well: no focus, and the Normal text type.
    screen->ClearNameAndBalloon();
    for (const UIEpisodeMessageBox::NameAndPointed& plate : box->NameAndPointeds()) {
        EXPECT_FALSE(plate.m_IsFocus);
        EXPECT_EQ(plate.m_TextType, Episode::TextType::Normal);
    }
}

TEST_F(EpisodeTalk2DTest, AnNpcSpeaksByItsOwnPlateAndPortrait) {
    screen->SetTextValue("Boatwright");
    screen->SetNpcName("Boatwright", true);
    EXPECT_TRUE(PlateShows("NpcPlate"));
    EXPECT_FALSE(PlateShows("LeftPlate"));
    EXPECT_EQ(TextOf("Message/Base/NpcPlate/Name"), "Boatwright");
    const auto portrait = Make<Texture>(16, 16);
    // Setting a texture also enables the portrait image, and setting null further down disables it
    // again.
    screen->SetNpcCharacter(portrait);
    EXPECT_TRUE(box->NpcCharacterImage()->IsEnabled());
    EXPECT_EQ(box->NpcCharacterImage()->GetTexture(), portrait);
    // With false the plate is hidden and the name passed in is not written, so the old text is
    // still there to read.
    screen->SetNpcName("ignored", false);
    EXPECT_FALSE(PlateShows("NpcPlate"));
    EXPECT_EQ(TextOf("Message/Base/NpcPlate/Name"), "Boatwright") << "not using the NPC leaves its name";
    screen->SetNpcCharacter(nullptr);
    EXPECT_FALSE(box->NpcCharacterImage()->IsEnabled());
}

TEST_F(EpisodeTalk2DTest, NarrationTakesThePlatesPlaceAndGivesThemBackFocused) {
    // Set-up left the base at alpha 0. It is raised to 1 with a duration of 0 so that its fade-out
    // below can be observed.
    screen->StartRoutine(screen->FadeCanvas(0, 1, {}, {Type::MessageBaseNormal}));
    int shown = 0;
    screen->ShowNarration([&] { ++shown; });
    EXPECT_FLOAT_EQ(AlphaOf(Type::Message), 1) << "at once";
    // Two frames fall inside the fade, so the base must still be partly visible. The full second
    // after that covers the rest.
    RunFrames(2);
    EXPECT_GT(AlphaOf(Type::MessageBaseNormal), 0) << "the base fades over a fifth of a second";
    RunSeconds(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(AlphaOf(Type::MessageBaseNormal), 0);
    EXPECT_TRUE(box->NarrationFrame()->IsActiveSelf());
    for (const char* plate : {"LeftPlate", "RightPlate", "CenterPlate", "NpcPlate"})
        EXPECT_FALSE(PlateShows(plate)) << plate;

    screen->InitNarrationText();
    screen->SetTextValue("By the river.");
    screen->SetNarrationText("By the river.");
    EXPECT_EQ(TextOf("Message/Narration/Sentence"), "By the river.");

    int hidden = 0;
    // Hiding takes time too: the callback count is still 0 when the call returns and becomes 1
    // during the second that follows.
    screen->HideNarration([&] { ++hidden; });
    EXPECT_EQ(hidden, 0) << "until the clip has run backwards";
    RunSeconds(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(AlphaOf(Type::Message), 0);
    EXPECT_FALSE(box->NarrationFrame()->IsActiveSelf());
    // All four plates and pointers are switched on again, but these are their own flags: the
    // Message group has alpha 0 at this point.
    for (const char* plate : {"LeftPlate", "RightPlate", "CenterPlate", "NpcPlate"}) {
        EXPECT_TRUE(PlateShows(plate)) << "every plate is focused again: " << plate;
        EXPECT_TRUE(PointerShows(plate)) << plate;
    }
}

TEST_F(EpisodeTalk2DTest, TheFullScreenMessageFadesToItsOwnAlphaAndAwayThenHides) {
    const Handle<Image> image = box->FullScreenMessageImage();
    // 0xe6 is 230, so the alpha is 230 / 255, about 0.902. The image itself already reads 0 here,
    // so later fades cannot take their target from its current colour.
    const float own = 0xe6 / 255.f; // the layout's, saved at set-up before the image was hidden
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    int shown = 0;
    screen->ShowFullScreenMessage(0.5f, [&] { ++shown; });
    EXPECT_TRUE(image->GetSceneObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    // Half of the 0.5 second fade has run, so the alpha must lie strictly between 0 and about
    // 0.902. The next half second goes past the end, at 0.75 seconds in all.
    RunSeconds(0.25f);
    EXPECT_GT(image->GetColor().a, 0);
    EXPECT_LT(image->GetColor().a, own);
    EXPECT_EQ(shown, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(image->GetColor().a, own, 1e-3f);

    screen->InitFullScreenMessage();
    screen->SetTextValue("Years later.");
    screen->SetFullScreenMessage("Years later.");
    EXPECT_EQ(TextOf("Message/FullMessage/Sentence"), "Years later.");

    int hidden = 0;
    // With no frame run in between, the callback, the alpha of 0 and the deactivated object must
    // all be there when the call returns.
    screen->HideFullScreenMessage(0, [&] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "a duration of 0 ends within the call";
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_FALSE(image->GetSceneObject()->IsActiveSelf());
    // The hide has just taken the alpha to 0. Reaching about 0.902 again proves that the target is
    // the value saved at set-up.
    screen->ShowFullScreenMessage(0, [&] { ++shown; });
    EXPECT_EQ(shown, 2);
    EXPECT_NEAR(image->GetColor().a, own, 1e-3f) << "the saved alpha, not the faded one";
}

TEST_F(EpisodeTalk2DTest, EachSideHoldsOneEmotionAtItsRoot) {
    // Position Two maps to index 1; One and None both map to 0, so a character without a place
    // uses the first holder.
    EXPECT_EQ(UIEpisode2D::ConvertToEmotionObjectIndex(Episode::TalkPosition::Two), 1);
    EXPECT_EQ(UIEpisode2D::ConvertToEmotionObjectIndex(Episode::TalkPosition::One), 0);
    EXPECT_EQ(UIEpisode2D::ConvertToEmotionObjectIndex(Episode::TalkPosition::None), 0);
    const auto first = Make<EmotionPlayer>();
    const auto second = Make<EmotionPlayer>();
    screen->PlayEmotion(Episode::TalkPosition::Two, first, {40, 60}, "start", {});
    // Held by reference, so the checks after the later calls read the holder's present state and
    // not a copy.
    const UIEpisode2D::EmotionHolder& right = screen->EmotionHolders().at(1);
    EXPECT_TRUE(right.IsHolding);
    EXPECT_EQ(right.CurrentPlayer, first);
    EXPECT_TRUE(right.EmotionRoot->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(right.EmotionRoot->AnchoredPosition(), Vector2(40, 60));
    EXPECT_FALSE(screen->EmotionHolders().at(0).IsHolding);

    // A side holds one player at a time: the second replaces the first without a release in
    // between.
    screen->PlayEmotion(Episode::TalkPosition::Two, second, {0, 0}, "start", {});
    EXPECT_EQ(right.CurrentPlayer, second) << "the held one is let go first";
    // Releasing drops the player and deactivates the root, so nothing of the emotion stays on
    // screen.
    screen->ReleaseEmotion(Episode::TalkPosition::Two);
    EXPECT_FALSE(right.IsHolding);
    EXPECT_FALSE(right.CurrentPlayer);
    EXPECT_FALSE(right.EmotionRoot->GetSceneObject()->IsActiveSelf());

    int ended = 0;
    // A null player still has to call back, or whoever waits for the emotion would wait forever.
    screen->PlayEmotion(Episode::TalkPosition::One, nullptr, {0, 0}, "start", [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "nothing to play ends at once";
}

// The message window draws its name plate, its pointer and its sentence at the bottom, over the view's picture.
TEST(EpisodeTalk2DLookTest, TheMessageWindowDrawsItsPlateAndSentenceAtTheBottom) {
    Testing::OffScreen offScreen(1280, 720);
    const Handle<SceneObject> page = Testing::ShowPage(R"("Image": {"color": "#1b2130"},
        "/Screen": {"template": "UI/New/Episode/UIEpisode2D"})");
    const Handle<UIEpisode2D> screen =
        page->GetTransform()->Find("Screen")->GetSceneObject()->GetComponent<UIEpisode2D>();
    screen->Setup(true);
    // A black picture adds no gold pixels of its own to the count below.
    screen->ViewImage()->SetTexture(Texture::Black());
    RunFrames(1);
    screen->PlayEpisodeStartAnimation({});
    // Set-up left both groups at alpha 0, so without this fade the window would not be in the
    // picture.
    screen->StartRoutine(screen->FadeCanvas(0, 1, {}, {Type::Message, Type::MessageBaseNormal}));
    RunSeconds(1);
    const std::string name = "Ferryman";
    const std::string line = "The far shore is open again.\nThe ferry will take you across at dawn.";
    for (const std::string& text : {name, line})
        screen->SetTextValue(text);
    screen->SetNamePlate(Episode::TalkPosition::One, Episode::TalkLayoutType::Two, name, true, false);
    screen->SetNormalSentence(line);
    // Starting the message and ending its reveal at once brings the whole sentence up without
    // waiting for the animation.
    screen->PlayMessage({});
    screen->ForceTerminationMessage();
    screen->StartTalkIconLoopAnimation();
    RunFrames(2);
    const Bitmap shot = offScreen.Screenshot("episode-2d-talk");
    // A pixel such as (230, 180, 60) counts as gold. White fails on green and blue, and the page's
    // dark background fails on red.
    const auto isGold = [](Color32 pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.g < 220 && pixel.b < 110; };
    // Rows run from the bottom; the menu button's ring at the top is gold too.
    int goldBelow = 0;
    int goldMiddle = 0;
    // With 720 rows, rows 0 to 287 count as below and rows 288 to 539 as middle. The top quarter
    // is left out because of the menu button's ring.
    for (int y = 0; y < shot.height * 3 / 4; ++y)
        for (int x = 0; x < shot.width; ++x)
            (y < shot.height * 2 / 5 ? goldBelow : goldMiddle) += isGold(shot.At(x, y)) ? 1 : 0;
    EXPECT_GT(goldBelow, 50) << "the name and the talk icon in the window at the bottom";
    // No gold in the middle band means that the window keeps to the bottom of the screen.
    EXPECT_EQ(goldMiddle, 0);
}

/// A talk stage of three places, without model rigs: the characters shown by their name plates alone take a
/// handler, the others only their place.
class EpisodeTalkViewPlacesTest : public testing::Test {
protected:
    void SetUp() override {
        // The order of characterViews fixes the index of the places, on which the tests rely when
        // they compare lists.
        view = Testing::ShowWidget(R"("RectTransform": {"anchor": "Fill"},
            "EpisodeTalkView": {"characterViews": ["#Place0", "#Place1", "#Place2"]},
            "/Place0": {"RectTransform": {}, "EpisodeCharacterView": {}},
            "/Place1": {"RectTransform": {}, "EpisodeCharacterView": {}},
            "/Place2": {"RectTransform": {}, "EpisodeCharacterView": {}})")
                   ->GetComponent<EpisodeTalkView>();
        // A fatal check, so that no test body goes on to index places that are not there.
        ASSERT_EQ(view->GetAllCharaViews().size(), 3u);
    }

    // The infos share attribute, position and body shape, so the tests tell characters apart by
    // their id and by whether a plate alone shows them.
    static Ptr<EpisodeTalkCharacterInfo> Info(int32_t charaId, bool onlyPlate = true) {
        const auto info = Make<EpisodeTalkCharacterInfo>();
        info->SetCharacterInfo(Episode::Attribute::Human, Episode::TalkPosition::One, charaId, 0, 0, onlyPlate,
                               Episode::BodyShape::Middle);
        return info;
    }
    // One entry for each place, in place order, with 0 for a free one. Characters in these tests
    // therefore need ids other than 0.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        for (const Handle<EpisodeCharacterView>& place : view->GetAllCharaViews())
            ids.push_back(place->IsActiveView() ? place->Info()->CharaId : 0);
        return ids;
    }

    Handle<EpisodeTalkView> view;
};

TEST_F(EpisodeTalkViewPlacesTest, ACharacterKeepsItsPlaceAndNewOnesTakeTheFreeOnes) {
    view->SetShowCharacter(Episode::TalkLayoutType::Two, {Info(11), Info(12)});
    EXPECT_EQ(view->CharacterPositionType, Episode::TalkLayoutType::Two);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{11, 12, 0}));
    // Kept to compare by identity: if the place were set up anew for the same character, a
    // different handler would be found later.
    const Ptr<IEpisodeRendererHandler> handler = view->GetAllCharaViews()[0]->Handler();
    ASSERT_TRUE(handler) << "a name plate";

    view->SetCharacterInfos({Info(12), Info(11)});
    EXPECT_EQ(Shown(), (std::vector<int32_t>{11, 12, 0})) << "the same characters in another order stay put";
    EXPECT_EQ(view->GetAllCharaViews()[0]->Handler(), handler) << "the same character only lays out anew";

    // 12 leaves place 1 and 13 takes it over, while 11 stays in place 0 although it now comes
    // second in the list.
    view->SetCharacterInfos({Info(13), Info(11)});
    EXPECT_EQ(Shown(), (std::vector<int32_t>{11, 13, 0})) << "the one that left frees its place";
    // The lookup matches the attribute as well as the id: 13 is found as a Human but not as a
    // Monster.
    EXPECT_EQ(view->GetCharaView(13, 0, Episode::Attribute::Human), view->GetAllCharaViews()[1]);
    EXPECT_FALSE(view->GetCharaView(12, 0, Episode::Attribute::Human));
    EXPECT_FALSE(view->GetCharaView(13, 0, Episode::Attribute::Monster));

    // An empty list frees the places and drops the handler too, not just the visibility.
    view->SetCharacterInfos({});
    EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_FALSE(view->GetAllCharaViews()[0]->Handler());
}

TEST_F(EpisodeTalkViewPlacesTest, MoreCharactersThanPlacesLeaveTheRestUnshown) {
    // Announced before the call that reports it. The first three characters fill the places in
    // list order, and the fourth is reported and left out.
    Testing::ExpectError("no free place for character 4");
    view->SetCharacterInfos({Info(1), Info(2), Info(3), Info(4)});
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(EpisodeTalkViewPlacesTest, PositionsResetTogetherAndAtOnceWithoutCharacters) {
    int reset = 0;
    // The duration does not matter when no character is shown: the callback must have run by the
    // time the call returns.
    view->ResetAllCharaPosition(0.5f, TweenEase::Linear, [&] { ++reset; });
    EXPECT_EQ(reset, 1) << "nobody to move";
    // Character 1 is shown by its plate and gets a handler; character 2 asks for a model and has
    // none. The reset must cope with both.
    view->SetShowCharacter(Episode::TalkLayoutType::One, {Info(1), Info(2, false)});
    ASSERT_FALSE(view->GetAllCharaViews()[1]->Handler()) << "a model character finds no rig here";
    view->ResetAllCharaPosition(0.5f, TweenEase::Linear, [&] { ++reset; });
    // Two characters add one to the count, not two, so the callback belongs to the whole reset and
    // not to each place.
    EXPECT_EQ(reset, 2) << "once, after both";
    EXPECT_EQ(view->GetAllCharaViews()[1]->EmotionPosition(), Vector2(0, 0));
}

TEST_F(EpisodeTalkViewPlacesTest, ATintTakesTheTalkInfoAndItsPlaceToTheColourAndASkipSetsItAtOnce) {
    const Ptr<Episode> episode = EpisodeStage::HeaderOnly("4_900_001_002", nullptr, EpisodeStage::Header(false));
    const auto talk = episode->Status->GetAddtionalStatus<EpisodeTalkStatus>();
    ASSERT_TRUE(talk);
    const Ptr<EpisodeTalkCharacterInfo> ferryman = Info(7);
    // The command is given just an id, so the character has to be registered with the talk status.
    // The same info object is also shown in the view, so the tint can be read from it.
    talk->RegisterInfo(ferryman);
    view->SetShowCharacter(Episode::TalkLayoutType::One, {ferryman});
    const auto parameter = Make<ExecuteParameter>(episode, nullptr, view, false);

    const auto tint = Make<SetCharacterMulColorEpisodeCommand>();
    tint->CharaId = 7;
    tint->Color = Color(1, 0, 0, 1);
    tint->Duration = 0.5f;
    const RoutineHandle running = view->StartRoutine(tint->Execute(parameter));
    // The target has no green, so a value strictly between 0 and 1 halfway through shows that the
    // colour moves gradually and does not jump.
    RunSeconds(0.25f);
    EXPECT_GT(ferryman->MainMulColor.g, 0);
    EXPECT_LT(ferryman->MainMulColor.g, 1) << "on its way";
    // This brings the time to 0.65 seconds, past the 0.5 second duration, so the routine must be
    // over and the colour exact.
    RunSeconds(0.4f);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(ferryman->MainMulColor, Color(1, 0, 0, 1));

    const auto skipped = Make<SetCharacterMulColorEpisodeCommand>();
    skipped->CharaId = 7;
    skipped->Color = Color(0, 0, 1, 1);
    // Complete is called directly, with no routine and no frame, and must take the colour from red
    // to blue on the spot.
    skipped->Complete(parameter);
    EXPECT_EQ(ferryman->MainMulColor, Color(0, 0, 1, 1));

    const auto nobody = Make<SetCharacterMulColorEpisodeCommand>();
    // No character 8 is registered. The routine must finish as it starts and not wait out its one
    // second for nobody.
    nobody->CharaId = 8;
    nobody->Duration = 1;
    EXPECT_FALSE(view->StartRoutine(nobody->Execute(parameter)).IsRunning()) << "no such character: done at once";
}

} // namespace
} // namespace Velk
