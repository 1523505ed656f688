/*
 * Checks that a node setting hides the model nodes it names and that changing the setting shows
 * them again. The fixture gives the module three settings with 0 as the default, and Shown reads
 * the result from the scene nodes themselves. What is visible therefore depends only on the
 * setting in force and not on those before it.
 */
#include "actors/character/NodeSettingModule.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/ExpectedErrors.h"

namespace Velk {
namespace {

using namespace Testing;

Ptr<ChangeNodeSetting> Setting(std::vector<std::string> names) {
    const auto setting = Make<ChangeNodeSetting>();
    setting->m_DisableNodeList = std::move(names);
    return setting;
}

/// A model with a helmet, a hood and a cape: setting 0 hides the hood, setting 1 the helmet and the cape, setting 2
/// names a node the model lacks.
struct NodeSettings : testing::Test {
    NodeSettings() {
        for (const char* name : {"Helmet", "Hood"})
            nodes[name] = SceneObject::Create(name, model->GetTransform());
        // The cape hangs one level deeper, under Back, so a search among the model's direct
        // children would miss it.
        nodes["Cape"] = SceneObject::Create("Cape", SceneObject::Create("Back", model->GetTransform())->GetTransform());
        character->InitFields();
        module = character->Optional().NodeSettingModule.Attach(Make<NodeSettingModule>());
        // The nodes must exist by now, because the default setting already takes effect during
        // this call.
        module->Initialize(model->GetTransform(), {Setting({"Hood"}), Setting({"Helmet", "Cape"}), Setting({"Tail"})},
                           0);
    }

    // Lists the names in a fixed alphabetical order to match the expected lists. It reads each
    // node's own flag, so the state of a parent does not matter.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* name : {"Cape", "Helmet", "Hood"})
            if (nodes.at(name)->IsActiveSelf())
                shown.emplace_back(name);
        return shown;
    }

    Handle<SceneObject> model = SceneObject::Create("Model");
    std::map<std::string, Handle<SceneObject>> nodes;
    Handle<Character> character = SceneObject::Create("Character")->AddComponent<Character>();
    Ptr<NodeSettingModule> module;
};

TEST_F(NodeSettings, TheSettingInForceHidesItsNodesAndLeavingItShowsThemAgain) {
    EXPECT_EQ(module->CurrentNodeSettingIndex(), 0) << "the default from the start";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cape", "Helmet"}));
    module->ChangeNodeSetting(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Hood"})) << "a node found deeper down too";
    // Setting 2 finds nothing to hide, so all three nodes show only if the helmet and cape hidden
    // by setting 1 were restored.
    module->ChangeNodeSetting(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cape", "Helmet", "Hood"})) << "its missing node is skipped";
    module->ChangeDefaultNodeSetting();
    EXPECT_EQ(module->CurrentNodeSettingIndex(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cape", "Helmet"}));
}

TEST_F(NodeSettings, AnIndexOutsideTheSettingsChangesNothing) {
    module->ChangeNodeSetting(1);
    // With three settings the valid indices are 0 to 2, so these are the first values beyond
    // either end.
    for (const int32_t index : {3, -1}) {
        // Each bad index reports its own error, so one is announced before each call.
        ExpectError("no node setting");
        module->ChangeNodeSetting(index);
    }
    EXPECT_EQ(module->CurrentNodeSettingIndex(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Hood"}));
}

} // namespace
} // namespace Velk
