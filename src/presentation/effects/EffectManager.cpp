/*
 * Loads effect templates on request and hands out pooled instances of them as leases. A load
 * registers a container under the hash of the name; GetEffect and the Play methods look it up,
 * wake an idle instance or copy the template, and the instance goes back by itself through
 * EffectHandler::Release. Holders only count their interest in a container. The count is read when
 * ReleaseEffects clears up, so dropping the last holder does not unload anything at once.
 */
#include "presentation/effects/EffectManager.h"

#include "assets/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "presentation/effects/EffectNameDefine.h"
#include "presentation/effects/InGameEffectDefine.h"

#include <ranges>

namespace Velk {

namespace {

void ReportNotLoaded(const std::string& effect) {
    EngineLog::Error(effect + " is not loaded!");
}

void DestroyContents(EffectManager::EffectContainer& container) {
    // The list is emptied before its objects are destroyed, so the container never shows instances
    // that are on their way out.
    for (const Handle<EffectHandler>& effect : std::exchange(container.effects, {})) {
        if (effect)
            Destroy(effect->GetSceneObject());
    }
    // Holders may keep the container alive after its release; without a template it can no longer
    // produce instances.
    container.asset = nullptr;
}

} // namespace

VELK_REGISTER(EffectManager) {}

EffectManager::EffectHolder::EffectHolder(Ptr<EffectContainer> container) : m_Container(std::move(container)) {
    m_Container->Attach();
}

EffectManager::EffectHolder::~EffectHolder() {
    Release();
}

void EffectManager::EffectHolder::Release() {
    // The exchange makes a second call harmless: an explicit Release followed by the destructor
    // lowers the count once.
    if (const Ptr<EffectContainer> container = std::exchange(m_Container, nullptr))
        container->Detach();
}

int EffectManager::NameToHash(std::string_view name) {
    // The same hash as the _HASH constants of the effect names, so those constants work as keys
    // here.
    return Animator::StringToHash(name);
}

void EffectManager::Init() {
    // ReleaseEffects spares these hashes unless it is forced. Nothing is loaded here.
    for (const auto& names :
         {EffectNameDefine::UseCommonEffectNameList(), InGameEffectDefine::UseInGameEffectNameList()})
        std::ranges::transform(names, std::back_inserter(m_CommonEffectHashes), NameToHash);
}

RoutineHandle EffectManager::LoadEffect(std::string name, Action<Ptr<EffectHolder>> onLoaded) {
    return LoadEffect(std::vector{std::move(name)}, [onLoaded](const Holders& holders) {
        // The list is empty if the load was cancelled, and then the caller's callback is not run.
        if (!holders.empty())
            onLoaded(holders.front());
    });
}

RoutineHandle EffectManager::LoadEffect(std::vector<std::string> names, Action<Holders> onLoaded) {
    return StartRoutine(LoadEffectInternal(std::move(names), std::move(onLoaded)));
}

Routine EffectManager::LoadEffectInternal(std::vector<std::string> names, Action<Holders> onLoaded) {
    if (names.empty()) {
        onLoaded({});
        co_return;
    }
    // By waiting for its turn, a request finds what the one before it registered and need not load
    // a shared name again.
    co_await WaitWhile([this] { return m_IsLoading; });
    // The turn passes on however the request ends: stopped by its caller, or by an exception.
    struct Turn {
        bool& IsTaken;
        ~Turn() { IsTaken = false; }
    } const turn{m_IsLoading};
    // The guard is created only after the wait, so a request stopped while still waiting cannot
    // end the turn of another. Nothing suspends between the wait and this line.
    m_IsLoading = true;

    // Shared with the load callbacks, which may run after this routine has been stopped and its
    // frame is gone.
    const auto holders = std::make_shared<Holders>();
    std::set<std::string> started;
    std::vector<TemplateLoad> loads;
    for (const std::string& name : names) {
        // The names a, b, a start two loads and give at most two holders.
        if (started.insert(name).second)
            loads.push_back(
                LoadStart(name, [holders](const Ptr<EffectHolder>& holder) { holders->push_back(holder); }));
    }
    // All loads are started before the first wait, so they can overlap. A null entry stands for an
    // effect that was loaded already and whose holder is in the list.
    for (const TemplateLoad& load : loads)
        co_await load;
    onLoaded(std::exchange(*holders, {}));
}

EffectManager::TemplateLoad EffectManager::LoadStart(const std::string& name,
                                                     const Action<Ptr<EffectHolder>>& onLoaded) {
    if (const Ptr<EffectContainer> container = GetContainer(NameToHash(name))) {
        onLoaded(Make<EffectHolder>(container));
        return nullptr;
    }
    const AssetPath::AssetPathData path = AssetPath::Effect::NameData(name);
    TemplateLoad load;
    if (TemplateSource)
        load = TemplateSource(path);
    else
        load = ResourceManager::I()->Load<SceneObject>(path, /*isCache=*/false);
    // Registers the container whatever the error says. With a null asset IsCacheEffect is true and
    // IsPlayableEffect false, and later requests take the branch for loaded effects above.
    load->Observe(this, [this, path, onLoaded](const Ptr<SceneObject>& asset, const Error&) {
        const auto container = Make<EffectContainer>();
        container->Hash = NameToHash(path.AssetName);
        container->assetPathData = path;
        container->asset = asset;
        m_Containers.push_back(container);
        onLoaded(Make<EffectHolder>(container));
    });
    return load;
}

bool EffectManager::IsPlayableEffect(int hash) const {
    const Ptr<EffectContainer> container = GetContainer(hash);
    return container && container->asset;
}

Ptr<EffectManager::EffectContainer> EffectManager::GetContainer(int hash) const {
    const auto found = std::ranges::find(m_Containers, hash, &EffectContainer::Hash);
    return found != m_Containers.end() ? *found : nullptr;
}

EffectLease EffectManager::GetEffect(int hash) {
    const Ptr<EffectContainer> container = GetContainer(hash);
    if (!container) {
        ReportNotLoaded(std::to_string(hash));
        return nullptr;
    }
    // Instances can be destroyed from outside, for example along with a parent they were attached
    // to. Their handles must go first, because the loop below dereferences each one.
    std::erase_if(container->effects, [](const Handle<EffectHandler>& effect) { return !effect; });
    for (const Handle<EffectHandler>& effect : container->effects | std::views::reverse) {
        if (effect->IsIdle()) {
            // The lease is taken with the number left by the last release, so it is valid while
            // leases of earlier users stay void. Clearing m_IsIdle keeps the next request from
            // taking the same instance.
            const EffectLease lease(effect);
            lease->m_IsIdle = false;
            lease->GetSceneObject()->SetActive(true);
            return lease;
        }
    }
    const Handle<EffectHandler> effect = CreateInstance(*container);
    return effect ? EffectLease(effect) : nullptr;
}

Handle<EffectHandler> EffectManager::CreateInstance(EffectContainer& container) {
    if (!container.asset) {
        ReportNotLoaded(container.assetPathData.AssetName);
        return nullptr;
    }
    const Handle<SceneObject> copy =
        Instantiate(container.asset, Vector3::Zero(), Quaternion::Identity(), CachedTransform());
    copy->SetActive(true);
    // A new instance does not count as idle yet. If nobody plays it, its own AfterFrameStep
    // releases it into the pool, which is how the extra copies from CreateCache become available.
    return container.effects.emplace_back(copy->AddComponent<EffectHandler>());
}

EffectLease EffectManager::Play(int hash, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const EffectLease effect = GetEffect(hash);
    if (effect) {
        // Placed before it starts, so no particle is emitted at the pool's position.
        effect->Setup(position, rotation, scale);
        effect->Play();
    }
    return effect;
}

EffectLease EffectManager::PlayAndTrackParent(int hash, const Vector3& position, const Quaternion& rotation,
                                              const Vector3& scale, const Handle<Transform>& parent) {
    const EffectLease effect = GetEffect(hash);
    if (effect) {
        // The position and rotation are still the world's, although the instance becomes a child
        // of the parent.
        effect->SetupTrackTransform(parent, position, rotation, scale);
        effect->Play();
    }
    return effect;
}

void EffectManager::CreateCache(int hash, int count, bool force) {
    const Ptr<EffectContainer> container = GetContainer(hash);
    // Busy instances count too. With two present, a count of 3 makes three more, five in all,
    // while a count of 2 makes none unless forced.
    if (!container || (!force && container->GetCacheCount() >= count))
        return;
    for (int made = 0; made < count; ++made) {
        // The template is missing, so further attempts would only repeat the error.
        if (!CreateInstance(*container))
            return;
    }
}

void EffectManager::ReleaseEffect(int hash) {
    if (const Ptr<EffectContainer> container = GetContainer(hash)) {
        // Emptied explicitly because holders may still own the container after it leaves the list.
        DestroyContents(*container);
        std::erase(m_Containers, container);
    }
}

void EffectManager::ReleaseEffects(bool force) {
    // Walks a copy, since ReleaseEffect erases from m_Containers.
    for (const Ptr<EffectContainer>& container : std::vector(m_Containers)) {
        const bool isCommon = std::ranges::count(m_CommonEffectHashes, container->Hash) != 0;
        if (force || (container->CanAutoRelease() && !isCommon))
            ReleaseEffect(container->Hash);
    }
}

} // namespace Velk
