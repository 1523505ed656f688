/*
 * Widgets that turn a number or an enum value into a picture. Each Set looks a sprite up in a
 * sprite set asset and hands it to an image. The status bonus and numbered widgets can switch to
 * an English set when the language is not Japanese, and they hide when the lookup finds nothing.
 * The gender widget also colours a second graphic.
 */
#include "app/widgets/icons/Icons.h"

#include "assets/ui/ColorSets.h"
#include "net/store/LanguageUtility.h"

namespace Velk {

VELK_REGISTER(SpriteSetter) {
    VELK_FIELDS(m_SpriteSet, m_SpriteSetEnglish, m_Image, m_IsSwitchSceneObjectActive);
    VELK_METHODS(Set);
}
VELK_REGISTER(StatusBonusRatioIcon) {
    VELK_FIELDS(m_RootSceneObject, m_RootCanvasGroup, m_Icon, m_StatusBonusRatioSpriteSet,
                m_StatusBonusRatioSpriteSetEnglish);
}
VELK_REGISTER(GenderIcon) {
    VELK_FIELDS(m_GenderColorTarget, m_GenderTextureTarget, m_GenderSpriteSet, m_GenderColorSet);
}

void SpriteSetter::Set(int index) {
    // The English set is optional here: while it is unset, every language uses the ordinary one.
    const bool isEnglish = m_SpriteSetEnglish && LanguageUtility::GetLanguage() != Language::Japanese;
    const Ptr<Sprite> sprite = (isEnglish ? m_SpriteSetEnglish : m_SpriteSet)->GetSprite(index);
    if (m_IsSwitchSceneObjectActive)
        m_Image->GetSceneObject()->SetActive(sprite != nullptr);
    else
        m_Image->SetEnabled(sprite != nullptr);
    m_Image->SetSprite(sprite);
}

void StatusBonusRatioIcon::Set(StatusBonusRatioEvaluation evaluation) {
    m_StatusBonusRatio = evaluation;
    const bool isEnglish = LanguageUtility::GetLanguage() != Language::Japanese;
    const Ptr<Sprite> sprite =
        (isEnglish ? m_StatusBonusRatioSpriteSetEnglish : m_StatusBonusRatioSpriteSet)->Get(evaluation);
    SetSprite(sprite);
    if (m_RootSceneObject)
        m_RootSceneObject->SetActive(sprite != nullptr);
}

// Changes the icon alone: the stored evaluation and the root object stay as they are.
void StatusBonusRatioIcon::SetSprite(const Ptr<Sprite>& sprite) {
    m_Icon->SetSprite(sprite);
    if (m_RootCanvasGroup)
        m_RootCanvasGroup->SetAlpha(sprite ? 1 : 0);
    else
        m_Icon->SetEnabled(sprite != nullptr);
}

void GenderIcon::Set(Gender gender) {
    m_GenderTextureTarget->SetSprite(m_GenderSpriteSet->Get(gender));
    // The gender's number is the index, so the colours must stand in the order of the enum's
    // values.
    m_GenderColorTarget->SetColor(m_GenderColorSet->ElementAt(ToNumber(gender)));
}

} // namespace Velk
