#pragma once

#include "episode/text/EpisodeTextTags.h"

namespace Velk {

/// One analysed text: its sentence without markup, and its tags over the sentence's characters.
class EpisodeTextInfo final : public Object {
public:
    explicit EpisodeTextInfo(std::string value);

    void AddTag(const Ptr<EpisodeTextColorTag>& tag) { m_Tags.push_back(tag); }
    /// Raises MaxScale to the tag's scale.
    void AddTag(const Ptr<EpisodeTextScaleTag>& tag);
    void AddTag(const Ptr<EpisodeTextRubyTag>& tag, const std::string& ruby);
    void RegisterTagEvent(EpisodeText& text);
    void UnregisterTagEvent();

    const std::string& Value() const { return m_Value; }
    /// The text without markup; the raw text when it was not analysed.
    const std::string& Sentence() const { return m_Sentence; }
    void SetSentence(std::string sentence);
    /// In characters.
    int32_t SentenceLength() const { return m_SentenceLength; }
    /// The ruby strings of every ruby tag, in the tags' order.
    const std::string& Ruby() const { return m_RubyString; }
    /// In the order in which they close: an inner tag before the one around it.
    const std::vector<Ptr<EpisodeTextTagBase>>& Tags() const { return m_Tags; }

    /// The largest scale of any size tag, never below 1.
    float MaxScale = 1.0f;

private:
    std::vector<Ptr<EpisodeTextTagBase>> m_Tags;
    std::string m_Value;
    std::string m_Sentence;
    int32_t m_SentenceLength = 0;
    std::string m_RubyString;
    int32_t m_RubyLength = 0;
};

/// Turns raw texts into analysed ones and keeps each for as long as it lives. The markup is
/// "<name=value>text</name>", with the names "color", "size" and "ruby"; a tag of any other name is dropped with
/// the text it encloses.
class EpisodeTextAnalysis final : public Object {
public:
    static constexpr const char* ANCHOR = "<(?<tagName>.*?)=(?<value>.*?)>(?<text>.*?)</(\\k<tagName>.*?)>";
    static constexpr const char* TAG_SETTING = "Episode/EpisodeTagSetting";

    EpisodeTextAnalysis();

    /// The first analysis of a text stays.
    void AddTextInfo(const std::optional<std::string>& text, bool isAnalysis);
    Ptr<EpisodeTextInfo> GetTextInfo(const std::optional<std::string>& text) const;
    Ptr<EpisodeTextInfo> CreateTextInfo(const std::string& text, bool isAnalysis) const;
    /// The text without markup; moves `currentIndex` on by its length in characters.
    std::string AnalysisText(const std::string& text, EpisodeTextInfo& textInfo, int32_t& currentIndex) const;

private:
    /// Reads the tag's value and the text it encloses, and sets its span.
    std::string AnalysisScope(EpisodeTextTagBase& tag, const std::string& value, const std::string& enclosed,
                              EpisodeTextInfo& textInfo, int32_t& currentIndex) const;

    Ptr<EpisodeTextTagSetting> m_TagSetting;
    std::unordered_map<std::string, Ptr<EpisodeTextInfo>> m_EpisodeTextInfos;
};

} // namespace Velk
