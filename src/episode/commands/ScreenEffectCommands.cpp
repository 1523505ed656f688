/*
 * Passes the sepia and zoom blur commands on to the graphics controller of the talk view, and does
 * nothing when the view or its controller is missing. Both routines end without waiting for the
 * effect, so the durations are the controller's to play out.
 */
#include "episode/commands/ScreenEffectCommands.h"

#include "episode/stage/EpisodeGraphicsController.h"
#include "episode/ui/EpisodeTalkView.h"

namespace Velk {

VELK_REGISTER(SepiaFilterEpisodeCommand) {
    VELK_FIELDS(IsOn, Duration);
}
VELK_REGISTER(ZoomBlurEpisodeCommand) {
    VELK_FIELDS(Power, BlankRadius, StartDuration, KeepDuration, EndDuration);
}

namespace {

Handle<EpisodeGraphicsController> GraphicsOf(const Handle<EpisodeTalkView>& view) {
    return view ? view->Graphics() : nullptr;
}

} // namespace

// Execute and skip share this path and differ only in the duration, so both end in the same sepia
// state.
void SepiaFilterEpisodeCommand::Apply(const ExecuteParameter& parameter, float duration) const {
    const Handle<EpisodeGraphicsController> graphics = GraphicsOf(parameter.View);
    if (!graphics)
        return;
    IsOn ? graphics->EnabledSepiaFilter(duration) : graphics->DisabledSepiaFilter(duration);
}

Routine SepiaFilterEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    Apply(*parameter, Duration);
    co_return;
}

void SepiaFilterEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    // A duration of 0 replaces the command's own, so a skip has no fade to play.
    Apply(*parameter, 0);
}

void ZoomBlurEpisodeCommand::ZoomBlurEpisodeCamera(const Handle<EpisodeTalkView>& view) const {
    // The check for a controller lives here because callers other than DoExecute can pass a view
    // directly.
    if (const Handle<EpisodeGraphicsController> graphics = GraphicsOf(view))
        graphics->PlayZoomBlur(Power, BlankRadius, StartDuration, KeepDuration, EndDuration);
}

Routine ZoomBlurEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    if (parameter->View)
        ZoomBlurEpisodeCamera(parameter->View);
    co_return;
}

} // namespace Velk
