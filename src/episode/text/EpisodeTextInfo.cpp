/*
 * Turns a tagged text into a plain sentence, the tags with the character ranges they cover, and
 * one string of all ruby, and keeps the result under the source text so that a repeated text is
 * not analysed again. AnalysisText and AnalysisScope call each other for nested tags and share one
 * running character index. RegisterTagEvent later ties the tags to the text that shows them, until
 * UnregisterTagEvent.
 */
#include "episode/text/EpisodeTextInfo.h"

#include "engine/content/Resources.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Unicode.h"
#include "episode/text/EpisodeText.h"

namespace Velk {

namespace {

constexpr std::size_t INFO_CAPACITY = 64;

const Regex& TagPattern() {
    // The flag s lets a dot match a line break as well.
    static const Regex pattern(std::string("(?is)") + EpisodeTextAnalysis::ANCHOR);
    return pattern;
}

} // namespace

EpisodeTextInfo::EpisodeTextInfo(std::string value) : m_Value(std::move(value)) {
    SetSentence(m_Value);
}

void EpisodeTextInfo::SetSentence(std::string sentence) {
    m_Sentence = std::move(sentence);
    // Characters, not bytes: the tag ranges are counted in the same unit.
    m_SentenceLength = Unicode::CharacterCount(m_Sentence);
}

void EpisodeTextInfo::AddTag(const Ptr<EpisodeTextScaleTag>& tag) {
    MaxScale = std::max(MaxScale, tag->FontScale);
    m_Tags.push_back(tag);
}

void EpisodeTextInfo::AddTag(const Ptr<EpisodeTextRubyTag>& tag, const std::string& ruby) {
    // Set before the length grows: after a ruby of 3 characters, the next tag starts 3 further on.
    tag->MyRubyIndexInAllRubyString = m_RubyLength;
    m_RubyString += ruby;
    m_RubyLength += Unicode::CharacterCount(ruby);
    m_Tags.push_back(tag);
}

void EpisodeTextInfo::RegisterTagEvent(EpisodeText& text) {
    for (const Ptr<EpisodeTextTagBase>& tag : m_Tags) {
        // Given here and not in AddTag, because a tag added later can still raise MaxScale.
        tag->CurrentMaxFontScale = MaxScale;
        tag->RegisterEvent(text);
    }
}

void EpisodeTextInfo::UnregisterTagEvent() {
    for (const Ptr<EpisodeTextTagBase>& tag : m_Tags) {
        tag->UnregisterEvent();
    }
}

EpisodeTextAnalysis::EpisodeTextAnalysis() : m_TagSetting(Resources::Load<EpisodeTextTagSetting>(TAG_SETTING)) {
    // Without the resource a default setting stands in, so that AnalysisText can read its entries.
    if (!m_TagSetting)
        m_TagSetting = Make<EpisodeTextTagSetting>();
    m_EpisodeTextInfos.reserve(INFO_CAPACITY);
}

void EpisodeTextAnalysis::AddTextInfo(const std::optional<std::string>& text, bool isAnalysis) {
    const std::string& value = text ? *text : std::string();
    if (m_EpisodeTextInfos.contains(value))
        return;
    m_EpisodeTextInfos.emplace(value, CreateTextInfo(value, isAnalysis));
}

Ptr<EpisodeTextInfo> EpisodeTextAnalysis::GetTextInfo(const std::optional<std::string>& text) const {
    if (!text)
        return nullptr;
    const auto found = m_EpisodeTextInfos.find(*text);
    return found == m_EpisodeTextInfos.end() ? nullptr : found->second;
}

Ptr<EpisodeTextInfo> EpisodeTextAnalysis::CreateTextInfo(const std::string& text, bool isAnalysis) const {
    auto info = Make<EpisodeTextInfo>(text);
    if (isAnalysis) {
        int32_t index = 0;
        info->SetSentence(AnalysisText(text, *info, index));
    }
    return info;
}

std::string EpisodeTextAnalysis::AnalysisScope(EpisodeTextTagBase& tag, const std::string& value,
                                               const std::string& enclosed, EpisodeTextInfo& textInfo,
                                               int32_t& currentIndex) const {
    // The range is half-open. For two plain characters and then a tag around three, it starts at 2
    // and, once the enclosed text has moved the index, ends at 5, the first character outside the
    // tag.
    tag.ValidCharacterIndex = currentIndex;
    tag.AnalysisTag(value);
    std::string inner = AnalysisText(enclosed, textInfo, currentIndex);
    tag.InvalidCharacterIndex = currentIndex;
    return inner;
}

std::string EpisodeTextAnalysis::AnalysisText(const std::string& text, EpisodeTextInfo& textInfo,
                                              int32_t& currentIndex) const {
    const Regex& pattern = TagPattern();
    static const std::size_t NAME = pattern.GroupIndex("tagName");
    static const std::size_t VALUE = pattern.GroupIndex("value");
    static const std::size_t TEXT = pattern.GroupIndex("text");
    std::string result;
    std::string_view rest = text;
    while (const std::optional<RegexMatch> match = pattern.Match(rest)) {
        const std::string_view before = rest.substr(0, match->start);
        result += before;
        currentIndex += Unicode::CharacterCount(before);
        const std::string& name = match->groups.at(NAME);
        const std::string& value = match->groups.at(VALUE);
        const std::string& enclosed = match->groups.at(TEXT);
        if (name == EpisodeTextColorTag::COLOR_TAG) {
            const auto tag = Make<EpisodeTextColorTag>(m_TagSetting->ColorEntries);
            result += AnalysisScope(*tag, value, enclosed, textInfo, currentIndex);
            // AddTag follows the analysis of the enclosed text, so an inner tag stands before the
            // one around it in m_Tags and registers first.
            textInfo.AddTag(tag);
        } else if (name == EpisodeTextRubyTag::RUBY_TAG) {
            const auto tag = Make<EpisodeTextRubyTag>();
            result += AnalysisScope(*tag, value, enclosed, textInfo, currentIndex);
            // RubyString is read only after AnalysisScope has handed the value to the tag.
            textInfo.AddTag(tag, tag->RubyString);
        } else if (name == EpisodeTextScaleTag::SCALE_TAG) {
            const auto tag = Make<EpisodeTextScaleTag>(m_TagSetting->ScaleEntries);
            result += AnalysisScope(*tag, value, enclosed, textInfo, currentIndex);
            textInfo.AddTag(tag);
        }
        rest.remove_prefix(match->end);
    }
    // The plain text behind the last tag; a text without tags goes through here whole.
    result += rest;
    currentIndex += Unicode::CharacterCount(rest);
    return result;
}

} // namespace Velk
