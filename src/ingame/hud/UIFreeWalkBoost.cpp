/*
 * Shows the remaining time of a free-walk boost and releases the boost through its controller when
 * the displayed time runs out. Setup first shows a provisional end, then replaces it with the
 * controller's own end time once the count has started.
 */
#include "ingame/hud/UIFreeWalkBoost.h"

#include "app/shell/GameManager.h"
#include "app/widgets/time/UIRemainTime.h"
#include "ingame/freewalk/FreeWalkBoostController.h"
#include "net/session/ServerTime.h"

namespace Velk {

VELK_REGISTER(UIFreeWalkBoost) {
    VELK_FIELDS(m_RootSceneObject, m_RemainTime);
}

namespace {

/// The server's time now; the epoch without a game manager.
DateTime Now() {
    return GameManager::IsValid() ? GameManager::I()->GetServerTime()->Get() : DateTime::UnixEpoch();
}

} // namespace

void UIFreeWalkBoost::Setup(const Ptr<FreeWalkBoostController>& controller) {
    m_FreeWalkBoostController = controller;
    // A null controller leaves the displayed time as it was.
    if (!controller)
        return;
    // Until the count starts, the whole length shows.
    if (m_RemainTime)
        m_RemainTime->SetTime(Now() + TimeSpan::FromMinutes(controller->BoostTime()));
    controller->StartCount({this, [this] {
                                // Checked again because the controller may have been dropped by
                                // Deinit before the count starts.
                                if (!m_FreeWalkBoostController || !m_RemainTime)
                                    return;
                                // Handlers of an earlier Setup are removed first; otherwise
                                // Release would be called once for each Setup when the time runs
                                // out.
                                m_RemainTime->OnComplete.RemoveAll(this);
                                m_RemainTime->OnComplete.Add(this, [this] {
                                    if (m_FreeWalkBoostController)
                                        m_FreeWalkBoostController->Release();
                                });
                                // Set after the handler is in place, so that an end already
                                // reached can't complete unheard.
                                m_RemainTime->SetTime(m_FreeWalkBoostController->EndBoostTime());
                            }});
}

void UIFreeWalkBoost::ShowUI() {
    if (m_RootSceneObject && !m_RootSceneObject->IsActiveSelf())
        m_RootSceneObject->SetActive(true);
}

void UIFreeWalkBoost::HideUI() {
    if (m_RootSceneObject && m_RootSceneObject->IsActiveSelf())
        m_RootSceneObject->SetActive(false);
}

Routine UIFreeWalkBoost::Deinit() {
    // Dropped before the base class closes the window, which may take several frames: the
    // callbacks above then find no controller, and a time that runs out meanwhile doesn't call
    // Release.
    m_FreeWalkBoostController = nullptr;
    co_await UIWindowBase::Deinit();
}

} // namespace Velk
