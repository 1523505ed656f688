#pragma once

#include "engine/scene/Component.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Engine {
class Light;
}

namespace Velk {

class MapSetting;

/// Shows one object only in one of the environments of a map.
class MultiEnvObject : public Component {
public:
    /// Active exactly when `index` is its environment; written only when that changes.
    void Set(int index);

private:
    VELK_REFLECT(MultiEnvObject);

    int m_EnvIndex = 0;
};

/// Keeps one of the several complete environments of a map active, each a root with its own map setting and light.
class MultiMapSettingSwitcher : public Component {
public:
    struct MapSettingSet {
        Handle<Velk::MapSetting> MapSetting;
        Handle<Engine::Light> Light;
    };

    Handle<Velk::MapSetting> DefaultMapSetting() const;
    /// Shows environment `index`; any other index leaves all of them off.
    void Set(int index);
    /// Updates the markers for the default environment.
    void SetMultiEnvObjects(std::vector<Handle<MultiEnvObject>> objects);

private:
    VELK_REFLECT(MultiMapSettingSwitcher);
    void WhenCreated() override;
    void WhenStarted() override;
    void DisableAll();
    void UpdateMultiEnvObjects(int index);

    int m_DefaultIndex = 0;
    std::vector<Handle<SceneObject>> m_Settings;
    std::vector<MapSettingSet> m_MapSettings;
    std::vector<Handle<MultiEnvObject>> m_MultiEnvObjects;
};

/// Lets the authors of a map flip between its environments: enabling one hides the others and shows its own.
class EnviromentTester : public Component {
private:
    VELK_REFLECT(EnviromentTester);
    void WhenEnabled() override;
};

/// In an action sequence: at its begin, the map's environment becomes the one of its index.
class MapSettingChangeEvent final : public AutoGenerate::MapSettingChangeEventAutoGenerate {
public:
    /// Nothing without a switcher on the map.
    void Begin() override;

private:
    VELK_REFLECT(MapSettingChangeEvent);
};

} // namespace Velk
