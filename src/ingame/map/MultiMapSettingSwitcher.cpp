/*
 * Switches a map between environments, each a root object with a map setting and a light beneath
 * it. Creation gathers these into a list parallel to the roots, the start shows the default, and a
 * sequence event can later pick another by index. Objects tied to one environment follow the same
 * index. The tester does without the switcher and works on its own children.
 */
#include "ingame/map/MultiMapSettingSwitcher.h"

#include "engine/render/lighting/Light.h"
#include "engine/scene/World.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSetting.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

VELK_REGISTER(MultiEnvObject) {
    VELK_FIELDS(m_EnvIndex);
    VELK_METHODS(Set);
}

VELK_REGISTER(MultiMapSettingSwitcher) {
    VELK_FIELDS(m_DefaultIndex, m_Settings);
    VELK_METHODS(Set);
}

VELK_REGISTER(EnviromentTester) {}

VELK_REGISTER(MapSettingChangeEvent) {}

void MultiEnvObject::Set(int index) {
    const bool active = index == m_EnvIndex;
    if (GetSceneObject()->IsActiveSelf() != active)
        GetSceneObject()->SetActive(active);
}

void MultiMapSettingSwitcher::WhenCreated() {
    m_MapSettings.clear();
    for (const Handle<SceneObject>& root : m_Settings) {
        MapSettingSet set;
        if (root) {
            // Inactive children are searched as well, since an environment may still be switched
            // off when this runs.
            set.MapSetting = root->GetComponentInChildren<Velk::MapSetting>(Inactive::Include);
            set.Light = root->GetComponentInChildren<Engine::Light>(Inactive::Include);
        }
        // A missing root still adds an empty entry, because Set uses one index for both m_Settings
        // and m_MapSettings.
        m_MapSettings.push_back(set);
    }
}

void MultiMapSettingSwitcher::WhenStarted() {
    Set(m_DefaultIndex);
}

Handle<MapSetting> MultiMapSettingSwitcher::DefaultMapSetting() const {
    if (m_DefaultIndex < 0 || m_DefaultIndex >= static_cast<int>(m_MapSettings.size()))
        return nullptr;
    return m_MapSettings[static_cast<std::size_t>(m_DefaultIndex)].MapSetting;
}

void MultiMapSettingSwitcher::DisableAll() {
    for (const Handle<SceneObject>& root : m_Settings) {
        if (root && root->IsActiveSelf())
            root->SetActive(false);
    }
}

void MultiMapSettingSwitcher::Set(int index) {
    // Switching off comes before the range check, which is how a bad index hides every
    // environment; the marker objects then keep their last state.
    DisableAll();
    if (index < 0 || index >= static_cast<int>(m_MapSettings.size()))
        return;
    const MapSettingSet& set = m_MapSettings[static_cast<std::size_t>(index)];
    if (set.MapSetting) {
        set.MapSetting->SetMainLight(set.Light);
        // The first showing initializes the setting and later ones only make it current. Either
        // way it has its light by then, and the root is activated afterwards.
        if (!set.MapSetting->IsInitialized())
            set.MapSetting->Initialize();
        else if (GraphicsManager::IsValid())
            GraphicsManager::I()->SetCurrentMapSetting(set.MapSetting);
    }
    if (const Handle<SceneObject>& root = m_Settings[static_cast<std::size_t>(index)])
        root->SetActive(true);
    UpdateMultiEnvObjects(index);
}

void MultiMapSettingSwitcher::SetMultiEnvObjects(std::vector<Handle<MultiEnvObject>> objects) {
    m_MultiEnvObjects = std::move(objects);
    UpdateMultiEnvObjects(m_DefaultIndex);
}

void MultiMapSettingSwitcher::UpdateMultiEnvObjects(int index) {
    for (const Handle<MultiEnvObject>& object : m_MultiEnvObjects) {
        if (object)
            object->Set(index);
    }
}

void EnviromentTester::WhenEnabled() {
    for (const Handle<EnviromentTester>& other : World::FindComponents<EnviromentTester>()) {
        if (other.Get() != this)
            other->GetSceneObject()->SetActive(false);
    }
    // The setting is initialized here directly, as no switcher takes part.
    if (const Handle<MapSetting> setting = GetComponentInChildren<MapSetting>(Inactive::Include))
        setting->Initialize();
}

void MapSettingChangeEvent::Begin() {
    if (!MapManager::IsValid())
        return;
    if (const Handle<MultiMapSettingSwitcher>& switcher = MapManager::I()->MultiMapSettingSwitcher())
        switcher->Set(Index());
}

} // namespace Velk
