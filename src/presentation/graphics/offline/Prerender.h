#pragma once

#include "framework/core/Singleton.h"
#include "ingame/map/MapSetting.h"

/// The components of the scenes in which stills and clips are rendered ahead of time.

namespace Velk::Prerender {

/// Sets its scene's environment up, as entering the map would.
class PrerenderManager : public Singleton<PrerenderManager> {
public:
    /// Shaders see it as the global keyword HIGH_QUALITY_REFLECTION.
    bool isHighQualityReflection = false;

protected:
    void Init() override;

private:
    void AfterFrameStep() override;

    Handle<MapSetting> m_MapSetting;
};

// Markers for the offline tools.
class PrerenderCharacter : public Component {};
class PrerenderDirectEyeController : public Component {};
class PlayableDirectorFixedFPSController : public Component {};

} // namespace Velk::Prerender
