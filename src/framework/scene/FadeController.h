#pragma once

#include "framework/scene/GameScene.h"
#include "framework/scene/GameSceneManagerComponent.h"

namespace Nivora::SceneManagement {

/// A scene's fade lengths in seconds.
struct FadeConfig {
    /// The fade-in when the scene is pushed or changed to.
    float start = 0;
    /// The fade-out when it is destroyed.
    float finish = 0;
    /// The fade-out when a scene is pushed over it.
    float pause = 0;
    /// The fade-in when it is resumed.
    float resume = 0;

    static const FadeConfig NONE;

    constexpr FadeConfig Start(float length) const { return {length, finish, pause, resume}; }
    constexpr FadeConfig Finish(float length) const { return {start, length, pause, resume}; }
    constexpr FadeConfig Pause(float length) const { return {start, finish, length, resume}; }
    constexpr FadeConfig Resume(float length) const { return {start, finish, pause, length}; }
};

inline constexpr FadeConfig FadeConfig::NONE{};

class IHasFadeConfig {
public:
    virtual ~IHasFadeConfig() = default;
    virtual FadeConfig GetFadeConfig() const = 0;
};

/// For a scene that has something to tell whoever draws the fade.
template <class T = Value>
class IHasFadeArgument {
public:
    virtual ~IHasFadeArgument() = default;
    virtual T GetFadeArgument() const = 0;
};

/// Decides how long each transition fades out at its start and in at its end.
class FadeControllerBase : public GameSceneManagerComponent {
public:
    Routine OnStartPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) override;
    Routine OnFinishPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) override;
    Routine OnStartChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;
    Routine OnFinishChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;
    Routine OnStartExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;
    Routine OnFinishExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;

protected:
    enum class Direction {
        In,
        Out
    };

    /// The length of the missing side, when the scenes ask for a fade on one side only.
    virtual float GetDefaultFadeDuration() const = 0;
    /// For a scene that declares no lengths, and for no scene.
    virtual FadeConfig GetDefaultFadeConfig() const { return FadeConfig::NONE; }

private:
    struct FadeInOut {
        float in;
        float out;
    };

    virtual Routine RequestFade(Direction direction, float length, const Ptr<GameScene>& nextScene,
                                const GameSceneList& lastScenes) = 0;

    Routine Fade(Direction direction, FadeInOut lengths, const Ptr<GameScene>& nextScene,
                 const GameSceneList& lastScenes);
    FadeInOut FadeOnPush(const Ptr<GameScene>& nextScene, const Ptr<GameScene>& lastScene) const;
    FadeInOut FadeOnChange(const Ptr<GameScene>& nextScene, const GameSceneList& lastScenes) const;
    FadeInOut FadeOnExit(const Ptr<GameScene>& nextScene, const GameSceneList& lastScenes) const;
    float OutOnCollection(const GameSceneList& lastScenes) const;
    FadeConfig GetFadeConfig(const Ptr<GameScene>& scene) const;
};

/// The transition component that fades the screen. A subclass does the drawing, with an argument of type T that the
/// scenes provide. It is asked only for lengths above 0.
template <class T = Value>
class FadeController : public FadeControllerBase {
protected:
    virtual Routine OnRequestFadeIn(float length, T argument) = 0;
    virtual Routine OnRequestFadeOut(float length, T argument) = 0;
    virtual T GetDefaultFadeArgument() const { return T{}; }
    /// Combines the incoming scene's argument with those of the outgoing ones.
    virtual T ResolveArgument(const T& argument, const std::vector<T>& /*lastArguments*/) const { return argument; }

private:
    Routine RequestFade(Direction direction, float length, const Ptr<GameScene>& nextScene,
                        const GameSceneList& lastScenes) final {
        const T nextArgument = GetFadeArgument(nextScene);
        std::vector<T> lastArguments;
        for (const Ptr<GameScene>& scene : lastScenes)
            lastArguments.push_back(GetFadeArgument(scene));
        const T argument = ResolveArgument(nextArgument, lastArguments);
        return direction == Direction::In ? OnRequestFadeIn(length, argument) : OnRequestFadeOut(length, argument);
    }

    T GetFadeArgument(const Ptr<GameScene>& scene) const {
        const Ptr<IHasFadeArgument<T>> provider = scene.As<IHasFadeArgument<T>>();
        return provider ? provider->GetFadeArgument() : GetDefaultFadeArgument();
    }
};

} // namespace Nivora::SceneManagement
