/*
 * Builds a page from JSON, binds a view model to its root and checks that binders carry property
 * changes to the widgets, and for toggles back to the model. The fixture holds one model and one
 * page per test; Show joins them, after which setting a property is enough to change the page. The
 * checks follow such a change directly, with no frames run in between.
 */
#include "app/binding/VelkViewModel.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/Page.h"
#include "support/engine/Player.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// Serves both as the context of the page and as a row inside m_Rows, so the slots of the
// collection test bind to the same property names.
struct Panel : VelkViewModel {
    Collection<Panel> m_Rows{this, "Rows"};
    Property<bool> m_Flag{this, "Flag"};
    Property<int> m_Index{this, "Index"};
    Property<std::string> m_Name{this, "Name"};
};

class ElementBindersTest : public testing::Test {
protected:
    // The context is set once the page exists, so binders first receive whatever the model holds
    // then. Values set before Show test the initial state and values set after it test updates.
    void Show(const std::string& members) {
        page = ShowPage(R"("ContextBinder": {}, )" + members);
        page->GetComponent<ContextBinder>()->SetContext(panel);
    }

    template <class T>
    Handle<T> Find(std::string_view path) const {
        return page->Find(path)->GetComponent<T>();
    }

    Ptr<Panel> panel = Make<Panel>();
    Handle<SceneObject> page;
};

TEST_F(ElementBindersTest, ShowSwitchAndTintByTheirValues) {
    // With an untouched model Flag is false and Index is 0. The inverse group is therefore usable,
    // the tint takes its first colour and the lamp its inactive one.
    Show(R"("/Named": {"ActivateStringBinder": {"path": "Name", "value": "egg"}},
        "/Group": {"CanvasGroup": {}, "CanvasGroupSwitchBinder": {"path": "Flag", "inverse": true}},
        "/Tint": {"Image": {}, "ColorsIntBinder": {"path": "Index", "colors": ["#f00", "#0f0"]}},
        "/Lamp": {"Image": {}, "ColorBoolBinder": {"path": "Flag", "activeColor": "#00f", "inActiveColor": "#888"}},
        "/Away": {"RectTransform": {"at": [30, 40]}, "OffScreenTransformBinder": {"path": "Flag"}})");
    EXPECT_FALSE(page->Find("Named")->IsActiveSelf());
    EXPECT_TRUE(Find<CanvasGroup>("Group")->Interactable());
    EXPECT_EQ(Find<Image>("Tint")->GetColor(), Color::Red());
    EXPECT_EQ(Find<Image>("Lamp")->GetColor(), Color::Parse("#888"));

    panel->m_Name.Set("egg");
    panel->m_Flag.Set(true);
    // Only indices 0 and 1 have a colour, so 2 falls outside the list and gives white rather than
    // keeping the previous red.
    panel->m_Index.Set(2);
    EXPECT_TRUE(page->Find("Named")->IsActiveSelf());
    const Handle<CanvasGroup> group = Find<CanvasGroup>("Group");
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(Find<Image>("Tint")->GetColor(), Color::White()) << "Outside its colours";
    EXPECT_EQ(Find<Image>("Lamp")->GetColor(), Color::Blue());
    EXPECT_EQ(page->Find("Away")->GetTransform()->LocalPosition(), Vector3(9999, 9999, 0));

    // The binder has to remember the position from the description, because the transform itself
    // holds 9999 while the object is away.
    panel->m_Flag.Set(false);
    EXPECT_EQ(page->Find("Away")->GetTransform()->LocalPosition(), Vector3(30, 40, 0));
}

TEST_F(ElementBindersTest, AButtonLooksDisabledWithoutLosingItsOwnColours) {
    Show(R"("/Buy": {"Image": {}, "Button": {}, "ButtonDisableColorBinder": {"path": "Flag"}})");
    const Handle<Button> buy = Find<Button>("Buy");
    // Taken before Flag changes, as the reference for the full set of colours that must come back.
    const StateColors own = buy->Colors();
    panel->m_Flag.Set(true);
    EXPECT_EQ(buy->Colors().normal, own.disabled);
    EXPECT_EQ(buy->Colors().pressed, own.disabled);
    // The binder changes the look alone: the button wears its disabled colour in the normal and
    // pressed states but still accepts input.
    EXPECT_TRUE(buy->Interactable());
    panel->m_Flag.Set(false);
    EXPECT_EQ(buy->Colors(), own);
}

TEST_F(ElementBindersTest, AToggleOfAGroupThatMayBeEmptyWritesItsKeyOrNothingLeft) {
    Show(R"("/Group": {"ToggleGroup": {"allowSwitchOff": true},
        "/A": {"RectTransform": {"at": [0, 100]}, "Image": {}, "Toggle": {"group": "#Group"},
            "AllowOffToggleGroupIntBinder": {"path": "Index", "key": 1}},
        "/B": {"RectTransform": {"at": [0, -100]}, "Image": {}, "Toggle": {"group": "#Group"},
            "AllowOffToggleGroupIntBinder": {"path": "Index", "key": 2}}})");
    // Index 2 switches B on through its key. The first tap moves the choice to A and writes 1; the
    // second switches A off, which allowSwitchOff permits, and writes 0 because no toggle is left
    // on.
    panel->m_Index.Set(2);
    EXPECT_TRUE(Find<Toggle>("Group/B")->IsOn());
    Tap(page->Find("Group/A"));
    EXPECT_EQ(panel->m_Index.Get(), 1);
    Tap(page->Find("Group/A"));
    EXPECT_EQ(panel->m_Index.Get(), 0);
}

TEST_F(ElementBindersTest, AKeywordReachesOnlyItsOwnGraphic) {
    Show(R"("/Lit": {"Image": {}, "UIGraphicMaterialKeywordEnableBinder": {"path": "Flag", "shaderKeyword": "GLOW"}},
        "/Other": {"Image": {}})");
    // Enabling the keyword on the shared default material would light Other as well, so Lit must
    // end up with a material of its own.
    panel->m_Flag.Set(true);
    EXPECT_TRUE(Find<Image>("Lit")->GetMaterial()->IsKeywordEnabled("GLOW"));
    EXPECT_FALSE(Find<Image>("Other")->GetMaterial()->IsKeywordEnabled("GLOW"));
    EXPECT_FALSE(Material::DefaultUi()->IsKeywordEnabled("GLOW"));
}

TEST_F(ElementBindersTest, FixedSlotsShowTheFirstRowsAndCloseUpBehindARemovedOne) {
    std::string slots;
    // Gives each slot its own context binder and a label bound to Name, so a slot shows the row
    // that it is handed.
    for (const char* name : {"A", "B", "C", "D"})
        slots += std::string(slots.empty() ? "" : ", ") + R"("/)" + name +
                 R"(": {"ContextBinder": {}, "/Label": {"Text": {}, "MeshTextBinder": {"path": "Name"}}})";
    // Six rows for four slots leave two waiting, which lets a removal pull a hidden row into view.
    std::vector<Ptr<Panel>> rows;
    for (int index = 0; index < 6; ++index) {
        rows.push_back(Make<Panel>());
        rows.back()->m_Name.Set(std::to_string(index));
    }
    // Two rows are present before the page exists, so the binder must also pick up rows that it
    // was never notified of.
    panel->m_Rows.AddRange(std::vector(rows.begin(), rows.begin() + 2));
    Show(R"("/Slots": {)" + slots +
         R"(, "InstancedContextCollectionBinder": {"path": "Rows",
            "contextBinders": ["#A:ContextBinder", "#B:ContextBinder", "#C:ContextBinder", "#D:ContextBinder"]}})");
    // Reads the slots as one character each: the row's number, or a dash for an inactive slot.
    const auto shown = [&] {
        std::string texts;
        for (const char* name : {"A", "B", "C", "D"}) {
            const Handle<SceneObject> slot = page->Find(std::string("Slots/") + name);
            texts += slot->IsActiveSelf() ? slot->GetComponentInChildren<Text>()->GetText() : "-";
        }
        return texts;
    };
    EXPECT_EQ(shown(), "01--");
    panel->m_Rows.AddRange(std::vector(rows.begin() + 2, rows.end()));
    EXPECT_EQ(shown(), "0123");
    // The list is now 0, 2, 3, 4, 5. The rows behind the gap move up one slot, and row 4 appears
    // in the last.
    panel->m_Rows.Remove(rows[1]);
    EXPECT_EQ(shown(), "0234");
    // Row 5 now stands in the list twice, first and last, and the binder must cope with the
    // duplicate.
    panel->m_Rows.SetItem(0, rows[5]);
    EXPECT_EQ(shown(), "5234");
    // The list becomes 5, 1, 2, 3, 4, 5, so row 4 is pushed out of the last slot again.
    panel->m_Rows.Insert(1, rows[1]);
    EXPECT_EQ(shown(), "5123");
    panel->m_Rows.Clear();
    EXPECT_EQ(shown(), "----");
}

} // namespace
} // namespace Velk
