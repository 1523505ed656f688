#include "engine/content/Resources.h"
#include "engine/core/format/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/engine/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Engine {
namespace {

/// Each node with more than one graphic, as "file: path First Second".
void FindSecondGraphics(const std::string& file, const SceneObject& node, std::vector<std::string>& found) {
    std::vector<std::string> graphics;
    for (const Ptr<Component>& component : node.Components()) {
        if (dynamic_cast<const Graphic*>(component.Get()))
            graphics.emplace_back(component->GetTypeInfo().Name());
    }
    if (graphics.size() > 1) {
        std::string entry = file + ": " + node.Path();
        for (const std::string& name : graphics)
            entry += " " + name;
        found.push_back(entry);
    }
    for (const Ptr<SceneObject>& child : node.Children())
        FindSecondGraphics(file, *child, found);
}

/// A node draws one graphic, so a second one hides the first or the other way round: a tap area goes on a child of
/// its own, filling the node. A template's graphic counts, as a label's text does.
TEST(Layouts, GiveEachNodeOneGraphicAtMost) {
    const std::filesystem::path root = "content/resources";
    std::vector<std::string> found;
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "Constants.json")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        if (Json::Parse(text.str()).Contains("type"))
            continue;
        std::filesystem::path name = entry.path().lexically_relative(root);
        name.replace_extension();
        const Ptr<SceneObject> layout = Resources::Load<SceneObject>(name.generic_string());
        ASSERT_TRUE(layout) << name;
        ++layouts;
        FindSecondGraphics(name.generic_string(), *layout, found);
    }
    EXPECT_GT(layouts, 100);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST(Layouts, WarnWhenANodeIsGivenASecondGraphic) {
    Testing::ExpectWarning("DoubleGraphic/Name has two graphics, Text and HitArea");
    Resources::Add("DoubleGraphic.json", R"({"/Name": {"template": "UI/Kit/Label", "HitArea": {}}})");
    EXPECT_TRUE(Resources::Load<SceneObject>("DoubleGraphic"));
}

} // namespace
} // namespace Engine
