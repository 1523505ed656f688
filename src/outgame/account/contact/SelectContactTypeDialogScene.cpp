/*
 * Shows the popup that picks a contact type or category and hands the choice back as a number. The
 * parameter turns either enum into plain numbers, the view model keeps the selection as an index,
 * and confirming passes the value to the caller's callback before the scene completes. Cancelling
 * completes it without calling back.
 */
#include "outgame/account/contact/SelectContactTypeDialogScene.h"

namespace Velk {
namespace {

template <class E>
std::vector<int> Numbers(const std::vector<E>& values) {
    std::vector<int> numbers;
    for (const E value : values) {
        numbers.push_back(ToNumber(value));
    }
    return numbers;
}

} // namespace

VELK_REGISTER(SelectContactTypeDialogScene) {}

// Values start at 1 and button indices at 0: a current value of 3 is stored as index 2, and the
// view model's Selected() adds the 1 back.
SelectContactTypeDialogParameter::SelectContactTypeDialogParameter(Velk::ContactType current, Action<int> onClickOk,
                                                                   const std::vector<Velk::ContactType>& values)
    : Category(ContactSelectDialogCategory::ContactType), ActiveButtonType(Numbers(values)),
      CurrentSelection(ToNumber(current) - 1), OnClickOk(std::move(onClickOk)) {}

SelectContactTypeDialogParameter::SelectContactTypeDialogParameter(Velk::ContactCategory current, Action<int> onClickOk,
                                                                   const std::vector<Velk::ContactCategory>& values)
    : Category(ContactSelectDialogCategory::ContactCategory), ActiveButtonType(Numbers(values)),
      CurrentSelection(ToNumber(current) - 1), OnClickOk(std::move(onClickOk)) {}

Routine SelectContactTypeDialogScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    m_ViewModel = Make<SelectContactTypeDialogViewModel>();
    m_ViewModel->Setup(param->Category, param->CurrentSelection, param->ActiveButtonType);
    // Both handlers are attached before the layout is loaded with the model, so no click can come
    // before them.
    m_ViewModel->OnClickOk.Add(this, &SelectContactTypeDialogScene::Ok);
    m_ViewModel->OnClickCancel.Add(this, [this] { Complete(); });
    const Ptr<UIInstance> layout = LoadLayout("New/OutGameCommon/DialogBase_W920_H626_UIInquiry", m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void SelectContactTypeDialogScene::Ok() {
    if (m_ViewModel) {
        Param()->OnClickOk(m_ViewModel->Selected());
    }
    Complete();
}

} // namespace Velk
