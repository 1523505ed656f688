#pragma once

#include "engine/math/Color.h"
#include "episode/EpisodeParameter.h"

namespace Velk {

/// One transition into or out of an episode.
class IEpisodeModule : public Object {
public:
    /// Calls back once the transition has completed, at once when there is nothing to do.
    virtual void Execute(Action<> onComplete) = 0;
};

/// The transitions of the start and end of an episode.
class EpisodeTransition {
public:
    /// The full-screen fade: out to the colour in half a second unless faded out already, or back in unless faded in.
    class Fade final : public IEpisodeModule {
    public:
        Fade(bool isFadeOut, Color color = Color(0, 0, 0, 1)) : m_IsFadeOut(isFadeOut), m_Color(color) {}
        void Execute(Action<> onComplete) override;

    private:
        bool m_IsFadeOut;
        Color m_Color;
    };

    /// The loading screen with tips: shown unless it is, or hidden unless it is not.
    class Tips final : public IEpisodeModule {
    public:
        explicit Tips(bool isFadeOut) : m_IsFadeOut(isFadeOut) {}
        void Execute(Action<> onComplete) override;

    private:
        bool m_IsFadeOut;
    };

    class None final : public IEpisodeModule {
    public:
        void Execute(Action<> onComplete) override { onComplete(); }
    };

    /// WhiteFade fades to opaque white; Fade, and any other number, to black.
    static Ptr<IEpisodeModule> CreateTransition(EpisodeTransitionType type, bool isFadeOut);
    /// Executes the transition and waits for it.
    static Routine Run(Ptr<IEpisodeModule> transition);
};

} // namespace Velk
