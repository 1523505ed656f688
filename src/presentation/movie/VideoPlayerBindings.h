#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/video/VideoPlayer.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/commands/Command.h"

namespace Velk {

/// Downloads the movie whose id the property holds, and plays it on the player beside it; a raw image beside them
/// shows its pictures from its first on, and is hidden while there is none.
class VideoPlayerAssetBinder : public DataBinding::Binder<std::string> {
public:
    /// Replaces a load that is under way. An empty id stops the player and hides its picture; a failed download leaves
    /// the player as it is.
    void Load(const std::string& movieId);

protected:
    void OnAwake() override;
    void OnValueChanged(const std::string& movieId) override { Load(movieId); }

private:
    void ShowPicture(bool show);

    Handle<VideoPlayer> m_VideoPlayer;
    Handle<RawImage> m_Picture;
    std::string m_WantedMovie;
    Subscription m_Started;
    Subscription m_Failed;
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
