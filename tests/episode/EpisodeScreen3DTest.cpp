/*
 * Drives the episode's 3D screen through its routines and reads back its balloons, narration, menu
 * row, fades, emotes and layered effect. A typical test starts a routine on the screen, raises the
 * episode's tap count where a tap is needed, and runs frames or seconds until the state in
 * question is reached. Two fixtures build on the first: one logs when balloon texts remake their
 * meshes, the other adds numbered emote templates. The fade fixture stands apart, since it
 * compares the screen's own fade with the fade and loading display shared by the whole client.
 */
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/widgets/labels/GlyphEffects.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UIMesh.h"
#include "episode/Episode.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/MessageCommands.h"
#include "episode/ui/EpisodeSceneViewObjects.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeCharaEmoteIcon.h"
#include "episode/ui/UIEpisodeFadeController.h"
#include "episode/ui/UIEpisodeLayeredRenderer.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/library/objects/SoundObject.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/EpisodeStage.h"
#include "support/game/ShowWidget.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using Box = UIEpisode3DMessageBox;
using Testing::RunFrames;
using Testing::RunSeconds;

/// The 3D screen's layout, set up as the episode screen sets it up, with an episode whose taps the test counts.
class EpisodeScreen3DTest : public testing::Test {
protected:
    void SetUp() override {
        const Handle<SceneObject> widget = Testing::ShowWidget(R"("template": "UI/New/Episode/UIEpisode3D")");
        screen = widget->GetComponent<UIEpisode3D>();
        screen->Setup(true);
        episode = EpisodeStage::HeaderOnly("1_001_001_001");
        // The episode and the screen travel together in this parameter, which each message and
        // narration started by the fixture's tests receives. Taps raised on the episode reach the
        // running routine that way.
        parameter = Make<ExecuteParameter>(episode, screen, nullptr, false);
    }

    void Tap() {
        // A tap is a rise in the episode's count, not an input event. The frame that follows gives
        // waiting routines the chance to notice it, so two taps without a frame between them could
        // be taken for one.
        episode->SetTapCount(episode->TapCount() + 1);
        RunFrames(1);
    }

    /// A message on its own, or with the messages that follow it in its balloon.
    RoutineHandle Say(const std::string& name, const std::string& message, Episode::BalloonType type,
                      std::vector<std::string> following = {}, float speed = -1, bool reuse = false,
                      Vector2 position = {0, 0}) {
        return screen->StartRoutine(screen->PlayMessage(parameter, false, position, name, message, type,
                                                        Episode::BalloonPointType::Bottom, {}, speed, nullptr, false,
                                                        false, reuse, std::move(following)));
    }

    Handle<UIEpisode3D> screen;
    Ptr<Episode> episode;
    Ptr<ExecuteParameter> parameter;
};

// Covers the static helpers that lay out a message before any balloon exists: its size from its
// line count, its length without tags, and how many characters appear in one step.
TEST(EpisodeMessageBoxTest, SizesTypingAndStepsFollowTheMessage) {
    EXPECT_EQ(Box::GetSizeOnMessage("one line"), Box::Size::Small);
    EXPECT_EQ(Box::GetSizeOnMessage("one\ntwo"), Box::Size::Middle);
    EXPECT_EQ(Box::GetSizeOnMessage("one\ntwo\nthree"), Box::Size::Large);
    // Tags match whatever their case, here an opening "color" and a closing "COLOR". What is left
    // is "Red sky", 7 characters with the space.
    EXPECT_EQ(Box::VisibleLength("<color=#ff0000>Red</COLOR> sky"), 7) << "the tags do not count";
    // The length counts characters, not bytes: the four that remain take three bytes each in
    // UTF-8, so a byte count would give 12.
    EXPECT_EQ(Box::VisibleLength("空は<Color=red>赤い</color>"), 4);
    struct Case {
        float speed, frameTime;
        int length, expected;
    };
    // The speed is the time for one character. A frame of 0.033 at 0.01 a character has 3.3 due
    // and gives 4; one of 0.016 at 0.05 has 0.32 due and still gives 1, so typing moves on in
    // every step. A speed of 0 or below gives the whole length at once.
    for (const Case& c :
         {Case{0.01f, 0.033f, 20, 4}, Case{0, 0.016f, 20, 20}, Case{-1, 0.016f, 9, 9}, Case{0.05f, 0.016f, 20, 1}})
        EXPECT_EQ(Box::CharactersPerStep(c.speed, c.frameTime, c.length), c.expected) << c.speed;
}

TEST(EpisodeMessageBoxTest, TheOpeningPivotFollowsTheTail) {
    // The pivot lies on the edge that the tail leaves from, so the balloon grows out of its tail.
    // The first number runs from left to right and the second from bottom to top: an upper tail
    // gives 1, a lower one 0, and no tail the middle.
    EXPECT_EQ(Box::PivotOf(Episode::BalloonPointType::UpperLeft2), Vector2(0.25f, 1));
    EXPECT_EQ(Box::PivotOf(Episode::BalloonPointType::LowerRight3), Vector2(1, 0));
    EXPECT_EQ(Box::PivotOf(Episode::BalloonPointType::Left), Vector2(0, 0.5f));
    EXPECT_EQ(Box::PivotOf(Episode::BalloonPointType::None), Vector2(0.5f, 0.5f));
}

TEST_F(EpisodeScreen3DTest, BalloonsComeFromThePoolOfTwelveAndGoBackTogether) {
    ASSERT_EQ(screen->Pool().size(), 12u);
    Say("Ferryman", "Hello.", Episode::BalloonType::Normal);
    RunFrames(2);
    Say("Rider", "Hello to you.", Episode::BalloonType::Normal);
    RunFrames(2);
    ASSERT_EQ(screen->CurrentBalloons().size(), 2u);
    // Balloons are moved out of the pool, not copied: 12 less the 2 in use leaves 10, and
    // returning them must bring the count back to 12.
    EXPECT_EQ(screen->Pool().size(), 10u);
    for (const Handle<Box>& box : screen->CurrentBalloons()) {
        EXPECT_EQ(box->UISize, Box::Size::Small);
        EXPECT_TRUE(box->GetSceneObject()->IsActiveSelf());
    }
    screen->ReturnAllMessageBox();
    EXPECT_TRUE(screen->CurrentBalloons().empty());
    EXPECT_EQ(screen->Pool().size(), 12u);
}

TEST_F(EpisodeScreen3DTest, AMindBalloonIsMadeOnDemandAndJoinsThePoolOnlyWhenReturned) {
    Say("Rider", "Hmm.", Episode::BalloonType::Mind);
    RunFrames(2);
    ASSERT_EQ(screen->CurrentBalloons().size(), 1u);
    EXPECT_EQ(screen->CurrentBalloons()[0]->UIType, Episode::BalloonType::Mind);
    // The pool still holds 12 while the balloon is in use, which shows that it was made new and
    // not taken from there. Once returned it stays for later use, hence 13.
    EXPECT_EQ(screen->Pool().size(), 12u);
    screen->ReturnAllMessageBox();
    EXPECT_EQ(screen->Pool().size(), 13u);
}

TEST_F(EpisodeScreen3DTest, ABalloonIsSizedForTheLongestOfTheMessagesThatFollowInIt) {
    // The first message alone would make a small balloon. The one that follows has three lines,
    // and since the balloon is sized once for all its messages it must be large from the start.
    Say("Ferryman", "One line.", Episode::BalloonType::Normal, {"Then\nthree\nlines."});
    RunFrames(2);
    ASSERT_EQ(screen->CurrentBalloons().size(), 1u);
    EXPECT_EQ(screen->CurrentBalloons()[0]->UISize, Box::Size::Large);
}

TEST_F(EpisodeScreen3DTest, ATapDuringTypingShowsTheWholeMessageAndTheNextEndsIt) {
    Testing::SoundStage sound;
    sound.AddEffect(SE_ID::EPISODE_TAP_MESSAGE, 0.25f);
    // The tap sound is loaded before any tap, because the test counts sound objects and one still
    // loading could be missed or turn up late.
    const RoutineHandle loading = sound.Manager->StartRoutine(
        sound.Manager->PreloadSoundData(SoundDef::TYPE::SystemSE, SE_ID::EPISODE_TAP_MESSAGE, false));
    ASSERT_TRUE(Testing::RunUntil([&] { return !loading.IsRunning(); }));
    // The tap sounds asked for since the last look.
    const auto taken = [&] {
        int count = 0;
        for (const Handle<Sound::SoundObject>& object : sound.Manager->GetComponentsInChildren<Sound::SoundObject>()) {
            count += object->GetDataID() == static_cast<uint32_t>(SE_ID::EPISODE_TAP_MESSAGE);
            // Each object is stopped once it has been counted, so the next look starts from none
            // and does not count the same sound twice.
            object->StopImmediately();
        }
        return count;
    };
    const std::string message = "A long message that types out slowly.";
    // At 0.2 seconds a character, the 37 characters need about 7.4 seconds. Half a second later
    // the typing is well under way but far from its end, which the two assertions below confirm
    // before the first tap.
    const RoutineHandle routine = Say("Ferryman", message, Episode::BalloonType::Normal, {}, 0.2f);
    RunSeconds(0.5f);
    const Handle<Box> box = screen->CurrentBalloons().at(0);
    EXPECT_EQ(box->Message(), message);
    const int length = Box::VisibleLength(message);
    ASSERT_GT(box->MessageQueue()->VisibleCount(), 0);
    ASSERT_LT(box->MessageQueue()->VisibleCount(), length) << "still typing";
    // The first tap only completes the text. The routine must outlive it, or the player would lose
    // the message in the moment it became readable.
    Tap();
    RunFrames(2);
    EXPECT_EQ(box->Message(), message);
    EXPECT_EQ(box->MessageQueue()->VisibleCount(), length) << "the whole message shows";
    EXPECT_TRUE(routine.IsRunning()) << "and waits for the next tap";
    EXPECT_EQ(taken(), 0) << "showing the rest is silent";
    Tap();
    RunFrames(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(taken(), 1) << "the tap that ends the message sounds once";
    EXPECT_TRUE(box->GetSceneObject()->IsActiveSelf()) << "the balloon stays until it is closed";
}

TEST_F(EpisodeScreen3DTest, AReusedBalloonKeepsItsTailAndMovesToTheMessagesPlace) {
    Say("Ferryman", "First.", Episode::BalloonType::Normal);
    RunFrames(2);
    // The default speed of -1 shows the message whole, so a single tap is enough to end its
    // routine before the next message asks for the same balloon.
    Tap();
    RunFrames(2);
    const Handle<Box> box = screen->CurrentBalloons().at(0);
    // The tail is turned to the right by hand, while Say always asks for one at the bottom.
    // Finding it still on the right afterwards shows that a reused balloon ignores the tail of the
    // new message.
    box->SetPoint(Episode::BalloonPointType::Right);
    Say("Ferryman", "Second.", Episode::BalloonType::Normal, {}, -1, true, {120, 40});
    RunFrames(2);
    ASSERT_EQ(screen->CurrentBalloons().size(), 1u) << "no new balloon";
    EXPECT_EQ(box->CurrentBalloonPointType(), Episode::BalloonPointType::Right);
    EXPECT_EQ(box->Position(), Vector2(120, 40));
    EXPECT_EQ(box->Message(), "Second.");
    // Reuse is asked for again, but the speaker differs from the one in the current balloon. The
    // name decides, so a second balloon opens.
    Say("Rider", "Third.", Episode::BalloonType::Normal, {}, -1, true);
    RunFrames(2);
    EXPECT_EQ(screen->CurrentBalloons().size(), 2u) << "another speaker's message takes a balloon of its own";
}

/// Notes in a shared log each time its text's mesh is made again.
struct MeshRebuilds final : Component, IMeshModifier {
    // Points to the fixture's log and does not own it. It must be set before the text's mesh is
    // next made, since ModifyMesh writes through it without a check.
    std::vector<std::string>* Log = nullptr;
    std::string Tag;
    void ModifyMesh(UIMesh&) override { Log->push_back(Tag); }
};

/// Balloons in use whose texts log their rebuilds as "speaker message" and "speaker name".
struct EpisodeFontTextureTest : EpisodeScreen3DTest {
    void Show(const std::vector<std::string>& speakers) {
        for (const std::string& speaker : speakers)
            Say(speaker, "Hello.", Episode::BalloonType::Normal);
        // The balloons get two frames to open and make their first meshes before the probes are
        // attached, so that this first work does not end up in the log.
        RunFrames(2);
        for (const Handle<Box>& box : screen->CurrentBalloons()) {
            for (const Handle<Text>& text : box->GetComponentsInChildren<Text>()) {
                const Handle<MeshRebuilds> probe = text->GetSceneObject()->AddComponent<MeshRebuilds>();
                probe->Log = &log;
                // The two texts of a balloon are told apart by identity: the one that the balloon
                // calls its message box is the message, the other is the name.
                probe->Tag = box->Name() + (text == box->MessageBox() ? " message" : " name");
                texts.push_back(text);
            }
        }
        // The list of texts grows with each call and is not emptied, so this count holds for one
        // call of Show in a test.
        ASSERT_EQ(texts.size(), 2 * speakers.size()) << "each balloon has a name text and a message text";
    }
    /// The rebuilds that the texts were due, made without a frame, so that only what marked them is seen.
    std::vector<std::string> DueRebuilds() {
        for (const Handle<Text>& text : texts)
            text->RebuildMeshIfOutdated();
        // Hands out the log and leaves it empty in one step, so each call reports what was remade
        // since the one before.
        return std::exchange(log, {});
    }

    std::vector<std::string> log;
    std::vector<Handle<Text>> texts;
};

TEST_F(EpisodeFontTextureTest, TheScreenHearsTheAtlasRebuiltFromItsSetUpUntilItIsDisposed) {
    Show({"Ferryman", "Rider"});
    EXPECT_TRUE(screen->IsSetup());
    // The call also drains whatever the new probes caused, so the entries read after the atlas is
    // rebuilt come from that alone.
    ASSERT_TRUE(DueRebuilds().empty()) << "nothing is due before the rebuild";
    GlyphAtlas::I().Rebuild();
    std::vector<std::string> told = DueRebuilds();
    // Sorted because this test asks who was told and not in which order; here the order comes from
    // the loop in DueRebuilds.
    std::ranges::sort(told);
    EXPECT_EQ(told, (std::vector<std::string>{"Ferryman message", "Ferryman name", "Rider message", "Rider name"}));
    RunFrames(1);
    log.clear();

    screen->Dispose();
    EXPECT_FALSE(screen->IsSetup());
    // The balloons and their probes are still there after the screen is disposed. An empty log
    // therefore means that the screen no longer passes the news on, not that nobody could have
    // written to it.
    GlyphAtlas::I().Rebuild();
    EXPECT_TRUE(DueRebuilds().empty()) << "a disposed screen is not told";
    screen->Dispose();
    EXPECT_FALSE(screen->IsSetup()) << "disposing twice is harmless";
}

TEST_F(EpisodeFontTextureTest, ARebuiltFontRemakesTheBalloonsInUseFromTheLastToTheFirst) {
    Show({"Ferryman", "Rider", "Guard"});
    // The balloon in the middle is hidden, so the expected log shows the order from last to first
    // and the skipping at once: Guard, then Ferryman, with no Rider between them.
    screen->CurrentBalloons()[1]->GetSceneObject()->SetActive(false);
    RunFrames(1);
    log.clear();
    // The screen is told directly here, without the atlas, and the log is filled by the frame that
    // follows, so the order is that in which the texts are really remade.
    screen->OnFontTextureRebuilt(Font::Packaged());
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Guard message", "Guard name", "Ferryman message", "Ferryman name"}))
        << "a hidden balloon is not told";
    RunFrames(2);
    log.clear();

    const std::vector<Box::Size> sizes = {Box::Size::Small, Box::Size::Small, Box::Size::Small};
    // The first of these messages has three lines and would need a large balloon. The balloons in
    // use must nevertheless keep their small size and their text, which the loop below checks.
    screen->SimulateMaxSizeMessage({"One\ntwo\nthree.", "Four."});
    RunFrames(1);
    EXPECT_TRUE(log.empty()) << "measuring messages ahead remakes no text: " << testing::PrintToString(log);
    // The three speakers hold 3 of the 12 balloons. A count of 9 shows that measuring borrowed
    // none for good.
    EXPECT_EQ(screen->Pool().size(), 9u);
    ASSERT_EQ(screen->CurrentBalloons().size(), 3u);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(screen->CurrentBalloons()[i]->UISize, sizes[i]);
        EXPECT_EQ(screen->CurrentBalloons()[i]->Message(), "Hello.");
    }
}

TEST_F(EpisodeScreen3DTest, ATailShowsAloneAndHidesTheDummyOfItsSide) {
    Say("Ferryman", "Hello.", Episode::BalloonType::Normal);
    RunFrames(2);
    const Handle<Box> box = screen->CurrentBalloons().at(0);
    const Handle<Transform> frame = box->GetTransform()->Find("Root/Anim");
    // Each side has a tail and a dummy in its place. Pointing left shows the left tail, takes away
    // the left dummy and the bottom tail, and leaves the dummy on the right.
    box->SetPoint(Episode::BalloonPointType::Left);
    EXPECT_TRUE(frame->Find("PointLeft")->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(frame->Find("PointBottom")->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(frame->Find("PointLeftDummy")->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(frame->Find("PointRightDummy")->GetSceneObject()->IsActiveSelf());
}

TEST_F(EpisodeScreen3DTest, ANarrationWaitsForItsOpeningAndATapAndClosesWithItsPattern) {
    // The layout comes from the command's own table, so the anchor, position and alignment checked
    // below are what that table gives for the bottom right corner.
    const auto layout = MessageNarration3dEpisodeCommand::LayoutOf(Episode::BalloonPositionPresetType::BottomRight);
    const RoutineHandle narration = screen->StartRoutine(
        screen->PlayNarration(parameter, "The ferry has not come back.", {}, layout.Position, layout.Anchor,
                              layout.Alignment, 35, 0.05f, false, Episode::EpisodeNarrationBgType::Pattern));
    // This tap comes while the narration is still opening. If it were kept for later, the
    // narration would end by itself as soon as the opening was over.
    Tap();
    EXPECT_TRUE(narration.IsRunning()) << "a tap before the opening has ended is not the narration's";
    RunSeconds(0.6f);
    EXPECT_TRUE(screen->IsNarrationBgShown());
    const Handle<Box> box = screen->NarrationBox();
    EXPECT_EQ(box->RectTransform()->AnchorMin(), Vector2(1, 0));
    EXPECT_EQ(box->Position(), Vector2(-64, 32));
    EXPECT_EQ(box->MessageBox()->Alignment(), TextAnchor::UpperRight);
    Tap();
    RunFrames(2);
    EXPECT_FALSE(narration.IsRunning());
    // Ending the narration leaves its background up; closing is a routine of its own, and the
    // pattern goes away with it.
    const RoutineHandle closing = screen->StartRoutine(screen->CloseNarrationMessageBox(true));
    RunSeconds(0.6f);
    EXPECT_FALSE(closing.IsRunning());
    EXPECT_FALSE(screen->IsNarrationBgShown());
}

TEST_F(EpisodeScreen3DTest, TheMenuRowOpensOnceAndIgnoresTapsWhileItMoves) {
    screen->OnClickMenu();
    EXPECT_EQ(screen->Condition(), UIEpisode::MenuCondition::Pushing);
    // This second press falls in the middle of the opening. Were it remembered, the row would
    // close again and the condition after half a second would not be On.
    screen->OnClickMenu();
    RunSeconds(0.5f);
    EXPECT_EQ(screen->Condition(), UIEpisode::MenuCondition::On);
    screen->OnClickMenu();
    EXPECT_EQ(screen->Condition(), UIEpisode::MenuCondition::Pushing);
    screen->OnClickMenu();
    RunSeconds(0.5f);
    EXPECT_EQ(screen->Condition(), UIEpisode::MenuCondition::Off) << "a tap while it closes is ignored too";
}

TEST(EpisodeNarrationLayoutTest, EachOfTheNinePlacesHasItsPositionAnchorAndAlignment) {
    using Preset = Episode::BalloonPositionPresetType;
    // Positions are offsets from the anchor with y pointing up, so they lead inwards from the
    // edge: at the top right, -64 moves left and -100 moves down. A middle anchor on an axis goes
    // with an offset of 0 on it.
    struct Case {
        Preset layout;
        Vector2 position, anchor;
        TextAnchor alignment;
    };
    // The last row is a preset number outside the nine. It lands in the centre like Center does
    // but keeps the upper left alignment, so the fallback can be told from the real centre.
    for (const Case& c : {Case{Preset::TopLeft, {72, -100}, {0, 1}, TextAnchor::UpperLeft},
                          Case{Preset::Top, {0, -100}, {0.5f, 1}, TextAnchor::UpperCenter},
                          Case{Preset::TopRight, {-64, -100}, {1, 1}, TextAnchor::UpperRight},
                          Case{Preset::Left, {72, 0}, {0, 0.5f}, TextAnchor::UpperLeft},
                          Case{Preset::Center, {0, 0}, {0.5f, 0.5f}, TextAnchor::UpperCenter},
                          Case{Preset::Right, {-64, 0}, {1, 0.5f}, TextAnchor::UpperRight},
                          Case{Preset::BottomLeft, {72, 32}, {0, 0}, TextAnchor::UpperLeft},
                          Case{Preset::Bottom, {0, 32}, {0.5f, 0}, TextAnchor::UpperCenter},
                          Case{Preset::BottomRight, {-64, 32}, {1, 0}, TextAnchor::UpperRight},
                          Case{static_cast<Preset>(42), {0, 0}, {0.5f, 0.5f}, TextAnchor::UpperLeft}}) {
        const auto layout = MessageNarration3dEpisodeCommand::LayoutOf(c.layout);
        EXPECT_EQ(layout.Position, c.position) << static_cast<int>(c.layout);
        EXPECT_EQ(layout.Anchor, c.anchor) << static_cast<int>(c.layout);
        EXPECT_EQ(layout.Alignment, c.alignment) << static_cast<int>(c.layout);
    }
    EXPECT_EQ(MessageNarration3dEpisodeCommand::FontSizeOf(Episode::Size::Small), 30);
    EXPECT_EQ(MessageNarration3dEpisodeCommand::FontSizeOf(Episode::Size::Middle), 35);
    EXPECT_EQ(MessageNarration3dEpisodeCommand::FontSizeOf(Episode::Size::Large), 42);
}

TEST(EpisodeMessageCommandTest, TheFollowingMessagesAreReadFromTheirJson) {
    Message3dEpisodeCommand command;
    // A command that was given no JSON returns null. Callers must therefore test the list before
    // they read its messages.
    EXPECT_FALSE(command.GetResuleMessageListFromParam());
    command.ReuseMessageListJson = R"({"Messages": ["Two.", "Three."]})";
    const auto list = command.GetResuleMessageListFromParam();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Messages, (std::vector<std::string>{"Two.", "Three."}));
    // Three different ways to fail: a root that is not an object, messages that are not a list,
    // and text that is not JSON at all. Each must give null and a warning, and none may throw.
    for (const char* bad : {"[1, 2]", "{\"Messages\": 3}", "not json"}) {
        command.ReuseMessageListJson = bad;
        Testing::ExpectWarning("The messages that follow a balloon cannot be read");
        EXPECT_FALSE(command.GetResuleMessageListFromParam()) << bad;
    }
}

TEST_F(EpisodeScreen3DTest, AFadeOutStartsFromItsColourMadeClearOrFromWhereARunningFadeWasHeading) {
    const Handle<UIEpisodeFadeController> fade = screen->FadeController();
    bool ended = false;
    // The colour comes with an alpha of 0.5 on purpose. The fade must run from clear to fully
    // opaque red, so neither its start nor its end may show that 0.5.
    fade->FadeOut(false, EpisodeTransitionType::Fade, Color(1, 0, 0, 0.5f), [&ended] { ended = true; }, 1);
    RunFrames(1);
    EXPECT_LT(fade->Image()->GetColor().a, 0.2f);
    EXPECT_EQ(fade->Image()->GetColor().r, 1);
    RunSeconds(1.1f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(fade->Image()->GetColor(), Color(1, 0, 0, 1)) << "the colour's own alpha is not used";
    EXPECT_TRUE(fade->Image()->IsRaycastTarget());
    fade->FadeIn(false, EpisodeTransitionType::Fade, {}, 1);
    RunSeconds(0.3f);
    // After 0.3 of a 1 second fade-in the image is still mostly opaque. The new fade-out starts
    // from the clear end of the interrupted fade, so the alpha falls below 0.05 at once, with no
    // frame run in between.
    fade->FadeOut(false, EpisodeTransitionType::Fade, Color(0, 0, 0, 1), {}, 1);
    EXPECT_LT(fade->Image()->GetColor().a, 0.05f) << "from the clear colour that the fade-in was heading for";
    RunSeconds(1.1f);
    EXPECT_EQ(fade->Image()->GetColor(), Color(0, 0, 0, 1));
    bool clear = false;
    fade->FadeIn(false, EpisodeTransitionType::None, [&clear] { clear = true; }, 0.2f);
    RunSeconds(0.3f);
    ASSERT_TRUE(clear);
    bool again = false;
    // The screen is already clear, so there is nothing left to change. The callback must come all
    // the same, or a caller waiting for the fade would wait for ever.
    fade->FadeIn(false, EpisodeTransitionType::None, [&again] { again = true; }, 0.2f);
    RunSeconds(0.3f);
    EXPECT_TRUE(again) << "a fade-in of a clear screen still ends";
    EXPECT_FALSE(fade->Image()->IsEnabled());
}

/// The 3D screen's fade beside the client's own screen fade and loading display.
struct EpisodeFadePartsTest : testing::Test {
    // The stage is a member and so is built before this body runs, which lets the widget be shown
    // here. Members are destroyed in reverse, so the stage also outlasts the two handles.
    EpisodeFadePartsTest() {
        const Handle<SceneObject> widget = Testing::ShowWidget(R"("template": "UI/New/Episode/UIEpisode3D")");
        screen = widget->GetComponent<UIEpisode3D>();
        screen->Setup(true);
        fade = screen->FadeController();
    }
    const Handle<UIFade>& AppFade() const { return UIManager::I()->Fade(); }

    EpisodeStage stage;
    Handle<UIEpisode3D> screen;
    Handle<UIEpisodeFadeController> fade;
};

// A system fade drives the client's fade or its loading display beside the screen's own, by its type; the caller
// hears once, when every part has ended.
TEST_F(EpisodeFadePartsTest, ASystemFadeDrivesThePartOfItsTypeBesideTheLocalOneAndEndsOnceAllHave) {
    // The last two fields say which shared part a fade-out of this kind should drive. When both
    // are false the screen's own fade works alone, as it does for a local fade or a system fade of
    // type None or WhiteFade.
    struct Case {
        bool isSystem;
        EpisodeTransitionType type;
        bool appFade, loading;
    };
    using Type = EpisodeTransitionType;
    for (const Case& c : {Case{false, Type::Fade, false, false}, Case{false, Type::Tips, false, false},
                          Case{true, Type::Fade, true, false}, Case{true, Type::Tips, false, true},
                          Case{true, Type::None, false, false}, Case{true, Type::WhiteFade, false, false}}) {
        const std::string what = std::to_string(c.isSystem) + " " + std::to_string(static_cast<int>(c.type));
        ASSERT_FALSE(AppFade()->IsFadeOut()) << what;
        // The keep flag serves as a probe: starting the client's fade clears it. If it is still
        // set after the fade-out began, that fade was not started.
        AppFade()->SetIsFadeOutKeep(true);
        int ends = 0;
        fade->FadeOut(c.isSystem, c.type, Color(0, 0, 0, 1), [&ends] { ++ends; }, 0.5f);
        RunFrames(2);
        // The loading display covers the client's fade with black as it shows.
        if (!c.loading)
            EXPECT_EQ(AppFade()->IsFadeOut(), c.appFade) << what;
        EXPECT_EQ(UIManager::I()->IsShowLoadingTips(), c.loading) << what;
        EXPECT_EQ(AppFade()->IsFadeOutKeep(), !c.appFade) << what << ": only the client's fade clears its keep";
        // The flag is taken back before the fade-in, since a client fade that is kept stays black
        // and the check at the end of the loop would fail.
        AppFade()->SetIsFadeOutKeep(false);
        ASSERT_TRUE(Testing::RunUntil([&ends] { return ends > 0; })) << what;
        // A further second after the first call gives a slower part time to report on its own. The
        // count must still be 1.
        RunSeconds(1);
        EXPECT_EQ(ends, 1) << what;
        EXPECT_EQ(fade->Image()->GetColor(), Color(0, 0, 0, 1)) << what;
        if (c.appFade)
            EXPECT_TRUE(AppFade()->IsCompletedFadeOut()) << what << ": the caller waited for the slower part";

        fade->FadeIn(c.isSystem, c.type, [&ends] { ++ends; }, 0.5f);
        ASSERT_TRUE(Testing::RunUntil([&ends] { return ends > 1; })) << what;
        RunSeconds(1);
        EXPECT_EQ(ends, 2) << what;
        EXPECT_FALSE(UIManager::I()->IsShowLoadingTips()) << what;
        EXPECT_FALSE(fade->Image()->IsEnabled()) << what;
        // The loading display's black under it comes in with the fade-in, once the display has gone.
        EXPECT_FALSE(AppFade()->IsFadeOut()) << what;
    }
}

// A system fade-in of type Tips ends only once the client's fade that the loading display left black has come in
// after it; a fade kept black stays so, and the fade-in still ends.
TEST_F(EpisodeFadePartsTest, ATipsFadeInBringsTheClientsFadeInAfterTheLoadingDisplayUnlessItIsKept) {
    // The order matters little, but both passes share one client fade, so each has to leave it
    // clear for what comes after.
    for (const bool kept : {false, true}) {
        const std::string what = kept ? "kept" : "not kept";
        bool out = false;
        fade->FadeOut(true, EpisodeTransitionType::Tips, Color(0, 0, 0, 1), [&out] { out = true; }, 0.5f);
        ASSERT_TRUE(Testing::RunUntil([&out] { return out; })) << what;
        ASSERT_TRUE(AppFade()->IsFadeOut()) << what << ": the display leaves the client's fade black";
        AppFade()->SetIsFadeOutKeep(kept);
        bool in = false;
        bool blackAfterTheDisplay = false;
        fade->FadeIn(true, EpisodeTransitionType::Tips, [&in] { in = true; }, 0.5f);
        // The condition is looked at again and again while frames run, and it doubles as a
        // sampler: it notes whether the client's fade was still nearly black after the display had
        // gone and before the callback came.
        ASSERT_TRUE(Testing::RunUntil([&] {
            if (!UIManager::I()->IsShowLoadingTips() && !in)
                blackAfterTheDisplay = blackAfterTheDisplay || AppFade()->FadeAlpha() > 0.9f;
            return in;
        })) << what;
        if (!kept)
            EXPECT_TRUE(blackAfterTheDisplay) << "the client's fade comes in after the display has gone";
        EXPECT_EQ(AppFade()->IsFadeOut(), kept) << what;
        EXPECT_EQ(AppFade()->FadeAlpha() > 0.99f, kept) << what;
        AppFade()->SetIsFadeOutKeep(false);
        // A kept fade is still black at this point. It is brought in with a duration of 0 so that
        // the black does not remain after the pass.
        if (kept) {
            AppFade()->In({}, 0);
            RunFrames(2);
        }
    }
}

TEST_F(EpisodeFadePartsTest, TheRoutineFadeOutStartsAtOnceAndASystemFadeInAFrameLater) {
    bool out = false;
    RoutineHandle routine = screen->StartRoutine(
        fade->FadeOutCoroutine(true, EpisodeTransitionType::Fade, Color(0, 0, 0, 1), [&out] { out = true; }, 0.5f));
    // Starting the routine already runs it up to its first wait, so the client's fade can be seen
    // here without a frame.
    EXPECT_TRUE(AppFade()->IsFadeOut()) << "the client's fade begins at once";
    EXPECT_TRUE(fade->Image()->IsEnabled());
    ASSERT_TRUE(Testing::RunUntil([&routine] { return !routine.IsRunning(); }));
    EXPECT_TRUE(out);
    EXPECT_TRUE(AppFade()->IsCompletedFadeOut());
    EXPECT_EQ(fade->Image()->GetColor().a, 1);

    bool in = false;
    routine =
        screen->StartRoutine(fade->FadeInCoroutine(true, EpisodeTransitionType::Fade, [&in] { in = true; }, 0.5f));
    EXPECT_TRUE(AppFade()->IsFadeOut()) << "nothing starts before the next frame";
    EXPECT_EQ(fade->Image()->GetColor().a, 1);
    RunFrames(1);
    // One frame is enough for the client's fade to count as no longer out, although the routine
    // goes on until the picture is clear.
    EXPECT_FALSE(AppFade()->IsFadeOut());
    EXPECT_TRUE(routine.IsRunning());
    ASSERT_TRUE(Testing::RunUntil([&routine] { return !routine.IsRunning(); }));
    EXPECT_TRUE(in);
    EXPECT_FALSE(fade->Image()->IsEnabled());
    EXPECT_FALSE(AppFade()->IsFadeImage());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST(EpisodeLayeredRendererTest, ALayersTextureKeepsTheScreensShapeAtMostSevenHundredTwentyLinesHigh) {
    using Layer = UIEpisodeLayeredRenderer;
    // The height is brought down to 720 and the width follows by the same factor: 1080 to 720 is
    // two thirds, so 2400 becomes 1600 and 1920 becomes 1280. A screen that is 720 high keeps its
    // size.
    EXPECT_EQ(Layer::TextureSize(2400, 1080), std::make_pair(1600, 720));
    EXPECT_EQ(Layer::TextureSize(1920, 1080), std::make_pair(1280, 720));
    EXPECT_EQ(Layer::TextureSize(1280, 720), std::make_pair(1280, 720));
}

/// The 3D screen's emote balloons, with templates named Emote1, Emote2... that open and close with short clips.
struct EpisodeEmoteTest : EpisodeScreen3DTest {
    Ptr<SceneObject> Template(int number) {
        const std::string name = "Test/Emote" + std::to_string(number);
        // The template is registered as a resource under its own name and then loaded by that
        // name, so the controller receives it like a packaged one. The last part of the name
        // becomes the holder's name, as "Emote7" shows further down.
        Resources::Add(name + ".json", R"({
            "RectTransform": {"size": 64},
            "UIEpisodeCharaEmoteIcon": {"rectTransform": "#."}
        })");
        return Resources::Load<SceneObject>(name);
    }
    void Show(const std::string& key, int number) {
        // Everything apart from the key and the template is fixed, since the tests look at which
        // holder is used and not at where it stands.
        screen->ShowEmoteIconImmediately(key, Template(number), {10, 20}, {1, 1}, 15, "");
    }
    // Refers to the controller's own list, which changes as emotes are shown. Copy a handle out of
    // it, as the first test does, to follow one holder across calls.
    const std::vector<Handle<SceneObject>>& Holders() const { return screen->IconController()->CachedInstances(); }
};

TEST_F(EpisodeEmoteTest, HoldersAreReusedByTemplateAndTheLeastRecentlyUsedIdleOneGoesFirst) {
    Show("1", 1);
    Show("2", 1);
    ASSERT_EQ(Holders().size(), 2u) << "one template under two keys takes two holders";
    screen->HideEmoteIconImmediately("1");
    // Hiding switches the holder off but leaves it in the list, where it waits for the same
    // template to be shown again.
    const Handle<SceneObject> freed = Holders()[0];
    EXPECT_FALSE(freed->IsActiveSelf());
    Show("3", 1);
    EXPECT_EQ(Holders().size(), 2u);
    EXPECT_TRUE(freed->IsActiveSelf()) << "the idle holder of the template is used again";
    screen->HideEmoteIconImmediately("2");
    screen->HideEmoteIconImmediately("3");
    // Five further templates are shown and then hidden, which fills the list with idle holders.
    // After that a seventh template finds none of its own to reuse.
    for (int number = 2; number <= 6; ++number)
        Show("k" + std::to_string(number), number);
    for (int number = 2; number <= 6; ++number)
        screen->HideEmoteIconImmediately("k" + std::to_string(number));
    RunFrames(1);
    // The size is compared with what it was just before and not with a fixed number, so the test
    // holds if the limit changes. An equal size means that one idle holder left as the new one
    // came.
    const std::size_t before = Holders().size();
    Show("seventh", 7);
    RunFrames(1);
    EXPECT_EQ(Holders().size(), before) << "a new holder, and the least recently used idle one destroyed";
    EXPECT_EQ(Holders().back()->Name(), "Emote7");
}

TEST_F(EpisodeEmoteTest, AKeyShownAgainReplacesItsBalloonAndHidingAKeyNotShownCompletesAtOnce) {
    Show("7", 1);
    // The same key with another template: a key has one balloon at a time, so the first must be
    // gone as soon as the second is shown, without a closing clip.
    Show("7", 2);
    EXPECT_TRUE(screen->IconController()->IsShown("7"));
    EXPECT_FALSE(Holders()[0]->IsActiveSelf()) << "the balloon shown before was hidden at once";
    // For a key that is not shown the routine ends within the call, so a caller that waits for it
    // loses no frame.
    const RoutineHandle hide = screen->StartRoutine(screen->HideEmoteIcon("nothing", false));
    EXPECT_FALSE(hide.IsRunning());
}

TEST_F(EpisodeScreen3DTest, TheLayeredEffectFadesInAndOutTogetherAndAReplacedFadeDoesNotReport) {
    bool shown = false;
    bool hidden = false;
    screen->SetupLayeredEffect();
    screen->ShowLayeredEffect(1, [&shown] { shown = true; });
    RunSeconds(0.5);
    // The hide comes half way through a 1 second show and takes its place. The 0.4 seconds that
    // follow are twice what the hide needs, and the replaced show must not report.
    screen->HideLayeredEffect(0.2f, [&hidden] { hidden = true; });
    RunSeconds(0.4);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(screen->LayeredEffectAlpha(), 0);
    // The layer number is made by a cast and nothing is checked afterwards: the call merely has to
    // return without harm.
    screen->EnableLayer(static_cast<UIEpisode3D::EffectLayer>(7), false);
    screen->DisposeLayeredEffect();
    EXPECT_FALSE(screen->Layer(UIEpisode3D::EffectLayer::Player)->Texture());
}

// The balloon templates gathered apart from the screen: each type and size has its own, any other pair the large plain
// one, and a balloon made there stands under the root where it was asked for, of the size its message needs.
TEST(EpisodeSceneViewObjectsTest, ABalloonMadeFromTheTemplatesTakesTheSizeOfItsMessageUnderTheRoot) {
    // The component gets its templates by path from the 3D screen placed beside it as "UI", while
    // the root for new balloons is a separate empty node. This shows that the balloons follow the
    // given root and not the screen.
    const Handle<SceneObject> widget = Testing::ShowWidget(R"(
        "EpisodeSceneViewObjects": {
            "messageBoxRoot": "#Widget/Root",
            "messageBalloonLarge": "#Widget/UI/Templates/NormalLarge",
            "messageBalloonMiddle": "#Widget/UI/Templates/NormalMiddle",
            "messageBalloonSmall": "#Widget/UI/Templates/NormalSmall",
            "messageBalloonMindLarge": "#Widget/UI/Templates/MindLarge",
            "messageBalloonMindMiddle": "#Widget/UI/Templates/MindMiddle",
            "messageBalloonMindSmall": "#Widget/UI/Templates/MindSmall",
            "messageBalloonSurpriseLarge": "#Widget/UI/Templates/SurpriseLarge",
            "messageBalloonSurpriseMiddle": "#Widget/UI/Templates/SurpriseMiddle",
            "messageBalloonSurpriseSmall": "#Widget/UI/Templates/SurpriseSmall",
            "narrationBox": "#Widget/UI/Templates/Narration",
            "placeBox": "#Widget/UI/Templates/Place",
            "iconController": "#Widget/UI/Emotes"},
        "/UI": {"template": "UI/New/Episode/UIEpisode3D"},
        "/Root": {"RectTransform": {}})");
    const Handle<EpisodeSceneViewObjects> objects = widget->GetComponent<EpisodeSceneViewObjects>();
    ASSERT_TRUE(objects && objects->MessageBoxRoot() && objects->IconController());
    using Size = EpisodeSceneViewObjects::Size;
    using Type = Episode::BalloonType;
    // A null prefab is turned into "none", so a failed comparison prints a readable name and does
    // not go through an empty handle.
    const auto templateName = [&](Type type, Size size) {
        const Handle<UIEpisode3DMessageBox> prefab = objects->GetPrefab(type, size);
        return prefab ? prefab->GetSceneObject()->Name() : std::string("none");
    };
    EXPECT_EQ(templateName(Type::Normal, Size::Small), "NormalSmall");
    EXPECT_EQ(templateName(Type::Mind, Size::Middle), "MindMiddle");
    EXPECT_EQ(templateName(Type::Surprise, Size::Large), "SurpriseLarge");
    // An unknown type drops the size as well: Small was asked for, and the large plain template
    // comes back.
    EXPECT_EQ(templateName(static_cast<Type>(7), Size::Small), "NormalLarge");

    // One line break makes two lines, so the balloon must be of middle size. The size is not
    // passed in but worked out from the message.
    const Handle<UIEpisode3DMessageBox> box = objects->CreateMessageBox(40, -20, "Ferryman", "Two\nlines", Type::Mind);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetTransform()->Parent(), objects->MessageBoxRoot());
    EXPECT_EQ(box->UIType, Type::Mind);
    EXPECT_EQ(box->UISize, Size::Middle);
    EXPECT_EQ(box->GetSceneObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(40, -20));
}

} // namespace
} // namespace Velk
