#pragma once

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/PopupScene.h"

namespace Velk {

class GamePadControllInfo;
class UICommonDialog;

/// Shows what a CommonDialogParam describes. Each answer's callbacks run at most once, however often it is given.
class CommonDialogScene : public PopupScene<CommonDialogParam> {
public:
    /// Whether a button has been pressed.
    bool IsClosed() const { return !m_Answers.empty(); }

    bool IsEnableEscape() const override { return IsActive(); }
    bool IsTapInputBlockPanel() const override { return Param()->IsTapInputBlockPanel; }

protected:
    void StartImpl() override;
    void OnCompleteCreateScene() override;
    void FinishImpl() override;
    void OnCompleteDestroyScene() override;
    /// Answers as the last button does, and closes a dialog that was being kept open.
    bool Escape() override;

private:
    friend class CommonDialogHandle;
    /// The buttons, by the flags that name them.
    using Answer = RestrictAutoCloseType;

    static void Report(const CommonDialogParam& param, Answer answer);

    void SetUp(const Handle<UICommonDialog>& dialog);
    void SetUpButtons();
    void EditGamePadGuide(GamePadControllInfo& info) const;
    void Close(Answer answer);
    void CompleteOnce();

    Handle<UICommonDialog> m_Dialog;
    Ptr<UIInstance> m_UIInstance;
    /// More than one only for a dialog that is kept open.
    std::vector<Answer> m_Answers;
    bool m_IsCompleted = false;
};

/// Lets whoever opened a common dialog close it. It works once.
class CommonDialogHandle final : public Object {
public:
    explicit CommonDialogHandle(Handle<CommonDialogScene> scene) : m_Scene(std::move(scene)) {}

    /// Like Escape, unless a button has been pressed.
    void Close();
    /// Whatever has been pressed. Without an answer the dialog reports a cancel, unless its callbacks are early.
    void ForceComplete();

private:
    Handle<CommonDialogScene> m_Scene;
};

} // namespace Velk
