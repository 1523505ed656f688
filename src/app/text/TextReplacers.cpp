/*
 * Writes stored texts into labels when their components start. ITextReplacer fetches the text and
 * leaves the writing to its subclasses, one for each kind of label, while PlatformTextSetText
 * picks one of two ids and writes by itself.
 */
#include "app/text/TextReplacers.h"

#include "engine/text/WorldText.h"
#include "engine/ui/graphics/Text.h"
#include "text/TextHolder.h"

namespace Multilingual {

VELK_REGISTER(ITextReplacer) {
    VELK_FIELDS(m_Id);
    VELK_METHODS(UpdateText);
}
VELK_REGISTER(TextReplacer) {}
VELK_REGISTER(TextMeshReplacer) {}

void ITextReplacer::WhenStarted() {
    // Without the store the label keeps its text. UpdateText makes no such check of its own.
    if (TextHolder::IsValid())
        UpdateText();
}

void TextReplacer::SetText(const std::string& text) {
    GetComponent<Text>()->SetText(text);
}

void TextMeshReplacer::SetText(const std::string& text) {
    GetComponent<WorldText>()->SetText(text);
}

} // namespace Multilingual

namespace Velk {

VELK_REGISTER(PlatformTextSetText) {
    VELK_FIELDS(m_Mobile, m_PC);
}

void PlatformTextSetText::WhenStarted() {
    // Here a missing label is tolerated and nothing is written.
    if (const Handle<Text> label = GetComponent<Text>(); label && TextHolder::IsValid())
        (PlatformUtility::IsStandaloneWin ? m_PC : m_Mobile).SetText(*label);
}

} // namespace Velk
