/*
 * Checks how marked-up episode text turns into a plain sentence with tag spans, how that sentence
 * becomes coloured and scaled quads, and how a controller reveals it over time.
 * EpisodeTextAnalysis keeps an EpisodeTextInfo under the raw string, an EpisodeText takes that
 * info, and the tests run a frame before they read the mesh it builds. Two index spaces meet here:
 * tag spans and layout positions count line breaks as characters, while the quads in the mesh skip
 * them and hold the ruby after the sentence. The analysis and tag value tests need no scene; the
 * layout and reveal fixtures build their widgets from JSON members.
 */
#include "episode/text/EpisodeText.h"
#include "engine/ui/graphics/Text.h"
#include "episode/text/EpisodeTextAnimation.h"
#include "episode/text/EpisodeTextController.h"
#include "episode/text/EpisodeTextInfo.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Page.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using namespace Testing;
using Event = EpisodeTextTagBase::EventType;

// A span is half open and indexes the sentence after the markup is taken out: valid is the first
// character inside the tag, invalid the first one past it. In "a<color=red>b</color>c" the b
// stands at 1, so the span is 1 to 2.
struct ExpectedTag {
    Event type;
    int32_t valid;
    int32_t invalid;
};

// One raw text with all that its analysis must give. A literal tag left in the sentence counts
// towards the spans: in SameNameNested the a, the 12 characters of the inner opening tag and the b
// make the span 0 to 14. Carriage return and line feed count one each, so "two" in LineBreaksStay
// starts at 5. The defaults of maxScale and ruby fit a text without an enlarging size tag or a
// reading.
struct AnalysisCase {
    const char* name;
    const char* text;
    const char* sentence;
    std::vector<ExpectedTag> tags;
    float maxScale = 1;
    const char* ruby = "";
};

// The tag list runs in the order in which tags close, and spans count characters, not bytes.
const AnalysisCase ANALYSIS_CASES[] = {
    {"NamedColour", "a<color=red>b</color>c", "abc", {{Event::Repaint, 1, 2}}},
    {"NoEqualsSign", "a<colorred>b</color>c", "a<colorred>b</color>c", {}},
    {"NameInCapitals", "a<Color=red>b</Color>c", "ac", {}},
    {"UnknownName", "<b=1>bold</b>rest", "rest", {}},
    {"SameNameNested",
     "<color=red>a<color=blue>b</color>c</color>",
     "a<color=blue>bc</color>",
     {{Event::Repaint, 0, 14}}},
    {"DifferentNamesNested",
     "<size=big>a<color=gold>b</color></size>c",
     "abc",
     {{Event::Repaint, 1, 2}, {Event::BeforeLayout, 0, 2}},
     2},
    {"ScaleBelowOne", "<size=small>a</size>b", "ab", {{Event::BeforeLayout, 0, 1}}, 1},
    {"Japanese",
     "今日は<color=gold>晴れ</color>、<ruby=かぜ>風</ruby>も<ruby=つよ>強</ruby>い",
     "今日は晴れ、風も強い",
     {{Event::Repaint, 3, 5}, {Event::Ruby, 6, 7}, {Event::Ruby, 8, 9}},
     1,
     "かぜつよ"},
    {"LineBreaksStay", "one\r\n<size=2>two</size>\n", "one\r\ntwo\n", {{Event::BeforeLayout, 5, 8}}, 2},
};

class EpisodeTextAnalysisTest : public testing::TestWithParam<AnalysisCase> {};

TEST_P(EpisodeTextAnalysisTest, TakesOutTheMarkupAndSpansItsTags) {
    const AnalysisCase& expected = GetParam();
    EpisodeTextAnalysis analysis;
    analysis.AddTextInfo(std::string(expected.text), true);
    // The lookup goes by the raw text, markup included, and not by the sentence that comes out of
    // it.
    const Ptr<EpisodeTextInfo> info = analysis.GetTextInfo(std::string(expected.text));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Sentence(), expected.sentence);
    EXPECT_EQ(info->Value(), expected.text);
    EXPECT_EQ(info->MaxScale, expected.maxScale);
    EXPECT_EQ(info->Ruby(), expected.ruby);
    // Has to be fatal, as the loop below indexes the analysed tags by the expected count.
    ASSERT_EQ(info->Tags().size(), expected.tags.size());
    for (std::size_t i = 0; i < expected.tags.size(); ++i) {
        EXPECT_EQ(info->Tags()[i]->Type(), expected.tags[i].type) << i;
        EXPECT_EQ(info->Tags()[i]->ValidCharacterIndex, expected.tags[i].valid) << i;
        EXPECT_EQ(info->Tags()[i]->InvalidCharacterIndex, expected.tags[i].invalid) << i;
    }
}

// The prefix gives these cases a suite name of their own, Texts/EpisodeTextAnalysisTest, so the
// plain tests below can share the bare name without sharing the fixture. The case name becomes
// part of the test name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, EpisodeTextAnalysisTest, testing::ValuesIn(ANALYSIS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// All readings of a text are joined into one ruby string, and each tag keeps the index at which
// its own part begins. The first reading has two characters, so the second starts at 2; counted in
// UTF-8 bytes it would be 6.
TEST(EpisodeTextAnalysisTest, RubyTagsKnowWhereTheirReadingStartsInCharacters) {
    EpisodeTextAnalysis analysis;
    const std::string text = "<ruby=かぜ>風</ruby>と<ruby=あめ>雨</ruby>";
    analysis.AddTextInfo(text, true);
    const auto& tags = analysis.GetTextInfo(text)->Tags();
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].As<EpisodeTextRubyTag>()->MyRubyIndexInAllRubyString, 0);
    EXPECT_EQ(tags[1].As<EpisodeTextRubyTag>()->MyRubyIndexInAllRubyString, 2);
    EXPECT_EQ(tags[1].As<EpisodeTextRubyTag>()->RubyString, "あめ");
}

TEST(EpisodeTextAnalysisTest, KeepsTheFirstAnalysisOfATextAndKnowsNoOther) {
    EpisodeTextAnalysis analysis;
    analysis.AddTextInfo(std::string("<size=big>a</size>"), true);
    const Ptr<EpisodeTextInfo> first = analysis.GetTextInfo(std::string("<size=big>a</size>"));
    // Asks for no analysis this time. If the second call replaced the entry, the lookup would
    // return another object, whose sentence still held the markup.
    analysis.AddTextInfo(std::string("<size=big>a</size>"), false);
    EXPECT_EQ(analysis.GetTextInfo(std::string("<size=big>a</size>")), first);
    EXPECT_FALSE(analysis.GetTextInfo(std::string("other")));
    EXPECT_FALSE(analysis.GetTextInfo(std::nullopt));
    // A missing text is stored under the empty string. This has to come after the lookup of
    // nullopt above, which expects to find nothing yet.
    analysis.AddTextInfo(std::nullopt, true);
    EXPECT_TRUE(analysis.GetTextInfo(std::string()));
    EXPECT_EQ(analysis.CreateTextInfo("<size=big>a</size>", false)->Sentence(), "<size=big>a</size>")
        << "unanalysed, the sentence is the raw text";
}

// Hexadecimal values work with or without the 0x prefix and give full alpha: 0xFF8000 has 0x80, or
// 128, as its green, hence 128 / 255.
TEST(EpisodeTextTagsTest, ColourValuesAreEntriesInAnyCaseOrHexadecimal) {
    const std::vector<EpisodeTextEntryColor> entries{{"gold", Color(1, 0.8f, 0.2f, 1)}};
    const std::pair<const char*, Color> cases[] = {
        {"gold", Color(1, 0.8f, 0.2f, 1)},
        {"GOLD", Color(1, 0.8f, 0.2f, 1)},
        {"0xFF8000", Color(1, 128 / 255.0f, 0, 1)},
        {"3366cc", Color(0x33 / 255.0f, 0x66 / 255.0f, 0xcc / 255.0f, 1)},
    };
    for (const auto& [value, color] : cases) {
        EpisodeTextColorTag tag(entries);
        tag.AnalysisTag(value);
        // FontColor is empty when no colour was read, so this must stop the test before the next
        // line dereferences it.
        ASSERT_TRUE(tag.FontColor) << value;
        EXPECT_EQ(*tag.FontColor, color) << value;
    }
}

// A colour that is neither an entry nor hexadecimal keeps the text's own colour, with a warning.
TEST(EpisodeTextTagsTest, AnUnreadableColourKeepsTheDefaultWithAWarning) {
    ExpectWarning("neither a named colour nor hexadecimal");
    EpisodeTextColorTag tag({});
    tag.AnalysisTag("lavender");
    EXPECT_FALSE(tag.FontColor);
}

TEST(EpisodeTextTagsTest, ScaleValuesAreEntriesOrNumbersAndAnythingElseIsZero) {
    const std::vector<EpisodeTextEntryScale> entries{{"big", 2}};
    // The first pair names its type so that the braces after it can convert to the same one. "Big"
    // finds the entry "big" in spite of its capital, "1.5" is read as a number, and "huge" is
    // neither.
    for (const auto& [value, scale] : {std::pair{"Big", 2.0f}, {"1.5", 1.5f}, {"huge", 0.0f}}) {
        EpisodeTextScaleTag tag(entries);
        tag.AnalysisTag(value);
        EXPECT_EQ(tag.FontScale, scale) << value;
    }
}

// An EpisodeText on a label of a canvas in pixels, showing analysed texts.
struct EpisodeTextLayoutTest : testing::Test {
    // Takes the label's further components as JSON members without outer braces, since they are
    // spliced between the RectTransform and the EpisodeText. The ruby size of 10 and height offset
    // of 2 set here are what the ruby tests measure against.
    void Show(const std::string& members, const std::string& text) {
        const Handle<SceneObject> label = ShowWidget(R"("RectTransform": {"sizeDelta": [800, 300]}, )" + members +
                                                     R"(, "EpisodeText": {"defaultAdditionalParameter":
                                                          {"RubyFontSize": 10, "RubyHeightOffset": 2}})");
        episodeText = label->GetComponent<EpisodeText>();
        Display(text);
    }

    // Also serves to put a second text on the same label. The frame at the end is needed because
    // the layout and the mesh are read straight after this returns.
    void Display(const std::string& text) {
        analysis->AddTextInfo(text, true);
        episodeText->SetTextInfo(analysis->GetTextInfo(text));
        RunFrames(1);
    }

    // A view into the current mesh, so take it again after each frame that may rebuild the
    // vertices.
    std::span<const UIVertex> Vertices() const { return episodeText->Text()->GetMesh().Vertices(); }
    // The index is one of the sentence's characters, line breaks included, and so not always the
    // number of a quad.
    float HeightOf(int index) const {
        const auto& layout = episodeText->LastLayout();
        return layout.CharacterUppderRightPositions.at(index).y - layout.CharacterUnderLeftPositions.at(index).y;
    }

    Ptr<EpisodeTextAnalysis> analysis = Make<EpisodeTextAnalysis>();
    Handle<EpisodeText> episodeText;
};

// The font size becomes the base size times the largest scale, 20 * 2 = 40, and each character is
// scaled by its own scale over that largest one: 2 / 2 inside the tag, 1 / 2 outside. The line
// step follows the raised size, 40 * (1 + 0.5) = 60 downwards. The sentence is "HHHH\nH", so index
// 5 is the H after the break.
TEST_F(EpisodeTextLayoutTest, ASizeTagRaisesTheFontSizeAndScalesTheRestDown) {
    Show(R"("Text": {"fontSize": 20, "lineSpacing": 0.5})", "HH<size=2>HH</size>\nH");
    EXPECT_EQ(episodeText->Text()->FontSize(), 40);
    EXPECT_NEAR(HeightOf(2), 2 * HeightOf(0), 1) << "inside the tag at the full 40, outside at half";
    EXPECT_NEAR(HeightOf(5), HeightOf(0), 0.5f);
    const auto& lines = episodeText->LastLayout().LineInfos;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].OffsetY - lines[0].OffsetY, -40 * 1.5f);
    // A later line starts at the index of the line feed that opens it, here 4, and not at its
    // first visible character.
    EXPECT_EQ(lines[1].StartCharacterIndex, 4);
}

// A size tag that ends the sentence gets no exit call; the next layout starts from the default scale again.
TEST_F(EpisodeTextLayoutTest, EachLayoutStartsFromTheDefaultScale) {
    Show(R"("Text": {"fontSize": 20})", "H<size=2>H</size>");
    const float first = HeightOf(0);
    // Forces a second layout of the same text. Were the tag's scale of 2 carried over, the first H
    // would now come out twice as high.
    episodeText->SetVerticesAndLayoutDirty();
    RunFrames(1);
    EXPECT_EQ(HeightOf(0), first);
}

// The characters are a 0, b 1, carriage return 2, line feed 3, c 4, d 5 and line feed 6. The
// second line therefore starts at 3, and the empty third one both starts and ends at 6.
TEST_F(EpisodeTextLayoutTest, CrLfIsOneBreakAndATrailingBreakEndsWithAnEmptyLine) {
    Show(R"("Text": {"fontSize": 20})", "ab\r\ncd\n");
    const auto& layout = episodeText->LastLayout();
    ASSERT_EQ(layout.LineInfos.size(), 3u);
    EXPECT_EQ(layout.LineInfos[1].StartCharacterIndex, 3);
    EXPECT_EQ(layout.LineInfos[2].StartCharacterIndex, 6);
    EXPECT_EQ(layout.LineInfos[2].EndCharacterIndex, 6);
    EXPECT_EQ(Vertices().size(), 4u * EpisodeText::VERTEX_PAR_CHARACTER) << "line breaks have no quads";
    EXPECT_NEAR(layout.CharacterUnderLeftPositions[4].x, layout.CharacterUnderLeftPositions[0].x, 0.01f)
        << "a line starts where the one above it did";
}

TEST_F(EpisodeTextLayoutTest, SpacesAndTabsKeepTheirAdvanceButDrawNothing) {
    Show(R"("Text": {"fontSize": 20})", "a b\tc");
    const auto& layout = episodeText->LastLayout();
    // Unlike line breaks, the space and the tab do take up quads, so all five characters count
    // here. Their texture coordinates are all zero.
    ASSERT_EQ(Vertices().size(), 5u * EpisodeText::VERTEX_PAR_CHARACTER);
    for (const int blank : {1, 3}) {
        EXPECT_GT(layout.CharacterAdvance[blank], 0) << blank;
        for (int v = 0; v < EpisodeText::VERTEX_PAR_CHARACTER; ++v)
            EXPECT_EQ(Vertices()[blank * 6 + v].uv0, Vector2()) << blank;
    }
    // The counterpart of the loop above: a drawn letter has real coordinates, so zero does mark a
    // blank.
    EXPECT_NE(Vertices()[0].uv0, Vector2());
    // Advances run from pen to pen while these positions are the glyphs' edges, so the tolerance
    // of 2 takes up the different bearings of a and b.
    EXPECT_NEAR(layout.CharacterUnderLeftPositions[2].x - layout.CharacterUnderLeftPositions[0].x,
                layout.CharacterAdvance[0] + layout.CharacterAdvance[1], 2)
        << "the space moved the pen on";
}

TEST_F(EpisodeTextLayoutTest, ACentredAlignmentCentresEveryLine) {
    // The two lines differ in width, so centring the block as a whole would leave the shorter one
    // off the middle.
    Show(R"("Text": {"fontSize": 20, "alignment": "MiddleCenter"})", "wide line\nend");
    const auto& lines = episodeText->LastLayout().LineInfos;
    for (const UILineInfo& line : lines)
        EXPECT_NEAR((line.MinX + line.MaxX) / 2, 0, 0.01f) << "centred on the rectangle's middle";
    EXPECT_GT(lines[0].MaxY, 0);
    EXPECT_LT(lines[1].MinY, 0);
}

TEST_F(EpisodeTextLayoutTest, ColourTagsRecolourTheirSpanAndTheOuterOneWins) {
    // The text's alpha 0x80 is 128, which the green span must keep although its tag names no
    // alpha. The size tag inside the span checks that another kind of tag does not interrupt the
    // colour.
    Show(R"("Text": {"fontSize": 20, "color": "#ffffff80"})", "a<color=00ff00>b<size=1>c</size></color>d");
    const auto color = [&](int quad) { return Vertices()[quad * 6].color; };
    EXPECT_EQ(color(0), Color32(255, 255, 255, 128));
    EXPECT_EQ(color(1), Color32(0, 255, 0, 128)) << "the tag keeps each character's alpha";
    EXPECT_EQ(color(2), Color32(0, 255, 0, 128));
    EXPECT_EQ(color(3), Color32(255, 255, 255, 128));

    // Same-name nesting: the first closing tag ends the outer one, whose colour the literal inner tag takes.
    Display("<color=blue>a<color=red>b</color>c</color>d");
    // The sentence is now "a<color=red>bc</color>d". The literal tag fills indices 1 to 11, so
    // quad 12 is the b, the last character in blue, and quad 13 is the c, back in the text's own
    // colour.
    EXPECT_EQ(color(1), color(0));
    EXPECT_EQ(color(12), Color32(0x40, 0x73, 0xe6, 128));
    EXPECT_EQ(color(13), Color32(255, 255, 255, 128));
}

// Ruby is drawn in the glyph slots behind the sentence, which count no line breaks, centred over its base.
TEST_F(EpisodeTextLayoutTest, RubyStandsCentredAboveItsBaseAlsoOnALaterLine) {
    Show(R"("Text": {"fontSize": 20})", "ab\n<ruby=xwz>cd</ruby>");
    const auto& layout = episodeText->LastLayout();
    ASSERT_EQ(Vertices().size(), 7u * EpisodeText::VERTEX_PAR_CHARACTER);
    // The bounds start at opposite infinities so that the first vertex sets each of them; the loop
    // then widens them over quads 4 to 6, the letters of the reading behind a, b, c and d.
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    float bottom = left;
    for (int quad = 4; quad < 7; ++quad) {
        for (int v = 0; v < 6; ++v) {
            const Vector3 position = Vertices()[quad * 6 + v].position;
            left = std::min(left, position.x);
            right = std::max(right, position.x);
            bottom = std::min(bottom, position.y);
        }
    }
    // In the layout the base letters c and d are 3 and 4, because the break at 2 counts there,
    // though their quads are 2 and 3.
    const float baseLeft = layout.CharacterUnderLeftPositions[3].x;
    const float baseRight = layout.CharacterUppderRightPositions[4].x;
    const float baseTop =
        std::max(layout.CharacterUppderRightPositions[3].y, layout.CharacterUppderRightPositions[4].y);
    EXPECT_NEAR((left + right) / 2, (baseLeft + baseRight) / 2, 2);
    EXPECT_GE(bottom, baseTop + 2 - 0.5f) << "above the base run by the height offset";
    // Three letters at the base's own size would be roughly one and a half times as wide as its
    // two; at 10 against 20 they take about half of that.
    EXPECT_LT(right - left, (baseRight - baseLeft) * 1.5f) << "at the smaller ruby size";
}

// With binary alpha, each ruby character shows once enough of its base is fully opaque.
TEST_F(EpisodeTextLayoutTest, RubyShowsInStepWithItsBase) {
    Show(R"("Text": {"fontSize": 20})", "<ruby=xyz>ab</ruby>");
    int opaque = 0;
    // Stands in for a reveal: it clears the alpha of every character from index opaque on. The
    // count is captured by reference, so each round below changes what is hidden without
    // subscribing again.
    const auto hideUnrevealed = [&](IEpisodeTextHelper* helper, const Ptr<const LayoutUtilityParameter>&) {
        // Must be a reference, or the cleared alpha would stay in a copy of the quad.
        auto& quad = helper->GetCharacterQuadVerts();
        if (helper->GetCharacterCount() >= opaque)
            for (UIVertex& corner : quad)
                corner.color.a = 0;
    };
    const Subscription subscription = episodeText->OnRepaintEvent.Subscribe(episodeText, hideUnrevealed);
    // Pairs of opaque base letters and expected ruby letters. With one of the two base letters
    // opaque, half of the three ruby letters, 1.5, rounds up to 2.
    for (const auto& [revealed, shown] : {std::pair{0, 0}, {1, 2}, {2, 3}}) {
        opaque = revealed;
        episodeText->SetVerticesAndLayoutDirty();
        RunFrames(1);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Vertices()[(2 + k) * 6].color.a, k < shown ? 255 : 0) << revealed << " revealed, ruby " << k;
    }
}

// The reveal and the controller of a talk screen's slots: a sentence whose player is a slot of its own, and a name.
struct EpisodeTextRevealTest : testing::Test {
    // The name is entered as a bare text and the sentence through its animation player, so the
    // fixture covers a slot with a player and one without. Only the sentence has the
    // half-transparent colour, whose alpha of 128 the reveal has to arrive at.
    EpisodeTextRevealTest() {
        const Handle<SceneObject> slots = ShowWidget(R"("RectTransform": {"sizeDelta": [800, 300]},
            "EpisodeTextController": {
                "entryTexts": [{"Key": "LeftCharacterName", "Value": "#./Name"}],
                "entryTextAnimPlayers": [{"Key": "NormalSentence", "Value": "#./Sentence"}]},
            "/Sentence": {"RectTransform": {"anchor": "Fill"}, "Text": {"fontSize": 20, "color": "#ffffff80"},
                          "EpisodeText": {}, "EpisodeTextAnimationPlayer": {}},
            "/Name": {"RectTransform": {"anchor": "Fill"}, "Text": {"fontSize": 20}, "EpisodeText": {}})");
        controller = slots->GetComponent<EpisodeTextController>();
        player = slots->GetTransform()->Find("Sentence")->GetSceneObject()->GetComponent<EpisodeTextAnimationPlayer>();
        sentence = player->GetText();
        name = slots->GetTransform()->Find("Name")->GetSceneObject()->GetComponent<EpisodeText>();
    }

    // The slot changes first because the name is current at the start and the text would otherwise
    // go there. Nothing is played yet, so the sentence stands fully shown until a test calls
    // PlayText.
    void Show(const std::string& text) {
        controller->ChangeEpisodeText("normalsentence");
        controller->SetTextValue(text);
        controller->SelectDisplayText(text);
        RunFrames(1);
    }

    std::span<const UIVertex> Vertices() const { return sentence->Text()->GetMesh().Vertices(); }
    // Reads the first of the quad's six vertices as standing for the whole character.
    uint8_t AlphaOf(int quad) const { return Vertices()[quad * 6].color.a; }

    Handle<EpisodeTextController> controller;
    Handle<EpisodeTextAnimationPlayer> player;
    Handle<EpisodeText> sentence;
    Handle<EpisodeText> name;
};

TEST_F(EpisodeTextRevealTest, TheFirstEntryIsCurrentAndKeysMatchInAnyCase) {
    EXPECT_EQ(controller->CurrentText(), name);
    controller->ChangeEpisodeText("NORMALSENTENCE");
    EXPECT_EQ(controller->CurrentText(), sentence);
    EXPECT_EQ(controller->CurrentAnimationPlayer(), player);
    // No slot has this key. The call must leave the current text alone and not clear it.
    controller->ChangeEpisodeText("Narration");
    EXPECT_EQ(controller->CurrentText(), sentence) << "an unknown key keeps the slot";
    controller->ChangeEpisodeText("leftcharactername");
    EXPECT_TRUE(controller->CurrentAnimationPlayer()) << "a text without a player gets one";
    EXPECT_EQ(controller->CurrentAnimationPlayer()->GetText(), name);
}

// The time grows with the sentence: 40 characters take 2 seconds, or 0.05 each, and fast forward
// halves that. The other reveal tests take their times from the same rate.
TEST_F(EpisodeTextRevealTest, ARevealTakesItsSpeedTimesTheSentenceAndHalfFastForward) {
    Show(std::string(40, 'x'));
    for (const auto& [fastForward, seconds] : {std::pair{false, 2.0f}, {true, 1.0f}}) {
        player->SetFastForward(fastForward);
        int completions = 0;
        controller->PlayText([&] { ++completions; });
        // Stops 0.05 seconds short of the end, and the next run goes as far past it, so the
        // completion is pinned to a window of 0.1 seconds.
        RunSeconds(seconds - 0.05f);
        EXPECT_EQ(completions, 0) << seconds;
        EXPECT_TRUE(player->IsPlaying());
        RunSeconds(0.1f);
        EXPECT_EQ(completions, 1) << seconds;
        EXPECT_EQ(player->Progress, 1);
    }
}

// Characters fade in as the front passes them: none at the start, all at the end, each to its own alpha.
TEST_F(EpisodeTextRevealTest, CharactersFadeInToTheTextsOwnAlpha) {
    // Four characters take 0.2 seconds: the first check after the start falls at about half the
    // reveal, the last one past its end.
    Show("abcd");
    controller->PlayText({});
    RunFrames(1);
    EXPECT_EQ(AlphaOf(3), 0);
    RunSeconds(0.1f);
    EXPECT_GT(AlphaOf(0), 0);
    EXPECT_EQ(AlphaOf(3), 0) << "the last character completes only at the end";
    RunSeconds(0.2f);
    for (int quad = 0; quad < 4; ++quad)
        EXPECT_EQ(AlphaOf(quad), 128) << quad;
}

TEST_F(EpisodeTextRevealTest, ASecondPlayRestartsTheRunningRevealWhichKeepsItsOwnCallback) {
    Show(std::string(20, 'x'));
    int first = 0;
    int second = 0;
    controller->PlayText([&] { ++first; });
    RunSeconds(0.5f);
    controller->PlayText([&] { ++second; });
    EXPECT_EQ(player->Progress, 0);
    RunSeconds(0.95f);
    EXPECT_EQ(first, 0) << "it animates from the start again over the whole time";
    RunSeconds(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(EpisodeTextRevealTest, ImmediateEndShowsAllWithoutCallingBackAndPauseHolds) {
    // Six characters take 0.3 seconds. The reveal runs for 0.1, is held for longer than the rest
    // would need, and goes on for 0.05, so the forced end comes at about half way.
    Show("abcdef");
    player->ImmediateEnd();
    EXPECT_EQ(player->Progress, 1) << "idle, nothing happens";
    int completions = 0;
    controller->PlayText([&] { ++completions; });
    RunSeconds(0.1f);
    player->Pause();
    const float held = player->Progress;
    RunSeconds(0.5f);
    EXPECT_EQ(player->Progress, held);
    player->Resume();
    RunSeconds(0.05f);
    EXPECT_GT(player->Progress, held);
    controller->ForcedTermination();
    RunFrames(1);
    EXPECT_EQ(player->Progress, 1);
    EXPECT_EQ(AlphaOf(5), 128);
    // Runs well past the time at which the reveal would have ended by itself, to show that the
    // callback is not merely late.
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(EpisodeTextRevealTest, FontColourAndAlphaChangeAndResetApart) {
    Show("ab");
    controller->SetFontColor(Color(1, 0, 0, 1));
    // The alpha is kept apart from the colour: 0.2 * 255 = 51 replaces both the red's full alpha
    // and the text's own 128. It outlasts the reset of the colour and goes only with its own
    // reset.
    controller->SetFontAlpha(0.2f);
    RunFrames(1);
    EXPECT_EQ(Vertices()[0].color, Color32(255, 0, 0, 51));
    controller->ResetFontColor();
    RunFrames(1);
    EXPECT_EQ(Vertices()[0].color, Color32(255, 255, 255, 51));
    controller->ResetFontAlpha();
    RunFrames(1);
    EXPECT_EQ(Vertices()[0].color, Color32(255, 255, 255, 128));
    controller->ResetAllText();
    RunFrames(1);
    EXPECT_TRUE(Vertices().empty());
}

// Colour, size, a line break and ruby, in English and in Japanese, drawn.
TEST(EpisodeTextDrawnTest, ColourSizeLineBreakAndRubyInBothLanguages) {
    // Comes before the page so that the page is laid out and drawn on this screen. Each label is
    // 150 high against a screen of 400, so each language keeps to its own half.
    OffScreen screen(900, 400);
    const Handle<SceneObject> page = ShowPage(R"("Image": {"color": "#1b2130"},
        "/En": {"RectTransform": {"anchor": "TopEdge", "at": [0, -30], "size": [0, 150], "margin": {"left": 40, "right": 40}},
                "Text": {"fontSize": 30, "lineSpacing": 0.4}, "EpisodeText": {}},
        "/Ja": {"RectTransform": {"anchor": "BottomEdge", "at": [0, 30], "size": [0, 150], "margin": {"left": 40, "right": 40}},
                "Text": {"fontSize": 30, "lineSpacing": 0.4}, "EpisodeText": {}})");
    EpisodeTextAnalysis analysis;
    const std::pair<const char*, const char*> texts[] = {
        {"En", "The <color=gold>ferry</color> leaves at <size=big>dawn</size>.\nAsk the <ruby=keeper>warden</ruby> "
               "at the <color=ff6040>red</color> gate."},
        {"Ja",
         "<color=gold>渡し舟</color>は<size=big>夜明け</size>に出る。\n<color=blue><ruby=もんばん>門番</ruby></color>に"
         "<ruby=たず>尋</ruby>ねよ。"},
    };
    for (const auto& [slot, text] : texts) {
        const auto episodeText = page->GetTransform()->Find(slot)->GetSceneObject()->GetComponent<EpisodeText>();
        analysis.AddTextInfo(std::string(text), true);
        episodeText->SetTextInfo(analysis.GetTextInfo(std::string(text)));
    }
    RunFrames(1);
    const Bitmap shot = screen.Screenshot("episode-text");
    // The gold spans show in both halves, the texts' own white beside them.
    const auto isGold = [](Color32 pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.g < 220 && pixel.b < 110; };
    for (const auto& [top, bottom] : {std::pair{0, shot.height / 2}, {shot.height / 2, shot.height}}) {
        int gold = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shot.width; ++x)
                gold += isGold(shot.At(x, y)) ? 1 : 0;
        // A low bar, because blended pixels at the glyphs' edges may fall outside the gold range.
        EXPECT_GT(gold, 50) << "rows " << top << " to " << bottom;
    }
}

} // namespace
} // namespace Velk
