#include "app/widgets/layouts/UIChildPlaceSelector.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// Which of a row's labels show, as "ABC" with a dash for a hidden one.
std::string Shown(const Handle<SceneObject>& row) {
    std::string shown;
    for (const char* name : {"A", "B", "C"})
        shown += row->Find(std::string("Labels/") + name)->IsActiveSelf() ? name : "-";
    return shown;
}

// Each row shows the label of its own place; a row added later gets its own, and one past the labels keeps them all.
TEST(UIChildPlaceSelectorTest, EachRowShowsTheLabelOfItsPlace) {
    Resources::Add("Row.json", R"({"/Labels": {"/A": {}, "/B": {}, "/C": {}}})");
    const Handle<SceneObject> rows = ShowPage(
        R"("UIChildPlaceSelector": {"path": "Labels"}, "/R0": {"template": "Row"}, "/R1": {"template": "Row"})");
    EXPECT_EQ(Shown(rows->Find("R0")), "A--");
    EXPECT_EQ(Shown(rows->Find("R1")), "-B-");

    const Handle<SceneObject> third = Instantiate(Resources::Load<SceneObject>("Row"), rows->GetTransform());
    EXPECT_EQ(Shown(third), "--C");
    const Handle<SceneObject> fourth = Instantiate(Resources::Load<SceneObject>("Row"), rows->GetTransform());
    EXPECT_EQ(Shown(fourth), "ABC") << "a place without a label of its own";
    third->SetSiblingIndex(0);
    EXPECT_EQ(Shown(third), "A--") << "a row that moves shows its new place";
    EXPECT_EQ(Shown(rows->Find("R0")), "-B-");
}

} // namespace
} // namespace Velk
