/*
 * Converts between an episode's joined name and its four parts. A name given as text is split and
 * checked, and fails by exception before a half-filled object can exist; one given as numbers is
 * joined by the asset path code.
 */
#include "episode/EpisodeAssetName.h"

#include "assets/AssetPath.h"
#include "engine/core/Error.h"

#include <charconv>

namespace Velk {
namespace {

constexpr std::size_t PARTS = 4;

// Keeps empty pieces, so "1__2" gives "1", "" and "2", and an empty name gives one empty part. The
// caller can therefore rely on the count alone.
std::vector<std::string> Split(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t stop = name.find('_', start);
        parts.push_back(name.substr(start, stop - start));
        if (stop == std::string::npos)
            return parts;
        start = stop + 1;
    }
}

} // namespace

EpisodeAssetName::EpisodeAssetName(const std::string& name) : m_FullEpisodeName(name) {
    const std::vector<std::string> parts = Split(name);
    if (parts.size() != PARTS)
        throw FormatException("The episode name \"" + name + "\" is not four parts joined by underscores");
    int32_t attribute = 0;
    const std::string& first = parts[0];
    // Parsing stops at the first non-digit without an error, so "1x" is caught only by comparing
    // the stop with the end.
    const auto [stop, error] = std::from_chars(first.data(), first.data() + first.size(), attribute);
    if (first.empty() || error != std::errc() || stop != first.data() + first.size())
        throw FormatException("The episode name \"" + name + "\" does not begin with a number");
    m_Attribute = static_cast<EpisodeAttributeType>(attribute);
    m_Part = parts[1];
    m_Chapter = parts[2];
    m_Story = parts[3];
}

// The parts are unpadded here, "1" for 1, while a parsed name keeps its "001".
EpisodeAssetName::EpisodeAssetName(EpisodeAttributeType attribute, int32_t partId, int32_t chapterId, int32_t storyId)
    : m_Attribute(attribute), m_Part(std::to_string(partId)), m_Chapter(std::to_string(chapterId)),
      m_Story(std::to_string(storyId)) {
    m_FullEpisodeName = AssetPath::Scenario::AssetName(Attribute(), m_Part, m_Chapter, m_Story);
}

bool EpisodeAssetName::IsLanguageNeutral() const {
    return m_Attribute == EpisodeAttributeType::FieldView || m_Attribute == EpisodeAttributeType::BossCutIn;
}

} // namespace Velk
