/*
 * Opens the question dialog as a real screen, taps its buttons or presses a key, and checks which
 * callbacks ran and in what order. The callbacks write single letters into a shared journal, so
 * one string comparison covers both the calls and their sequence. Screens have to settle after
 * each input before the journal is read.
 */
#include "ingame/popups/FreeQuestionDialog.h"

#include "engine/scene/Transform.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

struct FreeQuestionDialogTest : ScreenTest {
    // A submit writes "S" and the answer's index, a cancel "X" and the completion "C".
    Ptr<FreeQuestionDialogParam> Param(std::vector<std::string> answers, std::string header = "Which way?") {
        return Make<FreeQuestionDialogParam>(std::move(header), std::move(answers))
            ->OnSubmit({journal, [this](int32_t index) { journal->text += "S" + std::to_string(index); }})
            ->OnCancel({journal, [this] { journal->text += "X"; }})
            ->OnComplete({journal, [this] { journal->text += "C"; }});
    }
    /// The answer buttons shown, in order.
    std::vector<Handle<SceneObject>> Answers() const {
        std::vector<Handle<SceneObject>> answers;
        const Handle<Transform> list = FindUI("Body/Answers")->GetTransform();
        for (int index = 0; index < list->ChildCount(); ++index)
            answers.push_back(list->GetChild(index)->GetSceneObject());
        return answers;
    }

    struct Journal final : Object {
        std::string text;
    };
    // Passed along with each callback as well as captured through the fixture.
    Ptr<Journal> journal = Make<Journal>();
};

// Two answers with the same text are told apart by their index; the choice comes first, the closing after it.
TEST_F(FreeQuestionDialogTest, AChosenAnswerGivesItsIndexAndThenTheDialogCloses) {
    PushScreen<FreeQuestionDialogScene>(Param({"North", "South", "South"}));
    EXPECT_TRUE(FindUIText("Which way?"));
    const std::vector<Handle<SceneObject>> answers = Answers();
    ASSERT_EQ(answers.size(), 3U);
    // The third button shares its text with the second, so "S2C" proves that the index comes from
    // the position.
    Tap(answers[2]);
    SettleScreens();
    EXPECT_EQ(journal->text, "S2C");
    EXPECT_FALSE(TopScreen().Is<FreeQuestionDialogScene>());
}

TEST_F(FreeQuestionDialogTest, CancelRunsBeforeTheClosingAndEscapeRunsOnlyTheClosing) {
    PushScreen<FreeQuestionDialogScene>(Param({"Yes"}));
    Tap(FindUI("Buttons/Cancel"));
    SettleScreens();
    // Reads the journal and empties it in one step, so the second dialog starts with a blank one.
    EXPECT_EQ(std::exchange(journal->text, {}), "XC");

    // No answers and no header: only cancel or Escape close it.
    PushScreen<FreeQuestionDialogScene>(Param({}, ""));
    EXPECT_TRUE(Answers().empty());
    // An empty header leaves out the title object itself, not just its text.
    EXPECT_FALSE(FindUI("Banner/Title"));
    PressKey(Key::Escape);
    SettleScreens();
    EXPECT_EQ(journal->text, "C");
}

} // namespace
} // namespace Velk
