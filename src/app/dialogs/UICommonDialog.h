/*
 * Declares the window that the common dialog's scene fills in, together with static helpers for
 * simple dialogs. The scene hides the buttons, sets the texts and gives an action to each button
 * it needs. A click then runs the stored action, which leads back to the scene; the window itself
 * neither records the answer nor closes.
 */
#pragma once

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class Text;
}

namespace Velk {

/// The window of the common dialog's layouts. The header and the middle button are optional parts.
class UICommonDialog : public UIWindowBase {
public:
    // Shorthands for CommonDialogParam. `isForceFront` has no effect: a new dialog is always in front.
    static void Show(std::string header, std::string message, const Action<>& onSubmit = {}, bool isForceFront = false);
    static void Show(std::string message, const Action<>& onSubmit = {}, bool isForceFront = false);
    /// These only build; the caller shows the result.
    [[nodiscard]] static Ptr<CommonDialogParam> YesNo(std::string message, const Action<>& onSubmit,
                                                      const Action<>& onCancel = {}, const Action<>& onComplete = {},
                                                      bool isForceFront = false);
    [[nodiscard]] static Ptr<CommonDialogParam> YesNo(std::string header, std::string message, const Action<>& onSubmit,
                                                      const Action<>& onCancel = {}, const Action<>& onComplete = {},
                                                      bool isForceFront = false);
    // A nullopt label means the standard text, and an empty string ends up the same once the
    // button is set.
    [[nodiscard]] static Ptr<CommonDialogParam> YesNo(std::string header, std::string message,
                                                      CommonDialogParam::Label yesButtonName,
                                                      CommonDialogParam::Label noButtonName, const Action<>& onSubmit,
                                                      const Action<>& onCancel = {}, const Action<>& onComplete = {},
                                                      bool isForceFront = false);

    using UIWindowBase::Init;
    using UIWindowBase::Show;

    // Hides the buttons only; texts and stored actions stay as they were.
    void Initialize() { HideAllButton(); }
    void Init(const std::string& header, const std::string& message, const Action<>& onSubmit, const Action<>& onCancel,
              const std::string& submitButtonName = {}, const std::string& cancelButtonName = {});
    void HideAllButton();
    void SetText(const std::string& header, const std::string& message);
    /// These show their button. An empty text gives "OK", the layout's own label and "Cancel".
    void SetSubmitButton(const Action<>& onClick, const std::string& text);
    // The action is stored even if the layout has no middle button.
    void SetMiddleButton(const Action<>& onClick, const std::string& text);
    void SetCancelButton(const Action<>& onClick, const std::string& text);

    // The click methods run the action stored last, whether or not the button is showing.
    void OnClickSubmit() { onSubmit(); }
    void OnClickMiddle() { onMiddle(); }
    void OnClickCancel() { onCancel(); }

private:
    VELK_REFLECT(UICommonDialog);

    // May be null; SetText then leaves m_HeaderBody alone, so the two belong together.
    Handle<SceneObject> m_Header;
    Handle<Text> m_HeaderBody;
    Handle<Text> m_MessageBody;
    // Must exist wherever SetSubmitButton is called, which the scene does not do for Close and
    // NoButton dialogs.
    Handle<SceneObject> m_SubmitButton;
    // May be null, and m_MiddleButtonText is then not used.
    Handle<SceneObject> m_MiddleButton;
    Handle<SceneObject> m_CancelButton;
    Handle<Text> m_SubmitButtonText;
    Handle<Text> m_MiddleButtonText;
    Handle<Text> m_CancelButtonText;

    Action<> onSubmit;
    Action<> onMiddle;
    // In a Close dialog the scene stores an action here that answers Submit.
    Action<> onCancel;
};

} // namespace Velk
