#pragma once

#include "engine/scene/Asset.h"
#include "engine/video/MovieDecoder.h"

namespace Engine {

/// A movie file held in memory.
class VideoClip : public Asset {
public:
    /// Throws an error that names the file when it is no movie or is cut short.
    VideoClip(std::vector<uint8_t> file, std::string fileName);

    const MovieFile& File() const { return m_File; }
    int64_t FrameCount() const { return m_FrameCount; }

private:
    MovieFile m_File;
    int64_t m_FrameCount;
};

} // namespace Engine
