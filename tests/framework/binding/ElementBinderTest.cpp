/*
 * Tries single binders and converters, mostly through tables of cases that each open a small
 * layout. Node builds the usual one, a node "It" whose binder reads the untyped property Any, so a
 * case can supply a value of whatever type it needs. A test sets the model, opens the layout and
 * reads the node's text, size or active state, then often changes the model again to see the
 * binder follow.
 */
#include "BoundLayout.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/binding/converters/DictionaryAsset.h"
#include "framework/binding/elements/TimeBinders.h"

namespace Nivora::DataBinding {
namespace {

// The numbers matter: the dictionary test looks Summer up as 1.
VELK_ENUM(Season, Spring = 0, Summer = 1);

/// A binder on the property Any, with further settings and perhaps other components.
std::string Node(const std::string& binder, const std::string& settings, const std::string& others = "") {
    // Commas are added only for parts that are not empty, so callers pass settings and components
    // without a leading or trailing one.
    return R"("/It": {"RectTransform": {}, ")" + binder + R"(": {"path": "Any")" + (settings.empty() ? "" : ", ") +
           settings + "}" + (others.empty() ? "" : ", ") + others + "}";
}

TEST_F(BoundLayout, ActivateBindersShowAndHide) {
    // Each row gives a value that hides the node and one that shows it. With "value": 3 and
    // "Less", 3 hides because 3 < 3 is false, and 2 shows. The empty-string binder tells null,
    // which hides, from "", which shows.
    const struct {
        std::string binder, settings;
        Value hides, shows;
    } cases[] = {
        {"ActivateBinder", "", false, true},
        {"ActivateBinder", R"("inverse": true)", true, false},
        {"ActivateObjectBinder", "", nullptr, 0},
        {"ActivateIntBinder", R"("comparativeType": "Greater", "inverse": true)", 1, 0},
        {"ActivateIntBinder", R"("value": 3, "comparativeType": "Less")", 3, 2},
        {"ActivateEnumBinder", R"("enumValue": "Summer")", Season::Spring, Season::Summer},
        {"ActivateStringEmptyBinder", "", nullptr, ""},
    };
    for (const auto& [binder, settings, hides, shows] : cases) {
        SCOPED_TRACE(binder + " " + settings);
        model = Make<SampleViewModel>();
        // The hiding value is there before the layout opens, so it tests the first binding; the
        // showing value set later tests the reaction to a change.
        model->m_Any.SetValue(hides);
        Open(Node(binder, settings));
        EXPECT_FALSE(root->Find("It")->IsActiveSelf());
        model->m_Any.SetValue(shows);
        EXPECT_TRUE(root->Find("It")->IsActiveSelf());
    }
}

TEST_F(BoundLayout, ACollectionShowsItsNodeWhileItHasRowsAndAnIndexPicksAChild) {
    Open(R"("/Empty": {"ActivateCollectionCountBinder": {"path": "Rows", "inverse": true}},
            "/Filled": {"ActivateCollectionCountBinder": {"path": "Rows"}},
            "/Pick": {"SelectChildActivateBinder": {"path": "Count"}, "/A": {}, "/B": {}, "/C": {}})");
    const auto shows = [&](std::string_view path) { return root->Find(path)->IsActiveSelf(); };
    EXPECT_TRUE(shows("Empty"));
    EXPECT_FALSE(shows("Filled"));
    model->m_Rows.Add(Make<SampleViewModel>());
    EXPECT_FALSE(shows("Empty"));
    EXPECT_TRUE(shows("Filled"));
    // Replacing a row leaves the count at one, so the node must not be hidden by it.
    model->m_Rows.SetItem(0, Make<SampleViewModel>());
    EXPECT_TRUE(shows("Filled"));
    model->m_Rows.RemoveAt(0);
    EXPECT_FALSE(shows("Filled"));

    // Index 3 lies past the last child and hides all three. The 1 after it checks that a child
    // comes back from that state.
    for (const auto& [index, visible] : {std::pair{0, "A"}, {2, "C"}, {3, ""}, {1, "B"}}) {
        model->m_Count.Set(index);
        std::string seen;
        for (const char* child : {"A", "B", "C"})
            seen += shows(std::string("Pick/") + child) ? child : "";
        EXPECT_EQ(seen, visible) << index;
    }
}

TEST_F(BoundLayout, TextBindersAndConvertersWriteTheirTexts) {
    // The time texts keep the two largest units or fewer: 90061 seconds are 1 day, 1 hour, 1
    // minute and 1 second but show only the day, and 3661 shows hour and minute. Minutes are cut
    // and not rounded, so 7199 gives one hour. With a separator, 3725 is 1:02:05 and shows as
    // 02:05.
    const struct {
        std::string binder, settings, converter;
        Value value;
        std::string text;
    } cases[] = {
        {"MeshTextBinder", R"("formatString": "[{0}]")", "", nullptr, "[]"},
        {"TimeMeshTextBinder", "", "", 90061, "1日"},
        {"TimeMeshTextBinder", "", "", 3661, "1時間1分"},
        {"TimeMeshTextBinder", R"("isDrawHourAndMinutes": false)", "", 7199, "1時間"},
        {"TimeMeshTextBinder", R"("formatString": "あと{0}")", "", 61, "あと1分1秒"},
        {"TimeMeshTextBinder", R"("separateCharacter": ":")", "", 3725, "02:05"},
        {"CounterBadgeBinder", R"("meshText": "#It")", "", 99, "99"},
        {"CounterBadgeBinder", R"("meshText": "#It")", "", 100, "99+"},
        {"UIDateTimeBinder", R"("format": "yyyy/MM/dd")", "", DateTime::FromUnixSeconds(86400), "1970/01/02"},
        {"MeshTextBinder", "", R"("BoolIntConverter": {"falseValue": -1})", nullptr, "-1"},
        {"MeshTextBinder", "", R"("BoolIntConverter": {})", 7, "1"},
        {"MeshTextBinder", "", R"("IntBoolConverter": {"value": 3, "comparativeType": "Greater"})", 4, "True"},
        {"MeshTextBinder", "", R"("IntOffsetConverter": {"offset": 1})", 0, "1"},
        {"MeshTextBinder", "", R"("StringPredicateConverter": {})", nullptr, "False"},
        {"MeshTextBinder", "", R"("StringBoolConverter": {}, "BoolIntConverter": {"trueValue": 5})", "x", "5"},
        {"MeshTextBinder", "", R"("DeleteNewLineCodeConverter": {})", "a\r\nb\nc", "abc"},
        {"MeshTextBinder", "", R"("FieldAccessor": {"fieldName": "y"})", Vector2(1, 2), "2"},
    };
    for (const auto& [binder, settings, converter, value, text] : cases) {
        model = Make<SampleViewModel>();
        model->m_Any.SetValue(value);
        // Converters run in the order they are written: "x" first becomes true through
        // StringBoolConverter, then 5 through BoolIntConverter.
        Open(Node(binder, settings, R"("Text": {})" + std::string(converter.empty() ? "" : ", ") + converter));
        EXPECT_EQ(TextOf("It"), text) << binder << " " << settings << " " << converter;
    }
}

TEST_F(BoundLayout, AConverterServesOnlyItsTarget) {
    model->m_Count.Set(4);
    Open(R"("/It": {"Text": {}, "MeshTextBinder": {"path": "Count"}, "ActivateBinder": {"path": "Count"},
                    "IntPredicateConverter": {"compareValue": 4, "target": "#It:ActivateBinder"}})");
    // The converter names ActivateBinder as its target, so the text shows the plain number and not
    // the result of the comparison.
    EXPECT_EQ(TextOf("It"), "4");
    model->m_Count.Set(5);
    EXPECT_FALSE(root->Find("It")->IsActiveSelf());
}

TEST_F(BoundLayout, IndexBindersHideOutsideTheirLists) {
    Open(R"("/Icon": {"Image": {}, "SpriteSelectBinder": {"path": "Count", "offsetIndex": -1,
                                                          "sprites": ["UI/Art/IconGem", "UI/Art/IconEgg"]}},
            "/Page": {"PrefabSelectBinder": {"path": "Count", "offsetIndex": -1, "prefabs": ["UI/Kit/Icon", "UI/Kit/Slot"]}},
            "/Bar": {"RectTransform": {}, "IntGaugeBinder": {"path": "Count", "minWidth": 10, "maxWidth": 210}})");
    // The offset of -1 maps 1 and 2 to the list entries 0 and 1, while 0 and 3 fall outside at
    // either end. The last 2 checks the return from outside.
    for (const int value : {0, 1, 2, 3, 2}) {
        model->m_Count.Set(value);
        // Frames must pass before the children are counted, so that a replaced prefab is no longer
        // among them.
        Testing::RunFrames();
        const bool isInside = value == 1 || value == 2;
        EXPECT_EQ(Find<Image>("Icon")->IsEnabled(), isInside);
        EXPECT_EQ(root->Find("Page")->IsActiveSelf(), isInside);
        EXPECT_EQ(Find<Transform>("Page")->ChildCount(), isInside ? 1 : 0);
        // The bar widens by 2 for each count from its minWidth of 10, so a count of 3 gives 16.
        EXPECT_FLOAT_EQ(Find<RectTransform>("Bar")->Size().x, 10 + 2 * value);
    }
    EXPECT_EQ(Find<Image>("Icon")->GetSprite()->Name(), "IconEgg");
}

TEST_F(BoundLayout, TabsSelectByKeyInBothDirections) {
    model->m_Count.Set(2);
    Open(R"("/Tabs": {"template": "UI/Kit/TabBar",
                      "/One": {"template": "UI/Kit/Tab", "ToggleGroupIntBinder": {"path": "Count", "key": 1}},
                      "/Two": {"template": "UI/Kit/Tab", "ToggleGroupIntBinder": {"path": "Count", "key": 2}}})");
    Testing::RunFrames();
    // Opening the tab bar must not write a selection of its own into the model, which would turn
    // the 2 into a 1.
    EXPECT_EQ(model->m_Count.Get(), 2);
    EXPECT_TRUE(Find<Toggle>("Tabs/Two")->IsOn());
    Find<Toggle>("Tabs/One")->SetIsOn(true);
    EXPECT_EQ(model->m_Count.Get(), 1);
    model->m_Count.Set(2);
    EXPECT_FALSE(Find<Toggle>("Tabs/One")->IsOn());
}

TEST_F(BoundLayout, ALongTextShrinksToItsRoom) {
    Open(R"("/It": {"RectTransform": {"size": [100, 30]}, "Text": {}, "MeshTextBinder": {"path": "Name"},
                    "LayoutElementScaleBinder": {"path": "Name", "enableX": true}})");
    model->m_Name.Set("A name that is far too long");
    const Handle<RectTransform> rect = Find<RectTransform>("It");
    EXPECT_GT(rect->Size().x, 150);
    // The rectangle grows to fit the text and the scale brings it back to the room of 100: a width
    // of 200 would need a scale of 0.5.
    EXPECT_NEAR(rect->Size().x * rect->LocalScale().x, 100, 0.01f);
}

TEST_F(BoundLayout, ACountDownStopsAtZeroUntilAnotherTimerComes) {
    // The test changes the seconds without telling the model, so the binder has to ask for Remain
    // again as frames pass.
    struct Timer : Object, CountDownBinder::ITimer {
        TimeSpan Remain() const override { return TimeSpan::FromSeconds(seconds); }
        double seconds = 0;
    };
    const auto timer = Make<Timer>();
    model->m_Any.SetValue(timer);
    Open(Node("CountDownBinder", "", R"("Text": {})"));
    EXPECT_EQ(TextOf("It"), "00:00");
    // 75 seconds read 01:15, and -1 is shown as zero and ends the count, so the 30 after it is
    // ignored. The zero shown on opening did not end it.
    for (const auto& [seconds, text] : {std::pair{75, "01:15"}, {-1, "00:00"}, {30, "00:00"}}) {
        timer->seconds = seconds;
        Testing::RunFrames();
        EXPECT_EQ(TextOf("It"), text);
    }
    // Notify hands over the same timer once more, which is enough to start the count again.
    model->m_Any.Notify();
    EXPECT_EQ(TextOf("It"), "00:30");
}

TEST(DictionaryAsset, TakesTheFirstRuleThatHolds) {
    struct Grades : EnumDictionaryAsset<std::string, DataSetBase<int, std::string>> {
        // The order of the entries decides, because the search stops at the first threshold that
        // is not below the key. For 15 the rule 15 <= 10 fails and 15 <= 20 holds, giving "B".
        Grades() { _dataSetList = {{10, "A", ComparativeType::Lequal}, {20, "B", ComparativeType::Lequal}}; }
    };
    const auto grades = Make<Grades>();
    EXPECT_EQ(grades->GetValue(15), "B");
    // Summer counts as 1 and meets both rules, so the earlier "A" wins.
    EXPECT_EQ(grades->GetValue(Value(Season::Summer)), Value("A"));
    // 25 is above both thresholds, and a key that meets no rule yields an empty Value.
    EXPECT_TRUE(grades->GetValue(Value(25)).IsNone());
}

} // namespace
} // namespace Nivora::DataBinding
