/*
 * Builds gimmick settings from short node descriptions by writing each node's parameters as JSON
 * text and handing them to the setting in a model.
 */
#pragma once

#include "data/gimmicks/GimmickEnums.h"
#include "data/gimmicks/GimmickModel.h"
#include "engine/scene/SceneObject.h"
#include "ingame/gimmicks/GimmickSetting.h"

namespace Testing {

struct Node {
    Velk::PositionNodeGroup group;
    int32_t no;
    // Must not be null, since it is appended to a string.
    const char* value = "";
};

/// Position-node settings in map order, each on its own object named after its index.
inline std::vector<Engine::Handle<Velk::GimmickSetting>> Place(const std::vector<Node>& nodes) {
    std::vector<Engine::Handle<Velk::GimmickSetting>> settings;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto setting =
            Engine::SceneObject::Create(std::to_string(i))->AddComponent<Velk::PositionNodeGimmickSetting>();
        const auto model = Engine::Make<Velk::GimmickModel>();
        // A node with group value 1, no 3 and value "a" gives {"GroupType": 1, "No": 3,
        // "StringValue": "a"}. The value is pasted in unescaped, so it must already be valid
        // inside a JSON string.
        model->Param = "{\"GroupType\": " + std::to_string(static_cast<int>(nodes[i].group)) +
                       ", \"No\": " + std::to_string(nodes[i].no) + ", \"StringValue\": \"" + nodes[i].value + "\"}";
        setting->SetGimmickModel(model);
        settings.push_back(setting);
    }
    return settings;
}

} // namespace Testing
