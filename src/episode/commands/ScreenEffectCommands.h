#pragma once

#include "episode/EpisodeCommandBase.h"

namespace Velk {

/// Fades the talk view's sepia in or out over Duration; a skip sets it at once. Nothing without a talk view.
class SepiaFilterEpisodeCommand final : public EpisodeCommandBase {
public:
    bool IsOn = false;
    float Duration = 0;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(SepiaFilterEpisodeCommand);
    void Apply(const ExecuteParameter& parameter, float duration) const;
};

/// Plays the talk view's zoom blur: in over StartDuration, held for KeepDuration, out over EndDuration. A skipped one
/// does not play. A timeline clip makes one of its own to play the same blur.
class ZoomBlurEpisodeCommand final : public EpisodeCommandBase {
public:
    float Power = 0;
    float BlankRadius = 0;
    float StartDuration = 0;
    float KeepDuration = 0;
    float EndDuration = 0;

    void ZoomBlurEpisodeCamera(const Handle<EpisodeTalkView>& view) const;

protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(ZoomBlurEpisodeCommand);
};

} // namespace Velk
