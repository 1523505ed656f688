/*
 * Resolves node names to scene objects once, then switches arrangements by index alone. At most
 * one arrangement is in force, and its nodes are the ones switched off.
 */
#include "actors/character/NodeSettingModule.h"

#include "app/utility/hierarchy/TransformExtension.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

VELK_REGISTER(ChangeNodeSetting) {
    VELK_FIELDS(m_DisableNodeList);
}

void NodeSettingModule::Initialize(const Handle<Transform>& modelRoot,
                                   const std::vector<Ptr<Velk::ChangeNodeSetting>>& settings, int32_t defaultIndex) {
    m_DisableNodeList.clear();
    for (const Ptr<Velk::ChangeNodeSetting>& setting : settings) {
        // Added even for a null setting, so that list positions keep matching the indices of the
        // settings.
        std::vector<Handle<SceneObject>>& nodes = m_DisableNodeList.emplace_back();
        if (!setting || !modelRoot)
            continue;
        for (const std::string& name : setting->m_DisableNodeList)
            if (const Handle<Transform> node = TransformExtension::FindChildByName(modelRoot, name))
                nodes.push_back(node->GetSceneObject());
    }
    m_DefaultIndex = defaultIndex;
    // The old index belongs to the list just cleared; -1 keeps the switch below from turning on
    // nodes of the new one. It stays -1 if the default index is out of range.
    m_CurrentNodeSettingIndex = -1;
    ChangeDefaultNodeSetting();
}

void NodeSettingModule::ChangeNodeSetting(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_DisableNodeList.size()) {
        EngineLog::Error(Format("The model has no node setting {0}", index));
        return;
    }
    // Back on before off: a node named by both the old and the new arrangement must end up off.
    if (m_CurrentNodeSettingIndex >= 0)
        SetNodesActive(m_CurrentNodeSettingIndex, true);
    m_CurrentNodeSettingIndex = index;
    SetNodesActive(index, false);
}

void NodeSettingModule::SetNodesActive(int32_t index, bool active) const {
    for (const Handle<SceneObject>& node : m_DisableNodeList.at(static_cast<std::size_t>(index)))
        if (node)
            node->SetActive(active);
}

} // namespace Velk
