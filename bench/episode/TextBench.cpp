/*
 * Times the layout of one 120-character sentence twice, once through markup and once bare, and
 * reports the ratio. Sentence builds both texts from the same words and leaves the markup to the
 * function it is given, so they show the same characters. The analysis turns each text into an
 * info, a check confirms that the two infos differ only in their tags, and one label then lays out
 * each in turn.
 */
#include "engine/ui/graphics/Text.h"
#include "episode/text/EpisodeText.h"
#include "episode/text/EpisodeTextInfo.h"
#include "support/Figure.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

constexpr int CHARACTERS = 120;
constexpr int TAGS = 12;

const std::vector<std::string> WORDS{"The",    "ferry",  "leaves", "at",   "dawn;", "ask",  "the",  "warden",
                                     "at",     "the",    "red",    "gate", "for",   "the",  "long", "road",
                                     "north,", "past",   "the",    "mill", "and",   "over", "the",  "old",
                                     "stone",  "bridge", "to",     "the",  "hills."};

/// The sample sentence cut to its length, each word wrapped by `wrap` with its index.
std::string Sentence(const std::function<std::string(const std::string&, int)>& wrap) {
    // Only the bare words and spaces count towards the length; what `wrap` adds does not. The word
    // list repeats if it runs out. With 120 characters, "stone " brings the length to 119, so
    // "bridge" is cut to "b" and gets no space after it.
    std::string text;
    int length = 0;
    for (int i = 0; length < CHARACTERS; ++i) {
        std::string word = WORDS[static_cast<std::size_t>(i) % WORDS.size()];
        word =
            word.substr(0, static_cast<std::size_t>(std::min<int>(static_cast<int>(word.size()), CHARACTERS - length)));
        length += static_cast<int>(word.size());
        std::string spaced = length < CHARACTERS ? " " : "";
        length += static_cast<int>(spaced.size());
        text += wrap(word, i) + spaced;
    }
    return text;
}

// Words 0 to 11 alternate between color and size, word 12 ("for") gets the ruby, and later words
// stay bare. That makes 13 tags, the TAGS + 1 that the benchmark checks.
std::string Tagged(const std::string& word, int index) {
    if (index == TAGS)
        return "<ruby=keeper>" + word + "</ruby>";
    if (index > TAGS)
        return word;
    return index % 2 == 0 ? "<color=gold>" + word + "</color>" : "<size=big>" + word + "</size>";
}

// Laying out a sentence through its tags and ruby against laying out the same sentence bare.
VELK_BENCHMARK(EpisodeTextLayout) {
    const Handle<SceneObject> label = Testing::ShowWidget(
        R"("RectTransform": {"sizeDelta": [1600, 200]}, "Text": {"fontSize": 24}, "EpisodeText": {})");
    const Handle<EpisodeText> episodeText = label->GetComponent<EpisodeText>();
    const Handle<Engine::Text> text = episodeText->Text();
    EpisodeTextAnalysis analysis;
    const std::string plain = Sentence([](const std::string& word, int) { return word; });
    const std::string tagged = Sentence(Tagged);
    analysis.AddTextInfo(plain, true);
    analysis.AddTextInfo(tagged, true);
    const Ptr<EpisodeTextInfo> plainInfo = analysis.GetTextInfo(plain);
    const Ptr<EpisodeTextInfo> taggedInfo = analysis.GetTextInfo(tagged);
    if (plainInfo->Sentence() != taggedInfo->Sentence() || plainInfo->SentenceLength() != CHARACTERS ||
        taggedInfo->Tags().size() != TAGS + 1)
        throw std::logic_error("The two texts differ in more than their markup");

    const auto layOut = [&](const Ptr<EpisodeTextInfo>& info) {
        // The info is captured by value because the returned closure outlives the call's
        // parameter; the label and text are locals of the benchmark and can be captured by
        // reference.
        return [&, info] {
            episodeText->SetTextInfo(info);
            text->RebuildMeshIfOutdated();
            Bench::DoNotOptimize(text->GetMesh().VertexCount());
        };
    };
    const auto [withTags, bare] = Bench::TimeAlternately(layOut(taggedInfo), layOut(plainInfo));
    // Under callgrind, each side's instructions alone.
    Bench::Profiled("tagged layout", layOut(taggedInfo));
    Bench::Profiled("bare layout", layOut(plainInfo));
    Bench::ReportRatio("lay out 120 characters with 12 tags and a ruby against the same text bare", withTags, bare,
                       2.5);
}

} // namespace
} // namespace Velk
