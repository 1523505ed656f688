/*
 * Hands a row's context to the ContextBinder on the same object, keeping the binder once found;
 * without one, the context is dropped and an error logged.
 */
#include "app/widgets/scrolling/BindingItems.h"

#include "engine/core/Log.h"

namespace Velk {

VELK_REGISTER(UIScrollViewContentBindingItem) {}
VELK_REGISTER(UIDrumrollViewContentBindingItem) {}

void UIScrollViewContentBindingItem::Setup(const Ptr<IContext>& context) {
    if (!m_ContextBinder) {
        m_ContextBinder = GetComponent<ContextBinder>();
    }
    if (m_ContextBinder) {
        m_ContextBinder->SetContext(context);
    } else {
        EngineLog::Error(GetSceneObject()->Name() + " にContect Binderが存在しません");
    }
}

} // namespace Velk
