#pragma once

#include "engine/math/Color.h"
#include "engine/text/Font.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/graphics/UIMesh.h"

namespace Velk {

class EpisodeText;

/// Settings of an episode text that its element does not have.
struct EpisodeTextParameter {
    /// Added to every character's advance.
    float CharacterSpacing = 0;
    int32_t RubyFontSize = 16;
    /// The gap between the top of the base characters and their ruby.
    float RubyHeightOffset = 3.0f;
};

/// What the character being laid out is drawn with; tags change it as the layout walks the text.
struct DynamicTextParameter {
    int32_t FontSize = 0;
    float FontScale = 0;
    Color FontColor;
    TextAnchor Alignment = TextAnchor::UpperLeft;
};

/// The bounds of one laid-out line, in the element's local space.
struct UILineInfo {
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;
    int32_t StartCharacterIndex = 0;
    int32_t EndCharacterIndex = 0;
    float OffsetY = 0;
    float MaxFontSizeInLine = 0;
};

/// Where a layout put each character of the sentence; the ruby strings behind it are not counted.
class LayoutUtilityParameter final : public Object {
public:
    std::vector<Vector3> CharacterUnderLeftPositions;
    std::vector<Vector3> CharacterUppderRightPositions;
    /// The pen advance each character used, the character spacing included.
    std::vector<float> CharacterAdvance;
    std::vector<UILineInfo> LineInfos;
    int32_t StringLengthRemoveRuby = 0;
    /// The first vertex of each character's quad in the triangle stream; -1 for a line break, which has none.
    std::vector<int32_t> CharacterVertexIndices;
    /// The quads of the sentence, which the ruby strings' quads follow.
    int32_t SentenceQuadCount = 0;

    /// The pen position of the character at `count`: the advances of those before it.
    float GetCenterVertPos(int32_t count) const;
};

/// What tags and reveal animations may read and change of a text while its mesh is rebuilt.
class IEpisodeTextHelper {
public:
    virtual ~IEpisodeTextHelper() = default;
    /// The whole triangle stream, six vertices to a quad.
    virtual std::span<UIVertex> GetAllWorkerVerts() = 0;
    /// The corners of the character being processed: upper left, upper right, lower right, lower left.
    virtual std::array<UIVertex, 4>& GetCharacterQuadVerts() = 0;
    virtual void SetParameter(const DynamicTextParameter& parameter) = 0;
    virtual const DynamicTextParameter& GetParameter() const = 0;
    virtual const DynamicTextParameter& GetDefaultParameter() const = 0;
    virtual const EpisodeTextParameter& GetAdditionalParameter() const = 0;
    /// The sentence index of the character being processed.
    virtual int32_t GetCharacterCount() const = 0;
    /// At the element's font size; zero for a glyph the font lacks.
    virtual GlyphMetrics GetCharacterInfo(char32_t character) = 0;
};

/// Whatever shows an episode text: the text itself, or what plays it.
class IHasEpisodeText {
public:
    virtual ~IHasEpisodeText() = default;
    virtual Handle<EpisodeText> GetText() = 0;
};

} // namespace Velk
