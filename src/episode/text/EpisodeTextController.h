#pragma once

#include "engine/scene/Component.h"
#include "episode/text/EpisodeTextHelper.h"

namespace Velk {

class EpisodeText;
class EpisodeTextAnalysis;
class EpisodeTextAnimationPlayer;

struct EpisodeTextEntry {
    std::string Key;
    Handle<EpisodeText> Value;
};

struct EpisodeTextAnimationPlayerEntry {
    std::string Key;
    Handle<EpisodeTextAnimationPlayer> Value;
};

/// The named text slots of a talk screen ("NormalSentence", "NarrationSentence", "FullMessage", the name plates):
/// registers and analyses their texts, shows one in the current slot, reveals it and sets its colour.
class EpisodeTextController final : public Component {
public:
    /// A key that names no slot, in any letter case, keeps the current one.
    void ChangeEpisodeText(const std::string& key);
    void SetTextValue(const std::optional<std::string>& text);
    /// The text must have been registered by SetTextValue.
    void SelectDisplayText(const std::optional<std::string>& text);
    void PlayText(const Action<>& onComplete);
    void ForcedTermination();
    void SetAnimationParam(float speed);
    void SetFontAlpha(float alpha);
    void ResetFontAlpha();
    void SetFontColor(const Color& color);
    void ResetFontColor();
    void ResetText();
    void ResetAllText();

    Handle<EpisodeText> CurrentText() const;
    Handle<EpisodeTextAnimationPlayer> CurrentAnimationPlayer() const;

private:
    VELK_REFLECT(EpisodeTextController);

    struct TextEntry {
        std::string Key;
        Handle<Component> Value;
    };

    void WhenStarted() override;
    static Handle<EpisodeText> TextOf(const Handle<Component>& slot);

    std::vector<EpisodeTextEntry> m_EntryTexts;
    std::vector<EpisodeTextAnimationPlayerEntry> m_EntryTextAnimPlayers;
    std::vector<TextEntry> m_Entries;
    Handle<Component> m_CurrentText;
    Ptr<EpisodeTextAnalysis> m_TextAnalysis;
};

} // namespace Velk
