#include "engine/core/format/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Engine {
namespace {

/// A stretching anchor takes its width (or height) from its parent and its margins: a `size` along that axis is
/// dropped (the load warns), so a negative one meant as an inset leaves the node as wide as its parent, and a positive
/// one meant as an outset no wider. Insets and outsets are margins; the size there is 0.
void FindDroppedSizes(const Json& node, const std::string& path, std::vector<std::string>& found) {
    if (!node.IsObject())
        return;
    if (const Json* transform = node.Find("RectTransform");
        transform && transform->IsObject() && transform->Contains("anchor") && transform->Contains("size")) {
        static const std::set<std::string> horizontal{"TopEdge", "BottomEdge", "Row", "Fill"};
        static const std::set<std::string> vertical{"LeftEdge", "RightEdge", "Column", "Fill"};
        const std::string& anchor = transform->At("anchor").AsString();
        const Json& size = transform->At("size");
        const std::array<double, 2> sizes = size.IsNumber()
                                                ? std::array<double, 2>{size.AsDouble(), size.AsDouble()}
                                                : std::array<double, 2>{size.At(0).AsDouble(), size.At(1).AsDouble()};
        if ((horizontal.contains(anchor) && sizes[0] != 0) || (vertical.contains(anchor) && sizes[1] != 0))
            found.push_back(path + " (" + anchor + ")");
    }
    for (const auto& [name, child] : node.AsObject())
        if (name.starts_with('/'))
            FindDroppedSizes(child, path + name, found);
}

TEST(Layouts, SizeStretchingNodesByMarginsNotBySizesAlongTheStretch) {
    std::vector<std::string> found;
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("content/resources/UI")) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        ++layouts;
        FindDroppedSizes(Json::Parse(text.str()), entry.path().generic_string() + ":", found);
    }
    EXPECT_GT(layouts, 100);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

} // namespace
} // namespace Engine
