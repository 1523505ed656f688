/*
 * Routes calls to one current slot among the named ones, where a slot holds either a text or the
 * player that reveals it. WhenStarted merges both configured lists and picks the first slot; after
 * that a text is registered with SetTextValue, shown with SelectDisplayText and revealed with
 * PlayText. The registered texts belong to the controller, not to a slot, so switching slots keeps
 * them.
 */
#include "episode/text/EpisodeTextController.h"

#include "engine/core/strings/Strings.h"
#include "engine/scene/SceneObject.h"
#include "episode/text/EpisodeText.h"
#include "episode/text/EpisodeTextAnimation.h"
#include "episode/text/EpisodeTextInfo.h"

namespace Velk {

VELK_REGISTER(EpisodeTextEntry) {
    VELK_FIELDS(Key, Value);
}
VELK_REGISTER(EpisodeTextAnimationPlayerEntry) {
    VELK_FIELDS(Key, Value);
}
VELK_REGISTER(EpisodeTextController) {
    VELK_FIELDS(m_EntryTexts, m_EntryTextAnimPlayers);
}

void EpisodeTextController::WhenStarted() {
    m_Entries.clear();
    for (const EpisodeTextEntry& entry : m_EntryTexts) {
        m_Entries.push_back({entry.Key, entry.Value});
    }
    // Players come after texts, so where a key is in both lists the lookup finds the text.
    for (const EpisodeTextAnimationPlayerEntry& entry : m_EntryTextAnimPlayers) {
        m_Entries.push_back({entry.Key, entry.Value});
    }
    // Throws when both lists are empty: a controller needs at least one slot.
    m_CurrentText = m_Entries.at(0).Value;
}

Handle<EpisodeText> EpisodeTextController::TextOf(const Handle<Component>& slot) {
    if (const auto text = slot.As<EpisodeText>())
        return text;
    if (const auto player = slot.As<EpisodeTextAnimationPlayer>())
        return player->GetText();
    return nullptr;
}

Handle<EpisodeText> EpisodeTextController::CurrentText() const {
    return TextOf(m_CurrentText);
}

// A slot with a plain text gets a player on its object when it has none, so it can be revealed
// too.
Handle<EpisodeTextAnimationPlayer> EpisodeTextController::CurrentAnimationPlayer() const {
    if (const auto player = m_CurrentText.As<EpisodeTextAnimationPlayer>())
        return player;
    const Handle<EpisodeText> text = CurrentText();
    return text ? text->GetSceneObject()->GetOrAddComponent<EpisodeTextAnimationPlayer>() : nullptr;
}

void EpisodeTextController::ChangeEpisodeText(const std::string& key) {
    const auto found = std::ranges::find_if(
        m_Entries, [&](const TextEntry& entry) { return Strings::EqualsIgnoreCase(entry.Key, key); });
    // Only the handle moves: a reveal in the former slot runs on, and ForcedTermination then
    // reaches the new slot.
    if (found != m_Entries.end())
        m_CurrentText = found->Value;
}

void EpisodeTextController::SetTextValue(const std::optional<std::string>& text) {
    if (!m_TextAnalysis)
        m_TextAnalysis = Make<EpisodeTextAnalysis>();
    m_TextAnalysis->AddTextInfo(text.value_or(std::string()), true);
}

void EpisodeTextController::SelectDisplayText(const std::optional<std::string>& text) {
    // Null stands both for an unregistered text and for no SetTextValue yet. An absent text falls
    // back to the same key as in SetTextValue.
    const Ptr<EpisodeTextInfo> info =
        m_TextAnalysis ? m_TextAnalysis->GetTextInfo(text.value_or(std::string())) : nullptr;
    if (!info)
        throw InvalidOperationException("The episode text \"" + text.value_or(std::string()) +
                                        "\" is shown without having been registered");
    CurrentText()->SetTextInfo(info);
}

void EpisodeTextController::PlayText(const Action<>& onComplete) {
    CurrentAnimationPlayer()->Play(onComplete);
}

void EpisodeTextController::ForcedTermination() {
    CurrentAnimationPlayer()->ImmediateEnd();
}

// Takes effect at the next reveal that Play starts or restarts; until then a running one keeps its
// time.
void EpisodeTextController::SetAnimationParam(float speed) {
    CurrentAnimationPlayer()->DisplaySpeed = speed;
}

void EpisodeTextController::SetFontAlpha(float alpha) {
    const Handle<EpisodeText> text = CurrentText();
    text->SetColor(text->Color().WithAlpha(alpha));
}

void EpisodeTextController::ResetFontAlpha() {
    const Handle<EpisodeText> text = CurrentText();
    text->SetColor(text->Color().WithAlpha(text->DefaultParameter().FontColor.a));
}

void EpisodeTextController::SetFontColor(const Color& color) {
    const Handle<EpisodeText> text = CurrentText();
    // The argument's alpha is dropped for the current one, so a colour change leaves a fade alone:
    // at alpha 0.5, opaque red becomes red at 0.5.
    text->SetColor(color.WithAlpha(text->Color().a));
}

void EpisodeTextController::ResetFontColor() {
    const Handle<EpisodeText> text = CurrentText();
    text->SetColor(text->DefaultParameter().FontColor.WithAlpha(text->Color().a));
}

void EpisodeTextController::ResetText() {
    CurrentText()->ResetText();
}

void EpisodeTextController::ResetAllText() {
    for (const TextEntry& entry : m_Entries) {
        if (const Handle<EpisodeText> text = TextOf(entry.Value))
            text->ResetText();
    }
}

} // namespace Velk
