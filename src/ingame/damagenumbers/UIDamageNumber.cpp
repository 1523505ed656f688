/*
 * Shows a damage or recovery number near a point with an animation chosen by its kind. The public
 * play methods all end in Show, which activates the moving part, places it, writes the text and
 * starts the animation. The animation's end switches the moving part off and hands back the held
 * slots. That active flag is the whole busy state, so CanPlay should be asked before a number is
 * reused.
 */
#include "ingame/damagenumbers/UIDamageNumber.h"

#include "actors/assembly/VelkRandom.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/widgets/labels/GlyphEffects.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UIDamageNumber) {
    VELK_FIELDS(m_DamageText, m_DamageText2, m_Transform, m_AnimationController, m_EffectController, m_TextController);
}
VELK_REGISTER(UIDamageBreakNumber) {}

void UIDamageNumber::WhenCreated() {
    // A number pops up every few frames while a fight goes on: its label has room for the longest from the start.
    for (const Handle<Text>& label : {m_DamageText, m_DamageText2})
        if (label)
            label->ReserveCharacters(Text::LONGEST_INT);
    if (m_Transform)
        m_Transform->GetSceneObject()->SetActive(false);
}

void UIDamageNumber::WhenDisabled() {
    // The release callback is not run then.
    if (m_Transform)
        m_Transform->GetSceneObject()->SetActive(false);
}

bool UIDamageNumber::CanPlay() const {
    return m_Transform && !m_Transform->GetSceneObject()->IsActiveSelf();
}

std::string UIDamageNumber::GetAnimationName(AffinityType affinity) {
    switch (affinity) {
    case AffinityType::Bad:
        return "disadvantage";
    case AffinityType::Good:
        return "advantage";
    case AffinityType::None:
        break;
    }
    return "normal";
}

Handle<RectTransform> UIDamageNumber::DamageTextTransform() const {
    // The second label wins when it is set; SetDamageTextText makes the same choice, so scale and
    // text concern the same label.
    const Handle<Text>& text = m_DamageText2 ? m_DamageText2 : m_DamageText;
    return text ? text->GetRectTransform() : nullptr;
}

void UIDamageNumber::SetDamageTextText(const std::string& text) {
    if (const Handle<Text>& label = m_DamageText2 ? m_DamageText2 : m_DamageText)
        label->SetText(text);
}

void UIDamageNumber::ResetDefault() {
    if (const Handle<RectTransform> text = DamageTextTransform())
        text->SetLocalScale(Vector3::One());
    if (m_TextController)
        m_TextController->ResetParameters();
}

void UIDamageNumber::Play(int index, int number, bool isCritical, Vector2 point, AffinityType affinity) {
    // Clears the text scale and effect parameters left from an earlier use, before the new
    // animation starts.
    ResetDefault();
    // A critical hit ignores the affinity and always uses its own animation.
    if (!isCritical) {
        Show(index, number, point, GetAnimationName(affinity));
        return;
    }
    Show(index, number, point, "critical");
    PlayCriticalEffect();
}

void UIDamageNumber::PlayPlayerDamage(int index, int number, bool /*isCritical*/, Vector2 point) {
    Show(index, number, point, "player");
}

void UIDamageNumber::PlayRecovery(int index, int amount, Vector2 point) {
    Show(index, amount, point, "recovery");
}

void UIDamageNumber::PlayCriticalEffect() {
    if (m_EffectController)
        m_EffectController->Play();
}

void UIDamageNumber::Show(int index, int number, Vector2 point, const std::string& animation) {
    if (!m_Transform)
        return;
    m_Transform->GetSceneObject()->SetActive(true);
    // The index wraps at 9, so index 10 takes entry 1, {20, 30}.
    const Vector2 natural = NATURAL_POSITIONS[static_cast<size_t>(index) % NATURAL_POSITIONS_MAX];
    VelkRandom fallback;
    VelkRandom& random = m_Random ? *m_Random : fallback;
    const float a = random.InsideUnitCircle().x;
    const float b = random.InsideUnitCircle().y;
    // The absolute values keep each offset on the side its table entry names. For entry {20, 30},
    // point (100, 200), a = -0.5 and b = 0.2, x is 100 + 10 = 110 and y is 200 + 6 + 130 = 336.
    m_Transform->SetAnchoredPosition({point.x + natural.x * std::abs(a) * RANDOM_SCALE,
                                      point.y + natural.y * std::abs(b) * RANDOM_SCALE + UI_HEIGHT_CORRECTION});
    SetDamageTextText(std::to_string(number));
    if (m_AnimationController)
        m_AnimationController->Play(animation, -1, 1, {this, &UIDamageNumber::OnDamageAnimationEnd});
}

void UIDamageNumber::OnDamageAnimationEnd() {
    // Switched off before the release, so the number can already be played again when the callback
    // runs.
    if (m_Transform)
        m_Transform->GetSceneObject()->SetActive(false);
    // An area of -1 means nothing is held. The exchange empties m_Held before the callback runs,
    // so the same slots are not released twice and a Hold made inside the callback is kept.
    if (m_Held.area >= 0)
        m_OnRelease(std::exchange(m_Held, {}));
}

} // namespace Velk
