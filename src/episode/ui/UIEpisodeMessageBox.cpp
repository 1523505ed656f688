/*
 * Drives which parts of the talk window are visible and how opaque they are. Each name plate
 * stores its focus, plate-only and text-type state, and every setter ends in UpdateDisplay, which
 * works out both images afresh. The full-screen message instead runs through one fade routine,
 * shared by showing and hiding, that ends by calling the caller's completion action.
 * SaveFullScreenDefaultColor has to run before the first fade, as its alpha is the level that the
 * fades start from or end at.
 */
#include "episode/ui/UIEpisodeMessageBox.h"

#include "engine/core/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "episode/text/EpisodeTextController.h"

namespace Velk {

using NameAndPointed = UIEpisodeMessageBox::NameAndPointed;

VELK_REGISTER(NameAndPointed) {
    VELK_FIELDS(m_NameType, m_Pointed, m_NameFrame, m_IsOnlyNamePlate, m_IsFocus, m_TextType);
}
VELK_REGISTER(UIEpisodeMessageBox) {
    VELK_FIELDS(m_NarrationFrame, m_NpcCharacterImage, m_TextPlayer, m_TalkIcon, m_NameAndPointeds,
                m_FullScreenMessageImage);
}

void NameAndPointed::SetFlags(bool isFocus, bool isOnlyNamePlate) {
    m_IsFocus = isFocus;
    m_IsOnlyNamePlate = isOnlyNamePlate;
    UpdateDisplay();
}

void NameAndPointed::SetTextType(Episode::TextType type) {
    m_TextType = type;
    UpdateDisplay();
}

void NameAndPointed::Clear() {
    m_IsFocus = false;
    m_IsOnlyNamePlate = false;
    m_TextType = Episode::TextType::Normal;
    UpdateDisplay();
}

// For example, focus with a normal text type shows frame and pointer; adding the plate-only flag
// leaves just the frame. The frame is switched by its whole scene object, the pointer by its image
// alone. Either handle may be unset.
void NameAndPointed::UpdateDisplay() {
    if (m_NameFrame)
        m_NameFrame->GetSceneObject()->SetActive(m_IsFocus);
    if (m_Pointed)
        m_Pointed->SetEnabled(m_IsFocus && !m_IsOnlyNamePlate && m_TextType == Episode::TextType::Normal);
}

// Only the alpha of the saved colour is used by the fades. Calling this halfway through a fade
// would store the passing alpha, say 0.4, as the full level from then on.
void UIEpisodeMessageBox::SaveFullScreenDefaultColor() {
    if (m_FullScreenMessageImage)
        m_FullScreenDefaultColor = m_FullScreenMessageImage->GetColor();
}

// Turning narration off focuses every plate, whatever was focused before, and both ways clear the
// plate-only flag. To single out a speaker, call ChangeDisplayNameAndPointed afterwards.
void UIEpisodeMessageBox::SetActiveNarrationFrame(bool active) {
    for (NameAndPointed& plate : m_NameAndPointeds)
        plate.SetFlags(!active, false);
    if (m_NarrationFrame)
        m_NarrationFrame->SetActive(active);
}

void UIEpisodeMessageBox::SetTextType(Episode::TextType type) {
    for (NameAndPointed& plate : m_NameAndPointeds)
        plate.SetTextType(type);
}

void UIEpisodeMessageBox::ClearNameAndPointed() {
    for (NameAndPointed& plate : m_NameAndPointeds)
        plate.Clear();
}

// The kind is compared for equality, not as a bit mask, so Left and Right combined (3) match no
// plate. Plates of other kinds keep their flags.
void UIEpisodeMessageBox::ChangeDisplayNameAndPointed(ActiveNameFrame kind, bool isFocus, bool isOnlyNamePlate) {
    for (NameAndPointed& plate : m_NameAndPointeds)
        if (plate.NameType() == kind)
            plate.SetFlags(isFocus, isOnlyNamePlate);
}

void UIEpisodeMessageBox::ShowFullScreenMessage(float duration, Action<> onComplete) {
    if (!m_FullScreenMessageImage) {
        // With no image there is nothing to fade, but the action still runs so that a caller
        // waiting on it can go on.
        onComplete();
        return;
    }
    m_FullScreenMessageImage->GetSceneObject()->SetActive(true);
    m_FullScreenFade =
        StartRoutine(FadeFullScrrenMessage(duration, 0, m_FullScreenDefaultColor.a, std::move(onComplete)));
}

void UIEpisodeMessageBox::HideFullScreenMessage(float duration, Action<> onComplete) {
    if (!m_FullScreenMessageImage) {
        onComplete();
        return;
    }
    // The fade starts from the saved alpha, not the present one. The object is switched off before
    // the caller's action runs, and the image is checked again because it may have gone during the
    // fade.
    m_FullScreenFade = StartRoutine(FadeFullScrrenMessage(
        duration, m_FullScreenDefaultColor.a, 0, {this, [this, onComplete] {
                                                      if (m_FullScreenMessageImage)
                                                          m_FullScreenMessageImage->GetSceneObject()->SetActive(false);
                                                      onComplete();
                                                  }}));
}

Routine UIEpisodeMessageBox::FadeFullScrrenMessage(float duration, float startAlpha, float endAlpha,
                                                   Action<> onComplete) {
    const Handle<Image> image = m_FullScreenMessageImage;
    if (duration > 0) {
        image->SetAlpha(startAlpha);
        for (float elapsed = 0;;) {
            co_await NextFrame();
            elapsed += Clock::DeltaTime();
            // Leaving before the last step keeps the ratio below 1; the exact end alpha is set
            // after the loop. Fading from 0 to 0.8 over 2, an elapsed 0.5 gives 0.2.
            if (elapsed >= duration || !image)
                break;
            image->SetAlpha(startAlpha + (endAlpha - startAlpha) * (elapsed / duration));
        }
    }
    if (image)
        image->SetAlpha(endAlpha);
    // Reached even when the image has gone, and without waiting a frame when the duration is 0 or
    // less.
    onComplete();
}

void UIEpisodeMessageBox::SetNpcCharacter(const Ptr<Texture>& texture) {
    if (!m_NpcCharacterImage)
        return;
    m_NpcCharacterImage->SetEnabled(static_cast<bool>(texture));
    m_NpcCharacterImage->SetTexture(texture ? texture : Texture::Black());
}

} // namespace Velk
