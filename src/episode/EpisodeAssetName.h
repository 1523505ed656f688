#pragma once

#include "engine/core/Enum.h"

namespace Velk {

/// The kinds of episode, the first part of an episode's name.
VELK_ENUM(EpisodeAttributeType, Main = 1, Event = 2, CharaStory = 3, System = 4, FieldView = 6, BossCutIn = 9);

/// An episode's name: attribute, part, chapter and story joined by underscores, "1_001_001_001".
class EpisodeAssetName {
public:
    /// Throws FormatException for a name that is not four parts, or whose attribute is no whole number.
    explicit EpisodeAssetName(const std::string& name);
    EpisodeAssetName(EpisodeAttributeType attribute, int32_t partId, int32_t chapterId, int32_t storyId);

    const std::string& FullName() const { return m_FullEpisodeName; }
    EpisodeAttributeType AttributeType() const { return m_Attribute; }
    /// The attribute's number as decimal text.
    std::string Attribute() const { return std::to_string(ToNumber(m_Attribute)); }
    const std::string& Part() const { return m_Part; }
    const std::string& Chapter() const { return m_Chapter; }
    const std::string& Story() const { return m_Story; }
    /// The 6 and 9 of a field view and a boss cut-in are the same in every language.
    bool IsLanguageNeutral() const;

private:
    std::string m_FullEpisodeName;
    EpisodeAttributeType m_Attribute = EpisodeAttributeType::Main;
    std::string m_Part;
    std::string m_Chapter;
    std::string m_Story;
};

} // namespace Velk
