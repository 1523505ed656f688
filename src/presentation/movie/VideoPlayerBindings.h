#pragma once

#include "engine/video/VideoPlayer.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/commands/Command.h"

namespace Velk {

/// Downloads the movie whose id the property holds, and plays it on the player beside it.
class VideoPlayerAssetBinder : public DataBinding::Binder<std::string> {
public:
    /// Replaces a load that is under way. An empty id or a failed download leaves the player as it is.
    void Load(const std::string& movieId);

protected:
    void OnAwake() override { m_VideoPlayer = GetComponent<VideoPlayer>(); }
    void OnValueChanged(const std::string& movieId) override { Load(movieId); }

private:
    Handle<VideoPlayer> m_VideoPlayer;
    std::string m_WantedMovie;
};

/// Executes when the player beside it reaches the end of its movie.
class VideoPlayerPlayEndCommand : public DataBinding::Command {
protected:
    void WhenCreated() override;
};

/// Describes a movie file.
class MovieInformation : public Asset {
public:
    std::string FileName;
    /// In bytes.
    std::int64_t Size = 0;
};

} // namespace Velk
