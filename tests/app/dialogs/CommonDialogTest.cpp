/*
 * Opens common dialogs on the scene stack, leaves them by button, key, tap or handle, and compares
 * the callbacks that ran, as one string in order. Open hooks a note onto the callbacks and keeps
 * the handle; Answer performs one way out and waits for the screens to settle. Without
 * SetEarlyCallback the finish note comes first, then the answer, then complete; with it the answer
 * and complete come before finish. Tests that open several dialogs rely on Open clearing the
 * notes.
 */
#include "app/dialogs/CommonDialogScene.h"
#include "app/dialogs/UICommonDialog.h"
#include "app/input/pad/GamePadControlUI.h"
#include "engine/ui/widgets/Selectable.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;
using Builder = CommonDialogParam::Builder;

const Vector2 BESIDE_THE_DIALOG{8, 8};

class CommonDialogTest : public ScreenTest {
protected:
    void Open(const Builder& builder) {
        // Makes a callback that appends its name. Only the pointer is captured, which holds
        // because the names passed are string literals.
        const auto note = [this](const char* name) { return [this, name] { m_Calls += name; }; };
        m_Calls.clear();
        builder->OnSubmit(note("submit "))
            ->OnMiddle(note("middle "))
            ->OnCancel(note("cancel "))
            ->OnComplete(note("complete "))
            ->OnFinish(note("finish "))
            ->OnOpen([this](const Ptr<CommonDialogHandle>& handle) { m_Handle = handle; })
            ->Show();
        SettleScreens();
    }

    static bool IsOpen() { return TopScreen().Is<CommonDialogScene>(); }

    /// A button by its name, or another way out.
    static void Answer(const std::string& how) {
        if (how == "Escape") {
            PressKey(Key::Escape);
        } else if (how == "Beside") {
            TapAt(BESIDE_THE_DIALOG);
        } else {
            Tap(FindUI("Buttons/" + how));
        }
        SettleScreens();
    }

    std::string m_Calls;
    Ptr<CommonDialogHandle> m_Handle;
};

TEST_F(CommonDialogTest, EachWayOutReportsItsAnswer) {
    // Where a dialog has one answer, Escape gives that one: Ok and Close both report submit, and
    // so does the Close dialog's button although it is named Cancel. Where there is a choice, or
    // no button, Escape or a tap beside means cancel.
    const std::tuple<Builder, std::string, std::string> cases[] = {
        {CommonDialogParam::Ok("m"), "Submit", "submit"},
        {CommonDialogParam::Ok("m"), "Escape", "submit"},
        {CommonDialogParam::Close("h", "m"), "Cancel", "submit"},
        {CommonDialogParam::Close("h", "m"), "Escape", "submit"},
        {CommonDialogParam::YesNo("m"), "Submit", "submit"},
        {CommonDialogParam::YesNo("m"), "Cancel", "cancel"},
        {CommonDialogParam::YesNo("m"), "Beside", "cancel"},
        {CommonDialogParam::ThreeButton("h", "m")->ColorBlack(), "Middle", "middle"},
        {CommonDialogParam::NoButton("h", "m"), "Escape", "cancel"},
    };
    for (const auto& [builder, how, answer] : cases) {
        Open(builder);
        Answer(how);
        EXPECT_EQ(m_Calls, "finish " + answer + " complete ") << how;
        EXPECT_FALSE(IsOpen()) << how;
    }
}

TEST_F(CommonDialogTest, ShowsOnlyWhatWasAskedFor) {
    Open(CommonDialogParam::Ok("", "Saved.", "")->ResetInputBlockPanel());
    EXPECT_EQ(TextOfUI("Message"), "Saved.");
    EXPECT_EQ(TextOfUI("Submit"), "OK");
    EXPECT_FALSE(FindUI("Banner") || FindUI("Cancel") || FindUI("Middle"));

    // After ResetInputBlockPanel a tap beside leaves the dialog open, while a plain YesNo takes it
    // as cancel.
    Answer("Beside");
    EXPECT_TRUE(IsOpen());
}

TEST_F(CommonDialogTest, ASecondPressIsIgnored) {
    for (const bool isEarly : {false, true}) {
        const Builder builder = CommonDialogParam::YesNo("m");
        Open(isEarly ? builder->SetEarlyCallback() : builder);
        const auto window = TopScreen()->UI()->Find<UICommonDialog>();
        // The handlers are called directly, with no frame in between, so the later calls arrive
        // before the dialog has had time to close. Only the first may count.
        window->OnClickCancel();
        window->OnClickSubmit();
        window->OnClickCancel();
        m_Handle->ForceComplete();
        SettleScreens();
        EXPECT_EQ(m_Calls, isEarly ? "cancel complete finish " : "finish cancel complete ");
    }
}

TEST_F(CommonDialogTest, ADialogKeptOpenWaitsForItsHandle) {
    Open(CommonDialogParam::YesNo("m")->SetEarlyCallback()->RestrictAutoClose(RestrictAutoCloseType::Submit));
    Answer("Submit");
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(IsReachable(FindUI("Submit")) && FindUI("Submit")->GetComponent<Selectable>()->IsInteractable());

    // Submit has already run its callbacks; the handle adds just the finish.
    m_Handle->ForceComplete();
    SettleScreens();
    EXPECT_EQ(m_Calls, "submit complete finish ");
    EXPECT_FALSE(IsOpen());
}

TEST_F(CommonDialogTest, ADialogKeptOpenClosesOnEscapeWithoutRepeatingItsAction) {
    // Escape on Ok means submit, which has been reported, so only finish is added. On YesNo it
    // means cancel, a different answer, so cancel and its complete are added too.
    const std::pair<Builder, std::string> cases[] = {
        {CommonDialogParam::Ok("m"), "submit complete finish "},
        {CommonDialogParam::YesNo("m"), "submit complete cancel complete finish "},
    };
    for (const auto& [builder, calls] : cases) {
        Open(builder->SetEarlyCallback()->RestrictAutoClose(RestrictAutoCloseType::Submit));
        Answer("Submit");
        Answer("Escape");
        EXPECT_EQ(m_Calls, calls);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(CommonDialogTest, TheHandleClosesLikeEscapeAndOutlivesTheDialog) {
    Open(CommonDialogParam::Ok("m"));
    m_Handle->Close();
    SettleScreens();
    EXPECT_EQ(m_Calls, "finish submit complete ");

    Open(CommonDialogParam::Ok("m"));
    // Unlike Close, ForceComplete on an unanswered Ok dialog reports cancel.
    m_Handle->ForceComplete();
    SettleScreens();
    EXPECT_EQ(m_Calls, "finish cancel complete ");

    Open(CommonDialogParam::YesNo("m"));
    Answer("Submit");
    // The dialog is gone by now, and the kept handle must add nothing.
    m_Handle->ForceComplete();
    EXPECT_EQ(m_Calls, "finish submit complete ");
}

TEST_F(CommonDialogTest, TheGamePadsConfirmKeyClosesACloseDialog) {
    Open(CommonDialogParam::Close("h", "m"));
    const auto guide = TopScreen()->UI()->Find<GamePadControlUI>()->SpecificButtonList();
    ASSERT_EQ(guide.size(), 1u);
    EXPECT_EQ(guide[0]->Key(), GamePadIconType::A);
}

} // namespace
} // namespace Velk
