#pragma once

#include "outgame/party/PartyEditScene.h"

namespace Velk {

class CommonDialogParam;

/// The yes/no questions that one change of a unit asks before it is applied. The confirmations' actions run, in the
/// order they were queued, only once every question has been answered yes, and then the final action; a no to any
/// question drops them all, so nothing of the change is applied.
class PartyEditScene::ChangeWarningNotification final : public Object {
public:
    /// The action, when given, runs only if every queued question is confirmed.
    void Enqueue(Ptr<CommonDialogParam> dialog, Action<> onConfirm);
    /// Asks the queued questions over the screen one after another; with none, applies at once.
    void Run(const Ptr<PartyEditScene>& scene, Action<> onSubmitAll);
    /// Applies everything queued without asking.
    void Finish();
    bool IsEmpty() const { return m_Queue.empty(); }

private:
    void Next();
    void Abort();
    void Forget();

    std::deque<Ptr<CommonDialogParam>> m_Queue;
    Ptr<PartyEditScene> m_Scene;
    std::vector<Action<>> m_OnSubmitForeachParam;
    Action<> m_OnSubmitAll;
};

} // namespace Velk
