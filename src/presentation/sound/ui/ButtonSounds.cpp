/*
 * Plays interface sounds in answer to pointer events and button clicks. UIButtonSE takes its ids
 * from a ButtonSEData asset: the down sound on a press, and on a release that completes a click
 * the up or the disabled sound, by the button's state at that moment. UIButtonSound plays a single
 * chosen effect instead.
 */
#include "presentation/sound/ui/ButtonSounds.h"

#include "engine/ui/events/UIEvents.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

void PlayIfSet(int32_t soundId) {
    if (soundId > 0)
        SoundManager::PlaySEforUX(soundId);
}

} // namespace

VELK_REGISTER(ButtonSEData) {
    VELK_FIELDS(m_DownSoundId, m_UpSoundId, m_UpDisabledSoundId);
}

void ButtonSEData::PlayDownSE() const {
    PlayIfSet(m_DownSoundId);
}

void ButtonSEData::PlayUpSE() const {
    PlayIfSet(m_UpSoundId);
}

void ButtonSEData::PlayUpDisabledSE() const {
    PlayIfSet(m_UpDisabledSoundId);
}

VELK_REGISTER(UIButtonSE) {
    VELK_FIELDS(m_SEData, m_Button);
}

void UIButtonSE::OnPointerDown(PointerEvent&) {
    if (m_SEData && m_Button && m_Button->IsInteractable())
        m_SEData->PlayDownSE();
}

void UIButtonSE::OnPointerUp(PointerEvent& event) {
    if (!m_SEData || !m_Button || !CompletesClick(event))
        return;
    if (m_Button->IsInteractable())
        m_SEData->PlayUpSE();
    else
        m_SEData->PlayUpDisabledSE();
}

bool UIButtonSE::CompletesClick(const PointerEvent& event) const {
    const Handle<SceneObject>& hit = event.currentRaycast.object;
    if (!event.eligibleForClick || !hit)
        return false;
    // The release may land on another object, as long as the click handler found for that object
    // is the one that was pressed.
    return hit == GetSceneObject() || UIEvents::FindHandler<IPointerClickHandler>(hit) == event.pressedObject;
}

VELK_REGISTER(UIButtonSound) {
    VELK_FIELDS(m_SEType);
    VELK_METHODS(OnPlayClickSE);
}

void UIButtonSound::WhenCreated() {
    m_TargetButton = GetComponent<Button>();
    if (m_TargetButton)
        m_TargetButton->onClick.Add(this, &UIButtonSound::OnPlayClickSE);
}

void UIButtonSound::OnPointerClick(PointerEvent&) {
    // With a button, onClick already leads to OnPlayClickSE, and playing here too would sound the
    // click twice.
    if (!m_TargetButton)
        OnPlayClickSE();
}

void UIButtonSound::OnPlayClickSE() {
    PlayIfSet(ToNumber(m_SEType));
}

} // namespace Velk
