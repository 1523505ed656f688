#include "app/systemui/AlertQueue.h"

#include "app/shell/GameManager.h"
#include "app/systemui/UIAlert.h"
#include "app/systemui/UIManager.h"
#include "engine/scene/Instantiate.h"

namespace Velk {

void AlertQueue::Add(Alert alert) {
    m_Waiting.push_back(std::move(alert));
    ShowNext();
}

void AlertQueue::ShowNext() {
    if (m_View || m_Waiting.empty())
        return;
    const Alert alert = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    m_View = Instantiate(Handle<SceneObject>(m_Template), m_Manager->GetTransform());
    TakeInput(alert);
    m_View->GetComponent<UIAlert>()->Setup(alert, {this, &AlertQueue::Close});
}

void AlertQueue::Close(bool goesOn) {
    ReturnInput();
    Destroy(std::exchange(m_View, nullptr));
    if (goesOn)
        ShowNext();
    else
        GameManager::BackToTitle();
}

void AlertQueue::TakeInput(const Alert&) {
    m_Manager->Lock();
}

void AlertQueue::ReturnInput() {
    m_Manager->Unlock();
}

} // namespace Velk
