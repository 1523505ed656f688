/*
 * Supplies the loading and destroying that UIInstance leaves to its subclasses, once through the
 * resource manager and once through the built-in resources. MakeUIInstance picks between the two;
 * loading begins only when Load is called.
 */
#include "app/sceneui/UIInstanceKinds.h"

#include "app/text/UILocalizationData.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"

namespace Velk {

// Lowered once here, so the log and the bundle path use the same spelling.
ABLoadUIInstance::ABLoadUIInstance(const std::string& name) : m_Name(Strings::ToLower(name)) {}

Routine ABLoadUIInstance::LoadImpl(Handle<Transform> parent) {
    EngineLog::Info("[ABLoadUIInstance] Load." + m_Name);
    const auto loading = ResourceManager::I()->Load<SceneObject>(AssetPath::UI_Prefabs::NameData(m_Name));
    co_await loading;
    // The resource manager tells the player of a failed download itself.
    if (loading->Succeeded())
        InstantiateLayout(loading->GetValue(), parent, m_Name);
}

Routine ABLoadUIInstance::DestroyImpl() {
    Destroy(m_Instance);
    return {};
}

ResorcesUIInstance::ResorcesUIInstance(const std::string& name) : m_Name(UILocalizationData::GetPrefabPath(name)) {}

Routine ResorcesUIInstance::LoadImpl(Handle<Transform> parent) {
    const std::string path = "UI/" + m_Name;
    EngineLog::Info("[ResorcesUIInstance] Load." + path);
    const Ptr<AssetRequest> request = Resources::LoadAsync<SceneObject>(path);
    co_await request;
    // If the request yields nothing, InstantiateLayout logs this path and raises the alert, so no
    // check is needed first.
    InstantiateLayout(request->Result<SceneObject>(), parent, path);
}

Routine ResorcesUIInstance::DestroyImpl() {
    Destroy(m_Instance);
    return {};
}

Ptr<UIInstance> MakeUIInstance(const std::string& name, bool isABLoad, Ptr<UITransitionBase> transition) {
    // Both branches are converted to the base pointer, as the conditional needs one common type
    // for the two Make results.
    const Ptr<UIInstance> instance =
        isABLoad ? Ptr<UIInstance>(Make<ABLoadUIInstance>(name)) : Ptr<UIInstance>(Make<ResorcesUIInstance>(name));
    instance->AttachTransition(std::move(transition));
    return instance;
}

} // namespace Velk
