/*
 * Shows one digit image and plays its delayed pops, and holds the simpler image component for the
 * unit. SetDirty only queues a delay; the pop itself happens in OnUpdate, which the owner has to
 * call every frame because it also runs down the time in which new requests are ignored.
 */
#include "ingame/combo/UIHitNumber.h"

#include "engine/core/Clock.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/hud/UIScaleFade.h"

namespace Velk {

VELK_REGISTER(UIHitNumber) {}
VELK_REGISTER(UIHitUnit) {}

namespace {

/// Pops queued at once for one digit.
constexpr size_t DELAY_CAPACITY = 16;

const Ptr<Sprite>& SpriteOf(const Handle<Image>& image) {
    // Static, so the returned reference stays valid when there is no image.
    static const Ptr<Sprite> none;
    return image ? image->GetSprite() : none;
}

} // namespace

void UIHitNumber::WhenCreated() {
    m_Image = GetSceneObject()->GetComponent<Image>();
    m_ScaleFade = GetSceneObject()->GetComponent<UIScaleFade>();
    m_DelayTimes.reserve(DELAY_CAPACITY);
}

void UIHitNumber::SetNumberSprite(const Ptr<Sprite>& sprite) {
    if (m_Image)
        m_Image->SetSprite(sprite);
}

const Ptr<Sprite>& UIHitNumber::NumberSprite() const {
    return SpriteOf(m_Image);
}

void UIHitNumber::SetVisible(bool visible) {
    if (GetSceneObject()->IsActiveSelf() != visible)
        GetSceneObject()->SetActive(visible);
}

bool UIHitNumber::IsVisible() const {
    return GetSceneObject()->IsActiveSelf();
}

void UIHitNumber::SetDirty(float delay) {
    if (m_NextReceiveTime > 0)
        return;
    // The window set below also limits how fast this queue can grow.
    m_DelayTimes.push_back(delay);
    m_NextReceiveTime = RECEIVE_TIME;
}

void UIHitNumber::OnUpdate() {
    const float delta = Clock::DeltaTime();
    if (m_NextReceiveTime > 0)
        m_NextReceiveTime -= delta;
    // Goes backwards because erasing an entry shifts only those after it, which were already
    // handled.
    for (int i = static_cast<int>(m_DelayTimes.size()) - 1; i >= 0; --i) {
        float& delay = m_DelayTimes[static_cast<size_t>(i)];
        // Tested before the frame time is subtracted, so delay 0 pops on the next call. With
        // frames of 0.02, a delay of 0.033 falls to 0.013, then -0.007, and pops on the third
        // call.
        if (delay <= 0) {
            ++m_PopCount;
            if (m_ScaleFade)
                m_ScaleFade->Play();
            m_DelayTimes.erase(m_DelayTimes.begin() + i);
        } else {
            delay -= delta;
        }
    }
}

void UIHitUnit::WhenCreated() {
    m_Image = GetSceneObject()->GetComponent<Image>();
}

void UIHitUnit::SetSprite(const Ptr<Sprite>& sprite) {
    if (m_Image)
        m_Image->SetSprite(sprite);
}

const Ptr<Sprite>& UIHitUnit::GetSprite() const {
    return SpriteOf(m_Image);
}

void UIHitUnit::SetVisible(bool visible) {
    if (GetSceneObject()->IsActiveSelf() != visible)
        GetSceneObject()->SetActive(visible);
}

} // namespace Velk
