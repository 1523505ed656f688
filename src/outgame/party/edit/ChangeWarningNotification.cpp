/*
 * Asks the queued dialogs one at a time and holds their actions back until the last is confirmed.
 * Run stores the final action, Next wires each dialog's answers to itself or to Abort, and an
 * empty queue leads to Finish.
 */
#include "outgame/party/edit/ChangeWarningNotification.h"

#include "app/dialogs/CommonDialogParam.h"

namespace Velk {

void PartyEditScene::ChangeWarningNotification::Enqueue(Ptr<CommonDialogParam> dialog, Action<> onConfirm) {
    m_Queue.push_back(std::move(dialog));
    if (onConfirm)
        m_OnSubmitForeachParam.push_back(std::move(onConfirm));
}

void PartyEditScene::ChangeWarningNotification::Run(const Ptr<PartyEditScene>& scene, Action<> onSubmitAll) {
    m_Scene = scene;
    m_OnSubmitAll = std::move(onSubmitAll);
    Next();
}

void PartyEditScene::ChangeWarningNotification::Next() {
    if (m_Queue.empty()) {
        Finish();
        return;
    }
    const Ptr<CommonDialogParam> dialog = m_Queue.front();
    // Removed before it is shown, so that the Next called by a yes finds the following question.
    m_Queue.pop_front();
    dialog->OnSubmit({this, &ChangeWarningNotification::Next})->OnCancel({this, &ChangeWarningNotification::Abort});
    dialog->Show();
}

void PartyEditScene::ChangeWarningNotification::Finish() {
    // Taken first: an action may queue the next change.
    std::vector<Action<>> actions = std::exchange(m_OnSubmitForeachParam, {});
    const Action<> onSubmitAll = std::exchange(m_OnSubmitAll, {});
    // Forget clears the queue, so it must precede the actions; afterwards it would wipe what an
    // action has queued.
    Forget();
    for (const Action<>& action : actions)
        action();
    onSubmitAll();
}

void PartyEditScene::ChangeWarningNotification::Abort() {
    m_Queue.clear();
    m_OnSubmitForeachParam.clear();
    m_OnSubmitAll = {};
    Forget();
}

void PartyEditScene::ChangeWarningNotification::Forget() {
    m_Queue.clear();
    m_Scene = nullptr;
}

} // namespace Velk
