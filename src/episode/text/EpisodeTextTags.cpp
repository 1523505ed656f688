/*
 * Applies text tags to a text's mesh while the text is rebuilt. A tag is first given its value
 * through AnalysisTag, then RegisterEvent subscribes it to the one event that its Type names. On
 * each character of that walk, OnCheckTagScope compares the helper's character count with the
 * tag's span and calls the enter, exit and stay hooks. The scale tag changes the helper's
 * parameters, the colour tag recolours the current character's corners, and the ruby tag measures
 * its base characters on entering and then writes its own quads further along the same vertex
 * stream.
 */
#include "episode/text/EpisodeTextTags.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/strings/Unicode.h"
#include "episode/text/EpisodeText.h"

namespace Velk {

VELK_REGISTER(EpisodeTextEntryColor) {
    VELK_FIELDS(Key, Color);
}
VELK_REGISTER(EpisodeTextEntryScale) {
    VELK_FIELDS(Key, Scale);
}
VELK_REGISTER(EpisodeTextTagSetting) {
    VELK_FIELDS(ColorEntries, ScaleEntries);
}

namespace {

// The first entry whose key matches, ignoring case, or null. The pointer leads into the given
// entries, so it holds only while they are neither moved nor changed.
template <class Entry>
const Entry* FindEntry(std::span<const Entry> entries, std::string_view key) {
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return Strings::EqualsIgnoreCase(entry.Key, key); });
    return found == entries.end() ? nullptr : &*found;
}

// Only the plain space and the tab count as blank; other Unicode spaces keep their uvs.
bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t';
}

void ClearUvs(std::span<UIVertex> vertices) {
    for (UIVertex& vertex : vertices) {
        vertex.uv0 = {};
        vertex.uv1 = {};
    }
}

} // namespace

// Adds up the advances of the first `count` characters. A negative count gives 0 and one past the
// end gives the whole sum: with advances 10, 12 and 8, a count of 2 gives 22.
float LayoutUtilityParameter::GetCenterVertPos(int32_t count) const {
    float sum = 0;
    const auto end = std::min(static_cast<std::size_t>(std::max(count, 0)), CharacterAdvance.size());
    for (std::size_t i = 0; i < end; ++i) {
        sum += CharacterAdvance[i];
    }
    return sum;
}

void EpisodeTextTagBase::RegisterEvent(EpisodeText& text) {
    switch (Type()) {
    case EventType::Repaint:
        m_Subscription = text.OnRepaintEvent.Subscribe(
            this, [this](IEpisodeTextHelper* helper, const Ptr<const LayoutUtilityParameter>& layout) {
                OnCheckTagScope(*helper, layout);
            });
        break;
    case EventType::BeforeLayout:
        m_Subscription =
            text.OnBeforeLayout.Subscribe(this, [this](IEpisodeTextHelper* helper) { OnCheckTagScope(*helper); });
        break;
    case EventType::Ruby:
        m_Subscription = text.RenderRubyCommand.Subscribe(
            this, [this](IEpisodeTextHelper* helper, const Ptr<const LayoutUtilityParameter>& layout) {
                OnCheckTagScope(*helper, layout);
            });
        break;
    }
}

void EpisodeTextTagBase::UnregisterEvent() {
    m_Subscription.Dispose();
}

// For a span from 2 up to 5, index 2 enters and stays, 3 and 4 stay, and 5 only exits. The exit
// needs a call with exactly the end index, so a span that reaches the end of the sentence exits
// only if the walk also reports the sentence's length. An empty span enters and exits on the same
// call and never stays.
void EpisodeTextTagBase::OnCheckTagScope(IEpisodeTextHelper& helper) {
    const int32_t index = helper.GetCharacterCount();
    if (index == ValidCharacterIndex)
        OnEnterTagScope(helper);
    if (index == InvalidCharacterIndex)
        OnExitTagScope(helper);
    if (IsScopeOfTag(index))
        OnStayTagScope(helper);
}

void EpisodeTextTagBase::OnCheckTagScope(IEpisodeTextHelper& helper,
                                         const Ptr<const LayoutUtilityParameter>& layoutUtilityParam) {
    // Every character of a layout brings the same parameters: only a new layout's are taken, sparing the count.
    if (m_LayoutUtilityParam != layoutUtilityParam)
        m_LayoutUtilityParam = layoutUtilityParam;
    // The layout has to be stored before this call, because the ruby tag's hooks dereference it.
    OnCheckTagScope(helper);
}

EpisodeTextColorTag::EpisodeTextColorTag(std::span<const EpisodeTextEntryColor> entries)
    : m_Entries(entries.begin(), entries.end()) {}

void EpisodeTextColorTag::AnalysisTag(const std::string& value) {
    // A named entry wins over a hexadecimal reading of the same value. If both fail, FontColor
    // stays unset and OnStayTagScope leaves the corners alone.
    if (const EpisodeTextEntryColor* entry = FindEntry<EpisodeTextEntryColor>(m_Entries, value)) {
        FontColor = entry->Color;
    } else if (!SetColorCord(value)) {
        VelkLog::UI().Warning("The episode text's colour \"" + value +
                              "\" is neither a named colour nor hexadecimal; its span keeps the text's colour");
    }
}

bool EpisodeTextColorTag::SetColorCord(const std::string& value) {
    std::string_view digits = value;
    if (digits.starts_with("0x") || digits.starts_with("0X"))
        digits.remove_prefix(2);
    // A value that is empty, or only the prefix, is refused here and counts as no colour.
    const std::optional<uint64_t> code = digits.empty() ? std::nullopt : Strings::ParseHex(digits);
    if (!code)
        return false;
    // "FFCC00" gives red 255 / 255 = 1, green 204 / 255 = 0.8 and blue 0. Digits above the lowest
    // six are masked away, and a short code is not widened: "FFF" reads as red 0, green 15, blue
    // 255.
    const auto channel = [&](uint32_t mask, int shift) { return static_cast<float>((*code & mask) >> shift) / 255.0f; };
    FontColor =
        Velk::Color(channel(EXTRACT_RED_VALUE, 16), channel(EXTRACT_GREEN_VALUE, 8), channel(EXTRACT_BLUE_VALUE, 0), 1);
    return true;
}

void EpisodeTextColorTag::OnStayTagScope(IEpisodeTextHelper& helper) {
    if (!FontColor)
        return;
    const Color32 color(*FontColor);
    for (UIVertex& corner : helper.GetCharacterQuadVerts()) {
        // The corner keeps its own alpha, so colouring does not disturb how far the text is
        // revealed; the ruby tag counts opaque characters by that alpha.
        corner.color = Color32(color.r, color.g, color.b, corner.color.a);
    }
}

EpisodeTextScaleTag::EpisodeTextScaleTag(std::span<const EpisodeTextEntryScale> entries)
    : m_Entries(entries.begin(), entries.end()) {}

void EpisodeTextScaleTag::AnalysisTag(const std::string& value) {
    FontScale = ConvertToScaleValue(value);
}

float EpisodeTextScaleTag::ConvertToScaleValue(const std::string& value) const {
    if (const EpisodeTextEntryScale* entry = FindEntry<EpisodeTextEntryScale>(m_Entries, value))
        return entry->Scale;
    return Strings::ParseFloat(value).value_or(0);
}

// The scale is set relative to the largest one in the text: with a largest scale of 2, a tag of
// 1.5 sets 0.75. The parameters are read, changed in this one field and written back, so the
// others keep their values.
void EpisodeTextScaleTag::OnEnterTagScope(IEpisodeTextHelper& helper) {
    DynamicTextParameter parameter = helper.GetParameter();
    parameter.FontScale = FontScale / CurrentMaxFontScale;
    helper.SetParameter(parameter);
}

void EpisodeTextScaleTag::OnExitTagScope(IEpisodeTextHelper& helper) {
    DynamicTextParameter parameter = helper.GetParameter();
    // Untagged text is relative to the largest scale too, so with a largest scale of 2 this sets
    // 0.5 and not 1.
    parameter.FontScale = DEFAULT_SCALE / CurrentMaxFontScale;
    helper.SetParameter(parameter);
}

void EpisodeTextRubyTag::AnalysisTag(const std::string& value) {
    RubyString = value;
    // One element per code point, since measuring and drawing both take one glyph and one quad per
    // element.
    m_RubyCharacters = Unicode::ToUtf32(value);
}

void EpisodeTextRubyTag::OnEnterTagScope(IEpisodeTextHelper& helper) {
    const LayoutUtilityParameter& layout = *m_LayoutUtilityParam;
    m_AdditionalParameter = helper.GetAdditionalParameter();
    // Glyph metrics are multiplied by this ratio, so a ruby size of 12 over a font size of 24
    // halves them.
    m_RubyScale =
        static_cast<float>(m_AdditionalParameter.RubyFontSize) / static_cast<float>(helper.GetParameter().FontSize);
    m_RubyWidth = 0;
    for (const char32_t character : m_RubyCharacters) {
        m_RubyWidth += helper.GetCharacterInfo(character).advance * m_RubyScale;
    }
    const std::span<const UIVertex> stream = helper.GetAllWorkerVerts();
    m_Progress = 0;
    m_MixX = std::numeric_limits<float>::infinity();
    m_MaxY = -std::numeric_limits<float>::infinity();
    m_RubyDisplaySpaceWidth = 0;
    // The span is cut to the characters the layout really has, which keeps the indexing below
    // within its arrays.
    const int32_t end = std::min(InvalidCharacterIndex, layout.StringLengthRemoveRuby);
    for (int32_t j = ValidCharacterIndex; j < end; ++j) {
        const int32_t vertex = layout.CharacterVertexIndices[j];
        // A character counts as revealed only when its first vertex is fully opaque; one without a
        // vertex in the stream does not count.
        if (vertex >= 0 && static_cast<std::size_t>(vertex) < stream.size() && stream[vertex].color.a == 255)
            ++m_Progress;
        m_MixX = std::min(m_MixX, layout.CharacterUnderLeftPositions[j].x);
        m_MaxY = std::max(m_MaxY, layout.CharacterUppderRightPositions[j].y);
        // The first advance is left out here and the last glyph's own width is added after the
        // loop. Three characters with advances 10 each and a last glyph 8 wide give 10 + 10 + 8 =
        // 28.
        if (j != ValidCharacterIndex)
            m_RubyDisplaySpaceWidth += layout.CharacterAdvance[j];
    }
    if (end > ValidCharacterIndex) {
        m_RubyDisplaySpaceWidth +=
            layout.CharacterUppderRightPositions[end - 1].x - layout.CharacterUnderLeftPositions[end - 1].x;
    }
}

// Runs on each stay and on the exit, and writes the same quads each time from what OnEnterTagScope
// measured.
void EpisodeTextRubyTag::DrawRuby(IEpisodeTextHelper& helper) const {
    const LayoutUtilityParameter& layout = *m_LayoutUtilityParam;
    const int32_t baseEnd = std::min(InvalidCharacterIndex, layout.StringLengthRemoveRuby);
    // Without base characters the measured left edge and top are still infinite, so nothing can be
    // placed.
    if (m_RubyCharacters.empty() || baseEnd <= ValidCharacterIndex)
        return;
    const std::span<UIVertex> stream = helper.GetAllWorkerVerts();
    const auto colorOf = [&](int32_t index) {
        const int32_t vertex = layout.CharacterVertexIndices[index];
        return vertex >= 0 && static_cast<std::size_t>(vertex) < stream.size() ? stream[vertex].color.ToColor()
                                                                               : helper.GetParameter().FontColor;
    };
    const Velk::Color first = colorOf(ValidCharacterIndex);
    const Velk::Color last = colorOf(baseEnd - 1);
    const auto count = static_cast<float>(m_RubyCharacters.size());
    const auto baseCount = static_cast<float>(baseEnd - ValidCharacterIndex);
    // Centres the ruby on its base: a base 40 wide starting at 100 puts a ruby 20 wide at 110, and
    // one 60 wide at 90, overhanging both sides.
    float x = m_MixX + m_RubyDisplaySpaceWidth / 2 - m_RubyWidth / 2;
    const float y = m_MaxY + m_AdditionalParameter.RubyHeightOffset;
    const float r = m_RubyScale;
    for (std::size_t k = 0; k < m_RubyCharacters.size(); ++k) {
        const char32_t character = m_RubyCharacters[k];
        const GlyphMetrics g = helper.GetCharacterInfo(character);
        const float share = static_cast<float>(k) / count;
        // Ruby quads follow the sentence's quads, in the order of the text's ruby strings. With 10
        // sentence quads and a ruby index of 3, the second character lands in slot 14.
        const std::size_t slot = static_cast<std::size_t>(layout.SentenceQuadCount + MyRubyIndexInAllRubyString) + k;
        const std::size_t vertex = slot * EpisodeText::VERTEX_PAR_CHARACTER;
        if (vertex + EpisodeText::VERTEX_PAR_CHARACTER <= stream.size()) {
            Velk::Color color = Velk::Color::Lerp(first, last, share);
            // The ruby appears in step with its base: with 1 of 3 base characters opaque, 0.33
            // exceeds the shares 0 and 0.25 of a four-character ruby, so its first two show. With
            // none opaque, 0 > 0 fails and all stay hidden.
            if (EnabledBinaryAlpha)
                color.a = m_Progress / baseCount > share ? 1.0f : 0.0f;
            Color32 written(color);
            if (EnabledBinaryAlpha)
                written.a = written.a == 255 ? 255 : 0;
            const std::span<UIVertex> quad = stream.subspan(vertex, EpisodeText::VERTEX_PAR_CHARACTER);
            const Vector3 point1(x + r * g.minX, y + r * g.maxY, 0);
            const Vector3 point2(x + r * g.maxX, y + r * g.maxY, 0);
            const Vector3 point3(x + r * g.maxX, y + r * g.minY, 0);
            const Vector3 point4(x + r * g.minX, y + r * g.minY, 0);
            // Two triangles, 1-2-3 and 3-4-1, make up the quad. The loop below indexes this array
            // by vertex, so VERTEX_PAR_CHARACTER must not exceed six.
            constexpr std::array CORNERS{Quad::Point1, Quad::Point2, Quad::Point3,
                                         Quad::Point3, Quad::Point4, Quad::Point1};
            const std::array points{point1, point2, point3, point4};
            for (std::size_t i = 0; i < quad.size(); ++i) {
                quad[i].position = points[static_cast<std::size_t>(CORNERS[i])];
                quad[i].color = written;
            }
            // Uvs are touched only for blanks; other glyphs keep the uvs already in the stream.
            if (IsBlank(character))
                ClearUvs(quad);
        }
        // The pen moves on even when the quad did not fit the stream, so later characters keep
        // their places.
        x += r * g.advance;
    }
}

} // namespace Velk
