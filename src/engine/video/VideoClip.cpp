/*
 * Holds movie files in memory as assets, and registers the loader for their extensions.
 */
#include "engine/video/VideoClip.h"

#include "engine/content/ContentFile.h"

namespace Engine {

VELK_REGISTER(VideoClip) {}

const ContentLoader videoLoader({".mp4", ".webm"}, [](ContentFile& file) -> Ptr<Asset> {
    return Make<VideoClip>(Bytes(file.Data().begin(), file.Data().end()), file.Path());
});

// The decoder is opened just to count the frames, which also makes a bad file fail on loading.
VideoClip::VideoClip(std::vector<uint8_t> file, std::string fileName)
    : m_File{std::move(fileName), std::make_shared<const std::vector<uint8_t>>(std::move(file))},
      m_FrameCount(MovieDecoder::Open(m_File)->FrameCount()) {}

} // namespace Engine
