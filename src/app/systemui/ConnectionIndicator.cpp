/*
 * Switches the connection display on and off as its Locker is locked and unlocked.
 */
#include "app/systemui/ConnectionIndicator.h"

#include "app/text/TextReplacers.h"
#include "engine/ui/canvas/Canvas.h"

namespace Velk {

VELK_REGISTER(ConnectionIndicator) {
    VELK_FIELDS(m_LoadIcon);
}

void ConnectionIndicator::Init() {
    m_Canvas = GetComponent<Canvas>();
    SetShown(false);
}

void ConnectionIndicator::SetShown(bool shown) {
    m_Canvas->SetEnabled(shown);
    m_LoadIcon->SetActive(shown);
}

void ConnectionIndicator::UpdateText() {
    // The icon is inactive while unlocked, so without Inactive::Include any texts under it would
    // be missed.
    for (const auto& replacer : GetComponentsInChildren<Multilingual::ITextReplacer>(Inactive::Include))
        replacer->UpdateText();
}

} // namespace Velk
