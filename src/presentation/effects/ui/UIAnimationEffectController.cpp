/*
 * Turns the keys that animation events send into calls on UIEffectControllers. Loading closes a
 * gate, m_IsReadyEffect, and ReadySets applies it to the plays and to the stops by key. Sets
 * started as loops are also remembered in m_LoopEffectList, so that they can be stopped without a
 * key and when the component is destroyed.
 */
#include "presentation/effects/ui/UIAnimationEffectController.h"

#include "presentation/effects/EffectManager.h"

namespace Velk {

VELK_REGISTER(UIAnimationEffectController::EffectSet) {
    VELK_FIELDS(Key, EffectController);
}

VELK_REGISTER(UIAnimationEffectController) {
    VELK_FIELDS(m_LoadOnAwake, m_EffectSet, m_CheckEffectObjectActive);
    VELK_METHODS(PlayEffect, PlayLoopEffect, StopAllLoopEffect, ReleaseEffect);
    using ByKey = void (UIAnimationEffectController::*)(const std::string&);
    // Overloaded, so the cast has to choose the version that takes a key.
    type.Method("StopLoopEffect", static_cast<ByKey>(&UIAnimationEffectController::StopLoopEffect));
}

VELK_REGISTER(UIAnimationEventListenerForEffect::EffectEntry) {
    VELK_FIELDS(Name, EffectController);
}

VELK_REGISTER(UIAnimationEventListenerForEffect) {
    VELK_FIELDS(m_EffectEntries);
}

void UIAnimationEffectController::EffectSet::Release() const {
    if (EffectController)
        EffectController->Release();
}

void UIAnimationEffectController::WhenCreated() {
    if (m_LoadOnAwake)
        LoadEffects();
}

// Loops stop first: a released controller no longer holds an instance that Stop could reach.
void UIAnimationEffectController::WhenDestroyed() {
    StopLoopEffect();
    if (m_LoadOnAwake)
        ReleaseEffect();
}

void UIAnimationEffectController::LoadEffects(Action<> onLoaded) {
    // On the manager, so that hiding the layout meanwhile does not leave it loading for ever.
    EffectManager::I()->StartRoutine(Load(std::move(onLoaded)));
}

// The callback is taken by value because the routine has to keep it across the wait.
// m_IsReadyEffect starts as true, so a component that never loads anything itself can play at
// once.
Routine UIAnimationEffectController::Load(Action<> onLoaded) {
    m_IsReadyEffect = false;
    std::vector<std::string> names;
    for (const EffectSet& set : m_EffectSet) {
        if (set.EffectController)
            names.push_back(set.EffectController->EffectName());
    }
    co_await EffectManager::I()->LoadEffect(std::move(names));
    m_IsReadyEffect = true;
    // The wait may outlast the component; then the callback is dropped.
    if (!IsDestroyed())
        onLoaded();
}

// Keys need not be unique: all the sets with the key are returned, and play or stop together.
std::vector<UIAnimationEffectController::EffectSet> UIAnimationEffectController::ReadySets(
    std::optional<std::string_view> key) const {
    std::vector<EffectSet> sets;
    std::ranges::copy_if(m_EffectSet, std::back_inserter(sets), [&](const EffectSet& set) {
        return m_IsReadyEffect && set.EffectController && (!key || set.Key == *key);
    });
    return sets;
}

void UIAnimationEffectController::PlayEffect(const std::string& key) {
    for (const EffectSet& set : ReadySets(key)) {
        // Play() uses the mode that the controller has at the time, which PlayLoopEffect switches
        // to attached.
        if (!m_CheckEffectObjectActive || set.EffectController->GetSceneObject()->IsActiveInHierarchy())
            set.EffectController->Play();
    }
}

void UIAnimationEffectController::PlayLoopEffect(const std::string& key) {
    for (const EffectSet& set : ReadySets(key)) {
        set.EffectController->Play(/*isOneShot=*/false);
        // Playing a key twice lists its set twice; StopLoop erases all equal entries at once.
        m_LoopEffectList.push_back(set);
    }
}

void UIAnimationEffectController::StopLoopEffect(const std::string& key) {
    for (const EffectSet& set : ReadySets(key))
        StopLoop(set);
}

// Goes by the list and not by ReadySets, so it also works while effects load. It walks a copy
// because StopLoop erases from the list.
void UIAnimationEffectController::StopLoopEffect() {
    for (const EffectSet& set : std::vector(m_LoopEffectList))
        StopLoop(set);
}

// Also reaches attached effects that were started without PlayLoopEffect, but does nothing while
// loading.
void UIAnimationEffectController::StopAllLoopEffect() {
    for (const EffectSet& set : ReadySets()) {
        if (set.EffectController->IsEmitting())
            StopLoop(set);
    }
}

void UIAnimationEffectController::StopLoop(const EffectSet& set) {
    if (set.EffectController)
        set.EffectController->Stop(/*clear=*/true);
    std::erase(m_LoopEffectList, set);
}

// Gives back the instances only. The effects stay loaded, and the next attached play takes a new
// instance.
void UIAnimationEffectController::ReleaseEffect() {
    for (const EffectSet& set : m_EffectSet)
        set.Release();
}

} // namespace Velk
