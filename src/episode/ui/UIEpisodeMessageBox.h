#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "episode/Episode.h"

namespace Engine {
class Image;
class RawImage;
class SceneObject;
class Texture;
} // namespace Engine

namespace Velk {

class EpisodeTextController;

/// The 2D talk's message window: the name plates with their pointers towards the speaker, the text slots, the
/// narration frame, a full-screen message, the talk icon and an NPC's portrait.
class UIEpisodeMessageBox : public Component {
public:
    VELK_MEMBER_ENUM(ActiveNameFrame, Left = 1, Right = 2, Center = 4, Npc = 8);

    /// One name plate: it shows while focused, and its pointer only while it is more than a plate and the line is
    /// spoken normally.
    struct NameAndPointed {
        ActiveNameFrame m_NameType = ActiveNameFrame::Left;
        Handle<Image> m_Pointed;
        Handle<Image> m_NameFrame;
        bool m_IsOnlyNamePlate = false;
        bool m_IsFocus = false;
        Episode::TextType m_TextType = Episode::TextType::Normal;

        ActiveNameFrame NameType() const { return m_NameType; }
        void SetFlags(bool isFocus, bool isOnlyNamePlate);
        void SetTextType(Episode::TextType type);
        /// Not focused, not only a plate, spoken normally.
        void Clear();
        void UpdateDisplay();
    };

    void SaveFullScreenDefaultColor();
    /// The narration frame shows in place of the name plates, or the plates come back.
    void SetActiveNarrationFrame(bool active);
    void SetTextType(Episode::TextType type);
    void ClearNameAndPointed();
    void ChangeDisplayNameAndPointed(ActiveNameFrame kind, bool isFocus, bool isOnlyNamePlate);
    /// Fades the full-screen message in to its own alpha.
    void ShowFullScreenMessage(float duration, Action<> onComplete);
    /// Fades it out, then hides it.
    void HideFullScreenMessage(float duration, Action<> onComplete);
    /// None hides the portrait.
    void SetNpcCharacter(const Ptr<Texture>& texture);

    const Handle<EpisodeTextController>& TextPlayer() const { return m_TextPlayer; }
    const Handle<Image>& TalkIcon() const { return m_TalkIcon; }
    const Handle<SceneObject>& NarrationFrame() const { return m_NarrationFrame; }
    const Handle<RawImage>& NpcCharacterImage() const { return m_NpcCharacterImage; }
    const Handle<Image>& FullScreenMessageImage() const { return m_FullScreenMessageImage; }
    const std::vector<NameAndPointed>& NameAndPointeds() const { return m_NameAndPointeds; }

private:
    VELK_REFLECT(UIEpisodeMessageBox);

    /// From the start to the end alpha over the duration, the colour kept; a duration of 0 sets the end at once.
    Routine FadeFullScrrenMessage(float duration, float startAlpha, float endAlpha, Action<> onComplete);

    Handle<SceneObject> m_NarrationFrame;
    Handle<RawImage> m_NpcCharacterImage;
    Handle<EpisodeTextController> m_TextPlayer;
    Handle<Image> m_TalkIcon;
    std::vector<NameAndPointed> m_NameAndPointeds;
    Handle<Image> m_FullScreenMessageImage;
    Color m_FullScreenDefaultColor = Color::White();
    RoutineHandle m_FullScreenFade;
};

} // namespace Velk
