#pragma once

#include "presentation/movie/VideoPlayerObject.h"

namespace Velk {

class GamePadControllInfo;

namespace VideoPlayerUtility {

/// A player whose skip button, if it has one, asks for confirmation.
Handle<VideoPlayerObject> CreateVideoPayerObject(bool canSkip, const Handle<Transform>& owner = nullptr);
/// Puts a built-in layout over the movie.
Handle<SceneObject> InstantiateUI(const VideoPlayerObject& player, std::string_view path);
Ptr<GamePadControllInfo> SkipDialogGamePadControllInfo();

} // namespace VideoPlayerUtility

} // namespace Velk
