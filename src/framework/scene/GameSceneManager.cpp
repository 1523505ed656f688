#include "framework/scene/GameSceneManager.h"

#include "framework/logging/Log.h"

namespace Nivora::SceneManagement {

namespace {

Handle<GameSceneManagerBase> s_Instance;

/// Counts a transition in for the length of a scope, however its routine ends.
class CountScope {
public:
    explicit CountScope(int& count) : m_Count(count) { ++m_Count; }
    CountScope(const CountScope&) = delete;
    ~CountScope() { --m_Count; }

private:
    int& m_Count;
};

} // namespace

Handle<GameSceneManagerBase> GameSceneManagerBase::I() {
    return s_Instance;
}

Logging::LogContext& GameSceneManagerBase::Log() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("game-scene");
    return context;
}

void GameSceneManagerBase::WhenCreated() {
    s_Instance = this;
    GetSceneObject()->KeepAcrossScenes();
    Init();
    const TypeInfo& bootScene = GetBootScene();
    Push(bootScene, GetBootSceneParam());
}

void GameSceneManagerBase::WhenDestroyed() {
    if (s_Instance == this)
        s_Instance = nullptr;
}

void GameSceneManagerBase::UpdateStep() {
    while (!IsBusy() && !m_TransitionCallbacks.empty()) {
        const Action<> callback = std::move(m_TransitionCallbacks.front());
        m_TransitionCallbacks.pop_front();
        callback();
    }
}

Handle<GameScene> GameSceneManagerBase::PeekScene(int depth) const {
    return depth >= 0 && depth < std::ssize(m_Scenes) ? m_Scenes.rbegin()[depth] : nullptr;
}

Ptr<GameScene> GameSceneManagerBase::Top() const {
    return m_Scenes.empty() ? nullptr : m_Scenes.back();
}

bool GameSceneManagerBase::Dispatch(const Value& eventValue, const Value& param) {
    const std::string_view name = SceneEventHandlerAttribute::ResolveKept(eventValue);
    const auto canRespond = [&](const Handlers::Entry& entry) { return entry.CanRespondTo(name, param); };
    // A handler may change the stack, or dispatch again.
    GameSceneList scenes;
    if (!m_SpareDispatchLists.empty()) {
        scenes = std::move(m_SpareDispatchLists.back());
        m_SpareDispatchLists.pop_back();
    }
    scenes.assign(m_Scenes.rbegin(), m_Scenes.rend());
    bool isTaken = false;
    for (const Ptr<GameScene>& scene : scenes) {
        const std::vector<Handlers::Entry>& entries = m_Handlers.Get(scene->GetTypeInfo());
        const auto entry = std::ranges::find_if(entries, canRespond);
        if (entry != entries.end() && entry->Invoke(*scene, param)) {
            isTaken = true;
            break;
        }
    }
    scenes.clear();
    m_SpareDispatchLists.push_back(std::move(scenes));
    return isTaken;
}

void GameSceneManagerBase::InvokeAfterTransition(Action<> callback) {
    m_TransitionCallbacks.push_back(std::move(callback));
}

void GameSceneManagerBase::AddComponent(Ptr<GameSceneManagerComponent> component) {
    m_Components.push_back(std::move(component));
}

void GameSceneManagerBase::RemoveComponent(const Ptr<GameSceneManagerComponent>& component) {
    if (const auto found = std::find(m_Components.begin(), m_Components.end(), component); found != m_Components.end())
        m_Components.erase(found);
}

Handle<GameScene> GameSceneManagerBase::Push(const TypeInfo& type, Value param) {
    const Ptr<GameScene> scene = Prepare(type, std::move(param));
    const Ptr<GameScene> lastScene = Top();
    m_Scenes.push_back(scene);
    StartRoutine(PushTransition(scene, lastScene));
    return scene;
}

Handle<GameScene> GameSceneManagerBase::Change(GameScene& source, const TypeInfo& type, Value param) {
    if (!CheckIsOnStack(source))
        return nullptr;
    const Ptr<GameScene> scene = Prepare(type, std::move(param));
    GameSceneList lastScenes = PopChildren(source);
    m_Scenes.push_back(scene);
    StartRoutine(ChangeTransition(scene, std::move(lastScenes)));
    return scene;
}

void GameSceneManagerBase::Exit(GameScene& scene, const Value& eventValue, Value param) {
    std::string eventName = SceneEventHandlerAttribute::Resolve(eventValue);
    if (!CheckIsOnStack(scene))
        return;
    GameSceneList lastScenes = PopChildren(scene);
    StartRoutine(ExitTransition(Top(), std::move(lastScenes), std::move(eventName), std::move(param)));
}

Ptr<GameScene> GameSceneManagerBase::Prepare(const TypeInfo& type, Value param) {
    if (!type.IsA(TypeOf<GameScene>()))
        throw ArgumentException(type.FullName() + " is not a scene.");
    const Ptr<GameScene> scene = GetSceneObject()->AddComponent(type).Pin().Cast<GameScene>();
    scene->Initialize(this, std::move(param));
    for (std::size_t index = 0; index < m_Components.size(); ++index) {
        const Ptr<GameSceneManagerComponent> component = m_Components[index];
        component->OnPrepareScene(scene);
    }
    StartRoutine(scene->OnPrepare(Top()));
    return scene;
}

bool GameSceneManagerBase::CheckIsOnStack(const GameScene& scene) const {
    const bool isOnStack = std::find(m_Scenes.begin(), m_Scenes.end(), &scene) != m_Scenes.end();
    if (!isOnStack)
        VELK_LOG_WARNING(Log(), "{0} has already left the scene stack.", scene.GetTypeInfo().Name());
    return isOnStack;
}

GameSceneList GameSceneManagerBase::PopChildren(const GameScene& scene) {
    const auto first = std::find(m_Scenes.begin(), m_Scenes.end(), &scene);
    GameSceneList popped(m_Scenes.rbegin(), std::reverse_iterator(first));
    m_Scenes.erase(first, m_Scenes.end());
    return popped;
}

Routine GameSceneManagerBase::WaitForTransitionLock() {
    const CountScope waiting(m_WaitingTransitions);
    while (LockTransition() && m_TransitionLock > 0)
        co_await NextFrame();
}

template <class... Args>
Routine GameSceneManagerBase::RunComponents(Routine (GameSceneManagerComponent::*hook)(Args...), Args... args) {
    // Hooks add and remove components: each runs the first component, in the present order, that has not run yet, so
    // that one removed from within a hook costs no other its turn and one added joins the walk.
    std::vector<Ptr<GameSceneManagerComponent>> ran;
    for (;;) {
        const auto next = std::ranges::find_if(
            m_Components, [&ran](const auto& component) { return std::ranges::find(ran, component) == ran.end(); });
        if (next == m_Components.end())
            break;
        const Ptr<GameSceneManagerComponent> component = *next;
        ran.push_back(component);
        co_await ((*component).*hook)(args...);
    }
}

Routine GameSceneManagerBase::DestroyScenes(GameSceneList scenes) {
    for (const Ptr<GameScene>& scene : scenes) {
        scene->OnStartDestroyScene();
        co_await scene->OnDestroyScene();
        scene->OnCompleteDestroyScene();
        Destroy(scene);
    }
}

Routine GameSceneManagerBase::PushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) {
    co_await WaitForTransitionLock();
    const CountScope lock(m_TransitionLock);
    co_await RunComponents(&GameSceneManagerComponent::OnStartPushTransition, nextScene, lastScene);
    if (lastScene) {
        lastScene->OnStartPauseScene();
        co_await lastScene->OnPauseScene();
        lastScene->OnCompletePauseScene();
    }
    co_await RunComponents(&GameSceneManagerComponent::OnMiddleOfTransition, nextScene);
    nextScene->OnStartCreateScene();
    co_await nextScene->OnCreateScene();
    co_await RunComponents(&GameSceneManagerComponent::OnFinishPushTransition, nextScene, lastScene);
    nextScene->OnCompleteCreateScene();
}

Routine GameSceneManagerBase::ChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    co_await WaitForTransitionLock();
    const CountScope lock(m_TransitionLock);
    co_await RunComponents(&GameSceneManagerComponent::OnStartChangeTransition, nextScene, lastScenes);
    co_await DestroyScenes(lastScenes);
    co_await RunComponents(&GameSceneManagerComponent::OnMiddleOfTransition, nextScene);
    nextScene->OnStartCreateScene();
    co_await nextScene->OnCreateScene();
    co_await RunComponents(&GameSceneManagerComponent::OnFinishChangeTransition, nextScene, lastScenes);
    nextScene->OnCompleteCreateScene();
}

Routine GameSceneManagerBase::ExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes, std::string eventName,
                                             Value param) {
    co_await WaitForTransitionLock();
    const CountScope lock(m_TransitionLock);
    co_await RunComponents(&GameSceneManagerComponent::OnStartExitTransition, nextScene, lastScenes);
    co_await DestroyScenes(lastScenes);
    co_await RunComponents(&GameSceneManagerComponent::OnMiddleOfTransition, nextScene);
    if (!eventName.empty())
        Dispatch(eventName, param);
    if (nextScene) {
        nextScene->OnStartResumeScene();
        co_await nextScene->OnResumeScene();
        nextScene->OnCompleteResumeScene();
    }
    co_await RunComponents(&GameSceneManagerComponent::OnFinishExitTransition, nextScene, lastScenes);
}

} // namespace Nivora::SceneManagement
