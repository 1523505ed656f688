#pragma once

namespace Velk {

/// What an episode loads for its casts and scenes.
class EpisodeResource {
public:
    /// Whether out-game humans load their high-resolution face atlas: at graphics quality Middle or High on this
    /// desktop build.
    static bool ShouldLoadHighResolutionFaceAtlas();
};

} // namespace Velk
