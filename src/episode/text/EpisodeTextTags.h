#pragma once

#include "engine/scene/Asset.h"
#include "episode/text/EpisodeTextHelper.h"

namespace Velk {

struct EpisodeTextEntryColor {
    std::string Key;
    Velk::Color Color;
};

struct EpisodeTextEntryScale {
    std::string Key;
    float Scale = 1;
};

/// The named colours and scales that tag values may use, as in "<color=gold>".
class EpisodeTextTagSetting final : public Asset {
public:
    std::vector<EpisodeTextEntryColor> ColorEntries;
    std::vector<EpisodeTextEntryScale> ScaleEntries;
};

/// A span of a text's sentence that a tag changes, from ValidCharacterIndex up to InvalidCharacterIndex. While an
/// EpisodeText rebuilds its mesh, it hears each character of the walk that its Type names, and is told when the walk
/// enters its span, stays in it and leaves it.
class EpisodeTextTagBase : public Object {
public:
    VELK_MEMBER_ENUM(EventType, Repaint = 0, BeforeLayout = 1, Ruby = 2);

    virtual EventType Type() const = 0;
    /// Reads the tag's value, the text after "=".
    virtual void AnalysisTag(const std::string& value) = 0;
    virtual void OnEnterTagScope(IEpisodeTextHelper& /*helper*/) {}
    virtual void OnExitTagScope(IEpisodeTextHelper& /*helper*/) {}
    virtual void OnStayTagScope(IEpisodeTextHelper& /*helper*/) {}

    void RegisterEvent(EpisodeText& text);
    void UnregisterEvent();
    void OnCheckTagScope(IEpisodeTextHelper& helper);
    void OnCheckTagScope(IEpisodeTextHelper& helper, const Ptr<const LayoutUtilityParameter>& layoutUtilityParam);
    bool IsScopeOfTag(int32_t index) const { return ValidCharacterIndex <= index && index < InvalidCharacterIndex; }
    const Ptr<const LayoutUtilityParameter>& GetLayoutUtilityParameter() const { return m_LayoutUtilityParam; }

    int32_t ValidCharacterIndex = 0;
    int32_t InvalidCharacterIndex = 0;
    /// The largest scale of the text that holds the tag.
    float CurrentMaxFontScale = 1;

protected:
    Ptr<const LayoutUtilityParameter> m_LayoutUtilityParam;

private:
    Subscription m_Subscription;
};

/// "<color=red>": the span in a named colour, or in one written in hexadecimal ("0xFFCC00", "ffcc00"). A value
/// that is neither leaves the span in the text's own colour.
class EpisodeTextColorTag final : public EpisodeTextTagBase {
public:
    static constexpr const char* COLOR_TAG = "color";
    static constexpr uint32_t EXTRACT_RED_VALUE = 0xFF0000;
    static constexpr uint32_t EXTRACT_GREEN_VALUE = 0xFF00;
    static constexpr uint32_t EXTRACT_BLUE_VALUE = 0xFF;

    explicit EpisodeTextColorTag(std::span<const EpisodeTextEntryColor> entries);

    EventType Type() const override { return EventType::Repaint; }
    void AnalysisTag(const std::string& value) override;
    void OnStayTagScope(IEpisodeTextHelper& helper) override;

    std::optional<Color> FontColor;

private:
    bool SetColorCord(const std::string& value);

    std::vector<EpisodeTextEntryColor> m_Entries;
};

/// "<size=big>" or "<size=1.5>": the span at that scale of the text's font size. A value that is neither an entry
/// nor a number collapses the span to points.
class EpisodeTextScaleTag final : public EpisodeTextTagBase {
public:
    static constexpr const char* SCALE_TAG = "size";
    static constexpr float DEFAULT_SCALE = 1.0f;

    explicit EpisodeTextScaleTag(std::span<const EpisodeTextEntryScale> entries);

    EventType Type() const override { return EventType::BeforeLayout; }
    void AnalysisTag(const std::string& value) override;
    void OnEnterTagScope(IEpisodeTextHelper& helper) override;
    void OnExitTagScope(IEpisodeTextHelper& helper) override;

    float FontScale = DEFAULT_SCALE;

private:
    float ConvertToScaleValue(const std::string& value) const;

    std::vector<EpisodeTextEntryScale> m_Entries;
};

/// "<ruby=reading>": a small reading set above the span, centred on it, which shows in step with the span's reveal.
class EpisodeTextRubyTag final : public EpisodeTextTagBase {
public:
    static constexpr const char* RUBY_TAG = "ruby";
    VELK_MEMBER_ENUM(Quad, Point1 = 0, Point2 = 1, Point3 = 2, Point4 = 3);

    EventType Type() const override { return EventType::Ruby; }
    void AnalysisTag(const std::string& value) override;
    void OnEnterTagScope(IEpisodeTextHelper& helper) override;
    void OnExitTagScope(IEpisodeTextHelper& helper) override { DrawRuby(helper); }
    void OnStayTagScope(IEpisodeTextHelper& helper) override { DrawRuby(helper); }

    std::string RubyString;
    bool EnabledBinaryAlpha = true;
    /// Where its ruby starts among the text's ruby strings, in characters.
    int32_t MyRubyIndexInAllRubyString = 0;

private:
    void DrawRuby(IEpisodeTextHelper& helper) const;

    std::u32string m_RubyCharacters;
    float m_MixX = std::numeric_limits<float>::infinity();
    float m_MaxY = -std::numeric_limits<float>::infinity();
    float m_RubyDisplaySpaceWidth = 0;
    float m_RubyWidth = 0;
    float m_RubyScale = 1;
    /// How many base characters are fully opaque.
    float m_Progress = 0;
    EpisodeTextParameter m_AdditionalParameter;
};

} // namespace Velk
