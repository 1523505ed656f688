#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Velk {

/// One arrangement of a model's nodes: the names of those switched off while it is in force.
class ChangeNodeSetting final : public Asset {
public:
    std::vector<std::string> m_DisableNodeList;

private:
    VELK_REFLECT(ChangeNodeSetting);
};

/// Switches a character's model between its node arrangements, the alternative looks of a model.
class NodeSettingModule : public CharacterModule {
public:
    /// Finds the nodes of every arrangement below the model's root (a missing one is skipped), then puts the default
    /// one in force.
    void Initialize(const Handle<Transform>& modelRoot, const std::vector<Ptr<ChangeNodeSetting>>& settings,
                    int32_t defaultIndex);
    /// Switches the nodes of the arrangement in force back on, and those of that index off. An index outside the
    /// arrangements changes nothing.
    void ChangeNodeSetting(int32_t index);
    /// Back to the arrangement the model was built with.
    void ChangeDefaultNodeSetting() { ChangeNodeSetting(m_DefaultIndex); }
    /// −1 while none is in force.
    int32_t CurrentNodeSettingIndex() const { return m_CurrentNodeSettingIndex; }

private:
    void SetNodesActive(int32_t index, bool active) const;

    int32_t m_DefaultIndex = 0;
    int32_t m_CurrentNodeSettingIndex = -1;
    std::vector<std::vector<Handle<SceneObject>>> m_DisableNodeList;
};

} // namespace Velk
