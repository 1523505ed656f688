#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class Text;
}

// A choice dialog: an optional header and one button per answer. The caller learns the index chosen, or that the
// player cancelled, and then that the dialog has closed.

namespace Velk {

class FreeQuestionDialogParam final : public Object {
public:
    FreeQuestionDialogParam() = default;
    FreeQuestionDialogParam(std::string header, std::vector<std::string> questions);

    Ptr<FreeQuestionDialogParam> SetQuestion(std::string header, std::vector<std::string> questions);
    Ptr<FreeQuestionDialogParam> OnSubmit(Action<int32_t> callback);
    Ptr<FreeQuestionDialogParam> OnCancel(Action<> callback);
    Ptr<FreeQuestionDialogParam> OnComplete(Action<> callback);

    void Submit(int32_t index) const { onSubmit(index); }
    void Cancel() const { onCancel(); }
    void Complete() const { onComplete(); }

    /// Empty hides the header.
    std::string Header;
    /// One button each, in order.
    std::vector<std::string> Questions;
    Action<int32_t> onSubmit;
    Action<> onCancel;
    Action<> onComplete;
};

/// The dialog's window: the header, and a copy of the button template per answer.
class UIFreeQuestionDialog : public UIWindowBase {
public:
    void Setup(const Ptr<FreeQuestionDialogParam>& param);
    /// Runs the parameter's submit with the answer's index, then closes.
    void OnClickSubmit(int32_t index);
    /// Runs the parameter's cancel, then closes.
    void OnClickCancel();

private:
    VELK_REFLECT(UIFreeQuestionDialog);

    Handle<Engine::Text> m_HeaderBody;
    Handle<SceneObject> m_ContentsWindow;
    Handle<SceneObject> m_ButtonObject;
    Ptr<FreeQuestionDialogParam> m_Param;
};

/// The screen of the dialog; its finish runs the parameter's completion, however it closes.
class FreeQuestionDialogScene : public UIScene<FreeQuestionDialogParam> {
public:
    static constexpr const char* LAYOUT = "FreeQuestionDialog";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(FreeQuestionDialogScene);
    void StartImpl() override;
    void FinishImpl() override;
};

} // namespace Velk
