/*
 * Keeps a list of effect controllers and applies loading, pausing and releasing to them as a
 * group. Load asks EffectManager for the effects by name and stores the asset holders it hands
 * back, which ReleaseEffectHolders gives up later. Dead handles may stay in the list, so the
 * methods that use a controller check it first.
 */
#include "app/sceneui/UIEffectSet.h"

#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

UIEffectSet::Controllers UIEffectSet::Under(const Handle<SceneObject>& root) {
    return root ? root->GetComponentsInChildren<UIEffectController>(Inactive::Include) : Controllers();
}

void UIEffectSet::Add(const Controllers& controllers) {
    std::ranges::copy(controllers, std::back_inserter(m_Effects));
}

void UIEffectSet::Remove(const Controllers& controllers) {
    // Add keeps duplicates, but this erases every match: a controller added twice is gone after
    // one Remove.
    for (const Handle<UIEffectController>& controller : controllers)
        std::erase(m_Effects, controller);
}

Routine UIEffectSet::Load(Controllers others) {
    others.insert(others.begin(), m_Effects.begin(), m_Effects.end());
    std::vector<std::string> names;
    for (const Handle<UIEffectController>& controller : others) {
        // Controllers can share an effect: names A, B, A lead to a load of A and B.
        if (controller && std::ranges::count(names, controller->EffectName()) == 0)
            names.push_back(controller->EffectName());
    }
    if (names.empty() || !EffectManager::IsValid())
        co_return;

    const auto keep = [this](const EffectManager::Holders& holders) {
        m_EffectHolders.assign(holders.begin(), holders.end());
    };
    co_await EffectManager::I()->LoadEffect(std::move(names), {this, keep});
}

UIEffectSet::Controllers UIEffectSet::Emitting() const {
    Controllers emitting = m_Effects;
    std::erase_if(emitting, [](const auto& effect) { return !effect || !effect->IsEmitting(); });
    return emitting;
}

void UIEffectSet::Pause() {
    for (const Handle<UIEffectController>& effect : Emitting())
        effect->Pause(false);
}

void UIEffectSet::Resume() {
    for (const Handle<UIEffectController>& effect : Emitting())
        effect->Resume(true, false);
}

void UIEffectSet::ReleaseEffects() {
    // Iterates a copy, so that a Release that leads to Remove cannot disturb the loop.
    for (const Handle<UIEffectController>& effect : Controllers(m_Effects)) {
        if (effect)
            effect->Release();
    }
}

void UIEffectSet::ReleaseEffectHolders() {
    // The list is emptied first, so a second call releases nothing twice.
    for (const Ptr<AssetHolderBase>& holder : std::exchange(m_EffectHolders, {}))
        holder->Release();
}

} // namespace Velk
