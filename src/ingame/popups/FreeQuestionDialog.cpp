/*
 * Builds a dialog from a header and a list of answers, and reports the outcome through the
 * parameter object that scene and window share. The scene loads the layout and hands the parameter
 * to the window, which makes the answer buttons. A click runs submit or cancel and then closes the
 * window; the scene's finish runs the completion.
 */
#include "ingame/popups/FreeQuestionDialog.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

VELK_REGISTER(FreeQuestionDialogParam) {}
VELK_REGISTER(UIFreeQuestionDialog) {
    VELK_FIELDS(m_HeaderBody, m_ContentsWindow, m_ButtonObject);
    VELK_METHODS(OnClickCancel);
}
VELK_REGISTER(FreeQuestionDialogScene) {}

namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

FreeQuestionDialogParam::FreeQuestionDialogParam(std::string header, std::vector<std::string> questions)
    : Header(std::move(header)), Questions(std::move(questions)) {}

// Replaces the header and the questions together; callbacks set earlier stay in place.
Ptr<FreeQuestionDialogParam> FreeQuestionDialogParam::SetQuestion(std::string header,
                                                                  std::vector<std::string> questions) {
    Header = std::move(header);
    Questions = std::move(questions);
    return this;
}

Ptr<FreeQuestionDialogParam> FreeQuestionDialogParam::OnSubmit(Action<int32_t> callback) {
    onSubmit = std::move(callback);
    return this;
}

Ptr<FreeQuestionDialogParam> FreeQuestionDialogParam::OnCancel(Action<> callback) {
    onCancel = std::move(callback);
    return this;
}

Ptr<FreeQuestionDialogParam> FreeQuestionDialogParam::OnComplete(Action<> callback) {
    onComplete = std::move(callback);
    return this;
}

void UIFreeQuestionDialog::Setup(const Ptr<FreeQuestionDialogParam>& param) {
    m_Param = param;
    if (m_HeaderBody) {
        const bool hasHeader = param && !param->Header.empty();
        // Set in both directions, so a header that is inactive in the layout appears when there is
        // text for it.
        m_HeaderBody->GetSceneObject()->SetActive(hasHeader);
        if (hasHeader)
            m_HeaderBody->SetText(param->Header);
    }
    // Without a parameter the window has its header hidden and gets no answer buttons, and a
    // cancel click merely closes it.
    if (!param || !m_ButtonObject || !m_ContentsWindow)
        return;
    for (std::size_t index = 0; index < param->Questions.size(); ++index) {
        const Handle<SceneObject> button = Instantiate(m_ButtonObject, m_ContentsWindow->GetTransform());
        // The copy is switched on explicitly, so the template itself can stay inactive in the
        // layout.
        button->SetActive(true);
        if (const Handle<Text> label = button->GetComponentInChildren<Text>())
            label->SetText(param->Questions[index]);
        // Each button captures its own copy of the index: with three questions the clicks submit
        // 0, 1 and 2, in list order.
        const auto answer = static_cast<int32_t>(index);
        button->GetComponent<Button>()->onClick.Add(this, [this, answer] { OnClickSubmit(answer); });
    }
}

void UIFreeQuestionDialog::OnClickSubmit(int32_t index) {
    // The answer is reported before the close, so the caller has the index before closing can lead
    // to the completion.
    if (m_Param)
        m_Param->Submit(index);
    Close();
}

void UIFreeQuestionDialog::OnClickCancel() {
    if (m_Param)
        m_Param->Cancel();
    Close();
}

void FreeQuestionDialogScene::StartImpl() {
    const Ptr<FreeQuestionDialogParam> param = Param();
    // The lambda keeps its own reference to the parameter, so it stays valid until the window is
    // handed over.
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)
        ->Setup<UIFreeQuestionDialog>({this, [param](const Handle<UIFreeQuestionDialog>& window) {
                                           if (window)
                                               window->Setup(param);
                                       }});
}

void FreeQuestionDialogScene::FinishImpl() {
    // The completion carries no result; a caller that needs the choice must keep it from submit or
    // cancel.
    if (const Ptr<FreeQuestionDialogParam> param = Param())
        param->Complete();
}

} // namespace Velk
