/*
 * Drives text fields as a player would, by taps and typed keys, and checks what their helper
 * components do in answer. The fixture builds one form whose parts are wired by name: a short code
 * field that leads to a mail field, a mail field that switches an error toggle, and a growing
 * field inside a scroll view. The last test needs no form and checks a field's validation against
 * a rule given as a function.
 */
#include "app/widgets/textinput/InputFieldHelpers.h"
#include "app/widgets/textinput/ValidationCheckTextFieldViewModel.h"
#include "app/widgets/toggles/IUIToggle.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::Add("Form.json", R"({"template": "UI/Kit/Canvas", "EventSystem": {},
            "/Code": {"template": "UI/Kit/InputField", "RectTransform": {"at": [0, 200]},
                "InputField": {"characterLimit": 4},
                "UIAutoInputFieldSwitcher": {"inputField": "#Code", "nextInputField": "#Mail"}},
            "/Mail": {"template": "UI/Kit/InputField", "RectTransform": {"at": [0, 140]},
                "InvalidInputFieldChecker": {"actionData": [{"validationnType": "Email", "targetToggle": "#Error"}]}},
            "/Error": {"UIToggleAnimation": {}},
            "/View": {"template": "UI/Kit/ScrollView", "RectTransform": {"anchor": "Center", "size": [400, 100]},
                "InputFieldCaretScroller": {"field": "#Content", "scroll": "#View"},
                "/Viewport/Content": {"RectTransform": {"anchor": "Top"},
                    "InputField": {"multiline": true, "label": "#./Label"},
                    "FlexibleInputField": {"minWidth": 200, "maxWidth": 380, "minHeight": 100},
                    "/Label": "UI/Kit/Label"}}})");
        m_Form = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Form")));
        RunFrames();
    }

    // The component is looked up anew on each call, and the path has to exist in the form, since
    // the result of Find is used unchecked.
    Handle<InputField> Field(const char* path) const { return m_Form->Find(path)->GetComponent<InputField>(); }

    Handle<SceneObject> m_Form;
};

TEST_F(TextInputTest, AFullFieldPassesTheTypingOnAndErrorsShowAtOnce) {
    const auto error = m_Form->Find("Error")->GetComponent<IUIToggle>();
    Tap(Field("Code"));
    Type("123");
    EXPECT_TRUE(Field("Code")->IsFocused());
    // The fourth character reaches the limit of 4 and moves the focus, so the next text lands in
    // the mail field without a tap.
    Type("4");
    Type("a@b");
    EXPECT_EQ(Field("Mail")->GetText(), "a@b");
    // No frames are run between typing and this check, so the toggle has to follow the text
    // itself.
    EXPECT_TRUE(error->IsOn());
    Type(".com");
    EXPECT_FALSE(error->IsOn());
}

TEST_F(TextInputTest, AGrowingFieldKeepsItsCaretInView) {
    const auto field = Field("View/Viewport/Content");
    const auto view = m_Form->GetComponentInChildren<ScrollRect>();
    field->SetText("1\n2\n3\n4\n5\n6\n7\n8");
    // Eight lines make 240, 30 for each, while the short text leaves the width at its minimum of
    // 200.
    EXPECT_EQ(field->GetRectTransform()->Size(), (Vector2{200, 240}));

    // The content overhangs the view by 240 - 100 = 140. Caret 15 is the end of the text and caret
    // 1 the end of the first line. Caret 9 ends the fifth line, whose lower edge is at 150, so
    // coming from the top the view scrolls by just 50. The order of the cases matters for that
    // last value.
    for (const auto& [caret, position] : {std::pair{15, 0.0f}, {1, 1.0f}, {9, 1 - 50.0f / 140}}) {
        field->SetCaretPosition(caret);
        RunFrames(2);
        EXPECT_NEAR(view->VerticalNormalizedPosition(), position, 0.01) << caret;
    }
}

TEST(ValidationCheckTextFieldTest, AnErrorFoundOnRequestClearsAsTheTextIsMended) {
    using Field = ValidationCheckTextFieldViewModel;
    const auto field = Make<Field>([](const std::string& text, Field::CheckType check) {
        // The rule lets everything pass while the text changes, so an overlong text becomes an
        // error only through an explicit check.
        const bool isWrong = text.size() > 3 && check != Field::CheckType::OnValueChange;
        return isWrong ? Field::ErrorType::CountError : Field::ErrorType::None;
    });
    int solutions = 0;
    field->OnErrorSolution = [&] { ++solutions; };

    field->SetText("abcde");
    EXPECT_FALSE(field->IsError());
    field->ValidationCheck();
    field->SetText("abcd");
    // Four characters are still too many, so the error stays although the rule reports nothing for
    // a plain change of value.
    EXPECT_TRUE(field->IsError());
    field->SetText("abc");
    EXPECT_EQ(solutions, 1);

    field->Dispose();
    field->SetText("a");
    // The count is still that of "abc", as a disposed field no longer updates its properties.
    EXPECT_EQ(field->GetProperty("TextCount")->GetValue().As<int>(), 3);
}

} // namespace
} // namespace Velk
