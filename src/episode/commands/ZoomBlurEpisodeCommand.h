#pragma once

namespace Velk {

/// The zoom blur of an episode: it fades in, holds and fades out; the times are seconds.
class ZoomBlurEpisodeCommand : public Object {
public:
    float Power = 0;
    float BlankRadius = 0;
    float StartDuration = 0;
    float KeepDuration = 0;
    float EndDuration = 0;
};

} // namespace Velk
