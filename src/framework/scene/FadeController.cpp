#include "framework/scene/FadeController.h"

namespace Nivora::SceneManagement {

Routine FadeControllerBase::OnStartPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) {
    return Fade(Direction::Out, FadeOnPush(nextScene, lastScene), nextScene, {lastScene});
}

Routine FadeControllerBase::OnFinishPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) {
    return Fade(Direction::In, FadeOnPush(nextScene, lastScene), nextScene, {lastScene});
}

Routine FadeControllerBase::OnStartChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    return Fade(Direction::Out, FadeOnChange(nextScene, lastScenes), nextScene, lastScenes);
}

Routine FadeControllerBase::OnFinishChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    return Fade(Direction::In, FadeOnChange(nextScene, lastScenes), nextScene, lastScenes);
}

Routine FadeControllerBase::OnStartExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    return Fade(Direction::Out, FadeOnExit(nextScene, lastScenes), nextScene, lastScenes);
}

Routine FadeControllerBase::OnFinishExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    return Fade(Direction::In, FadeOnExit(nextScene, lastScenes), nextScene, lastScenes);
}

Routine FadeControllerBase::Fade(Direction direction, FadeInOut lengths, const Ptr<GameScene>& nextScene,
                                 const GameSceneList& lastScenes) {
    const float asked = direction == Direction::In ? lengths.in : lengths.out;
    const float opposite = direction == Direction::In ? lengths.out : lengths.in;
    const float length = asked == 0 && opposite > 0 ? GetDefaultFadeDuration() : asked;
    return length > 0 ? RequestFade(direction, length, nextScene, lastScenes) : Routine();
}

FadeControllerBase::FadeInOut FadeControllerBase::FadeOnPush(const Ptr<GameScene>& nextScene,
                                                             const Ptr<GameScene>& lastScene) const {
    return {.in = GetFadeConfig(nextScene).start, .out = GetFadeConfig(lastScene).pause};
}

FadeControllerBase::FadeInOut FadeControllerBase::FadeOnChange(const Ptr<GameScene>& nextScene,
                                                               const GameSceneList& lastScenes) const {
    return {.in = GetFadeConfig(nextScene).start, .out = OutOnCollection(lastScenes)};
}

FadeControllerBase::FadeInOut FadeControllerBase::FadeOnExit(const Ptr<GameScene>& nextScene,
                                                             const GameSceneList& lastScenes) const {
    return {.in = GetFadeConfig(nextScene).resume, .out = OutOnCollection(lastScenes)};
}

float FadeControllerBase::OutOnCollection(const GameSceneList& lastScenes) const {
    float longest = 0;
    for (const Ptr<GameScene>& scene : lastScenes)
        longest = std::max(longest, GetFadeConfig(scene).finish);
    return longest;
}

FadeConfig FadeControllerBase::GetFadeConfig(const Ptr<GameScene>& scene) const {
    const Ptr<IHasFadeConfig> provider = scene.As<IHasFadeConfig>();
    return provider ? provider->GetFadeConfig() : GetDefaultFadeConfig();
}

} // namespace Nivora::SceneManagement
