/*
 * Connects the number manager to the window's set-up and effect loading, which may run in either
 * order because both only top up the pools.
 */
#include "ingame/damagenumbers/UIDamageNumberWindow.h"

#include "ingame/damagenumbers/UIDamageNumberManager.h"

namespace Velk {

VELK_REGISTER(UIDamageNumberWindow) {
    VELK_FIELDS(m_NumberManager);
}

Routine UIDamageNumberWindow::Init() {
    if (m_NumberManager)
        m_NumberManager->Initialize();
    co_return;
}

Routine UIDamageNumberWindow::LoadEffect() {
    if (!m_NumberManager)
        co_return;
    co_await UIWindowBase::LoadEffect(m_NumberManager->GetCreateNumberPrefab());
}

} // namespace Velk
