/*
 * Shows a map's limited-time status as title, icon and count-down. The view model turns a model's
 * data and time events into bound properties, while the panel and the small icon look up the
 * sprite for a kind in their own content lists. The panel hides by setting its alpha to 0 and
 * stays active, so it can still take updates.
 */
#include "ingame/hud/SpecialMapStatus.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/binding/conversion/GameConverters.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(SpecialMapStatusContent) {
    VELK_FIELDS(type, icon);
}

VELK_REGISTER(UISpecialMapStatus) {
    VELK_FIELDS(m_Contents, m_CanvasGroup, m_TitleText, m_Icon, m_IconAnim, m_RemainTimeText, m_AnimationController);
}

VELK_REGISTER(UISpecialMapStatusBinder) {}

VELK_REGISTER(UISpecialMapStatusIcon::Content) {
    VELK_FIELDS(type, sprite);
}

VELK_REGISTER(UISpecialMapStatusIcon) {
    VELK_FIELDS(m_Contents, m_Icon, m_IconAnim, m_AnimationController);
}

// Kinds without a title give an empty string, which blanks the text it is put into.
std::string SpecialMapStatusTitle(DungeonPredeterminedComponent kind) {
    switch (kind) {
    case DungeonPredeterminedComponent::Egg:
        return TextHolder::StatusTxt(TextIdStatus::AppearingEgg);
    case DungeonPredeterminedComponent::MountMonsterBoss:
        return TextHolder::StatusTxt(TextIdStatus::ConfirmMerge);
    default:
        return {};
    }
}

// The view model

void SpecialMapStatusViewModel::Setup(const Ptr<Model>& model) {
    // Lets go of the earlier model first; otherwise it would go on sending its times here, and the
    // same model set twice would be subscribed twice.
    Release();
    m_Model = model;
    // A null model only detaches: the properties keep their last values.
    if (!model)
        return;
    model->onUpdateRemainTime.Add(this, &SpecialMapStatusViewModel::UpdateRemainTime);
    m_Icon.Set(model->cmp);
    m_TitleText.Set(SpecialMapStatusTitle(model->cmp));
}

void SpecialMapStatusViewModel::Release() {
    // The member is emptied as the model is taken out, so a repeated Release does nothing.
    if (const Ptr<Model> model = std::exchange(m_Model, nullptr))
        model->onUpdateRemainTime.Remove(this, &SpecialMapStatusViewModel::UpdateRemainTime);
}

// The panel

void UISpecialMapStatus::WhenCreated() {
    m_TimeConverter = GetComponent<TimeSpanToStringConverter>();
    // Starts invisible, until Setup finds an entry or a positive time arrives.
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0);
    if (m_AnimationController)
        m_AnimationController->Play("show");
}

void UISpecialMapStatus::SetImages(const Ptr<Sprite>& sprite) {
    for (const Handle<Image>& image : {m_Icon, m_IconAnim})
        if (image) {
            image->SetSprite(sprite);
            // An image without a sprite is switched off, so that it does not draw an empty
            // rectangle.
            image->SetEnabled(static_cast<bool>(sprite));
        }
}

bool UISpecialMapStatus::IsVisible() const {
    return m_CanvasGroup && m_CanvasGroup->Alpha() > 0;
}

void UISpecialMapStatus::Setup(DungeonPredeterminedComponent kind) {
    // Everything is cleared before the lookup, so a kind without an entry leaves a hidden, blank
    // panel and not the one shown before.
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0);
    if (m_TitleText)
        m_TitleText->SetText("");
    SetImages(nullptr);
    // Compares by the entry's `type`; if two entries share a kind, the first one wins.
    const auto entry = std::ranges::find(m_Contents, kind, &SpecialMapStatusContent::type);
    if (entry == m_Contents.end())
        return;
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1);
    if (m_TitleText)
        m_TitleText->SetText(SpecialMapStatusTitle(entry->type));
    SetImages(entry->icon);
}

void UISpecialMapStatus::UpdateRemainTime(TimeSpan remain) {
    const bool positive = remain > TimeSpan();
    // The alpha is written only when visibility has to change. With 5 seconds left a hidden panel
    // goes to 1 and a visible one is left alone; at 0 or below a visible one goes to 0.
    if (IsVisible() != positive && m_CanvasGroup)
        m_CanvasGroup->SetAlpha(positive ? 1.0f : 0.0f);
    // Once the time is up the text is not rewritten, as the panel is hidden by then.
    if (!positive || !m_RemainTimeText)
        return;
    if (m_TimeConverter) {
        ConverterBase& converter = *m_TimeConverter;
        // The converter works on generic values, so the time is wrapped for the call and the
        // result is read back as a string.
        m_RemainTimeText->SetText(converter.ConvertFromValue(nullptr, Value(remain)).As<std::string>());
    }
}

// The icon

void UISpecialMapStatusIcon::Setup(DungeonPredeterminedComponent kind) {
    const auto entry = std::ranges::find(m_Contents, kind, &Content::type);
    // A kind without an entry clears both images. Unlike the panel, the icon leaves them enabled.
    const Ptr<Sprite> sprite = entry != m_Contents.end() ? entry->sprite : nullptr;
    for (const Handle<Image>& image : {m_Icon, m_IconAnim})
        if (image)
            image->SetSprite(sprite);
    // The animation plays only when there is a sprite to show.
    if (sprite && m_AnimationController)
        m_AnimationController->Play("show");
}

} // namespace Velk
