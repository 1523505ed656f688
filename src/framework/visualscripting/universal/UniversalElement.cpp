/*
 * Initialises universal elements, evaluates conditions and owns the two caches that
 * RegisterUniversal fills.
 */
#include "framework/visualscripting/universal/UniversalElement.h"

#include "framework/logging/Log.h"

namespace Nivora::VisualScripting {

VELK_REGISTER(UniversalConditionParam) {
    VELK_SLOT(m_Reverse, "条件を反転").With(AdvancedAttribute{});
}

// The base hook runs first, so an action's terminated flag is cleared before OnInitialize, which
// may itself call Terminate.
void UniversalElementBase::Initialize() {
    OnBeforeInitialize();
    OnInitialize();
}

Logging::LogContext& UniversalElementBase::Log() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("universal-operation");
    return context;
}

bool UniversalConditionBase::Evaluate() {
    const bool condition = GetCondition();
    // Inequality works as an exclusive or: with m_Reverse true, true becomes false.
    return condition != m_Reverse.Resolve(*this);
}

ElementsCache& UniversalActionsCache() {
    static ElementsCache cache;
    return cache;
}

ElementsCache& UniversalConditionsCache() {
    static ElementsCache cache;
    return cache;
}

} // namespace Nivora::VisualScripting
