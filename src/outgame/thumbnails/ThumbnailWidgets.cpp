/*
 * Registers the thumbnail's sprite sets, components and binders, and turns the values given to the
 * components into sprites and visibility. Most setters look up a sprite in a set and show or hide
 * an image by the result. ThumbnailElementBG and ThumbnailEffectImage depend on several inputs, so
 * their setters store one value each and call Refresh, which picks the picture from all of them.
 */
#include "outgame/thumbnails/ThumbnailWidgets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(ThumbnailFrameSpriteSet) {}
VELK_REGISTER(ThumbnailBGSpriteSet) {}
VELK_REGISTER(ThumbnailStarSpriteSet) {}
VELK_REGISTER(ThumbnailElementFrameSpriteSet) {}
VELK_REGISTER(ThumbnailJobFrameSpriteSet) {}
VELK_REGISTER(ThumbnailItemFrameSpriteSet) {}
VELK_REGISTER(ThumbnailGoodTrainingSpriteSet) {}
VELK_REGISTER(ThumbnailLimitBreakSpriteSet) {}

VELK_REGISTER(ThumbnailFrame) {
    VELK_FIELDS(m_FrameSpriteSet, m_ElementalFrameSpriteSet, m_JobFrameSpriteSet, m_Frame, m_ElementalFrame,
                m_JobFrame);
    VELK_METHODS(Set);
}
VELK_REGISTER(ThumbnailBG) {
    VELK_FIELDS(m_SpriteSet, m_Image);
}
VELK_REGISTER(ThumbnailElementBG) {
    // The element, grade, star count and frame type are not listed; they are state written by the
    // setters and start from the defaults in the class.
    VELK_FIELDS(m_Image, m_Normal, m_Fire, m_Wind, m_Thunder, m_Water, m_Light, m_Dark, m_Item);
}
VELK_REGISTER(ThumbnailEffectImage) {
    VELK_FIELDS(m_Image, m_Grade3SpriteSet, m_Grade5Sprite);
}
VELK_REGISTER(ThumbnailStar) {
    VELK_FIELDS(m_SpriteSet, m_Stars);
}
VELK_REGISTER(ThumbnailSelectCount) {
    VELK_FIELDS(m_Root, m_Text);
}
VELK_REGISTER(UIThumbnailGoodTrainingIcon) {
    VELK_FIELDS(m_Root, m_Image, m_SpriteSet);
}
VELK_REGISTER(UIThumbnailLimitBreakStep) {
    VELK_FIELDS(m_SpriteSet, m_Image);
}
VELK_REGISTER(ThumbnailFrameStarBinder) {}

VELK_REGISTER(ThumbnailFrameBinder) {}
VELK_REGISTER(ThumbnailBGBinder) {}
VELK_REGISTER(ThumbnailElementBGElementBinder) {}
VELK_REGISTER(ThumbnailElementBGFrameTypeBinder) {}
VELK_REGISTER(ThumbnailElementBGGradeBinder) {}
VELK_REGISTER(ThumbnailElementBGStarTypeBinder) {}
VELK_REGISTER(ThumbnailEffectImageElementBinder) {}
VELK_REGISTER(ThumbnailEffectImageGradeBinder) {}
VELK_REGISTER(ThumbnailStarBinder) {}
VELK_REGISTER(ThumbnailSelectCountBinder) {}
VELK_REGISTER(ThumbnailGoodTrainingBinder) {}
VELK_REGISTER(ThumbnailLimitBreakStepBinder) {}

namespace {

/// The image shows the sprite, and only when there is one.
void Show(Image* image, const Ptr<Sprite>& sprite) {
    // A missing image is skipped. A null sprite is still assigned before the image is disabled, so
    // no earlier picture is kept.
    if (!image)
        return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

} // namespace

// The value is the index itself, without a shift, so the set keeps an entry at 0 although it is
// not handed out: 3 gives element 3, while 0 and 6 give null.
Ptr<Sprite> ThumbnailLimitBreakSpriteSet::GetSprite(int value) const {
    const int first = ToNumber(ThumbnailLimitBreakType::One);
    const int last = ToNumber(ThumbnailLimitBreakType::Five);
    return value >= first && value <= last ? ElementAt(value) : nullptr;
}

void ThumbnailFrame::SetImage(ThumbnailFrameType type, Image* image, const ThumbnailFrameSpriteSet* set) {
    // A missing set counts as a missing sprite and hides the image.
    Show(image, set ? set->Get(type) : nullptr);
}

void ThumbnailFrame::Set(ThumbnailFrameType type) {
    // One type is looked up in three sets, and each image is shown or hidden on its own result.
    SetImage(type, m_Frame.Get(), m_FrameSpriteSet.Get());
    SetImage(type, m_ElementalFrame.Get(), m_ElementalFrameSpriteSet.Get());
    SetImage(type, m_JobFrame.Get(), m_JobFrameSpriteSet.Get());
}

void ThumbnailBG::Set(ThumbnailBGType type) {
    Show(m_Image.Get(), m_SpriteSet ? m_SpriteSet->Get(type) : nullptr);
}

// Keeps the image hidden until a setter brings the first sprite.
void ThumbnailElementBG::WhenCreated() {
    if (m_Image)
        m_Image->SetEnabled(false);
}

Ptr<SpriteSetAsset> ThumbnailElementBG::GetSpriteSet(ElementalType element) const {
    // ElementSlot yields a null pointer when the element has no slot. A slot that exists but holds
    // no set is returned as null, not replaced by m_Normal; Refresh copes with that.
    const Ptr<SpriteSetAsset>* set = ElementSlot(element, m_Fire, m_Wind, m_Thunder, m_Water, m_Light, m_Dark);
    return set ? *set : m_Normal;
}

// Like the other setters, stores its input and redraws at once. They can be called in any order;
// until the last one has run, the picture uses defaults or earlier values for the rest.
void ThumbnailElementBG::SetElement(ElementalType element) {
    m_Element = element;
    Refresh();
}

void ThumbnailElementBG::SetFrameType(ThumbnailFrameType type) {
    m_FrameType = type;
    Refresh();
}

void ThumbnailElementBG::SetGrade(int32_t grade) {
    m_Grade = grade;
    Refresh();
}

void ThumbnailElementBG::SetRarity(ThumbnailStarType type) {
    // Only the number of stars is kept, because GetBGIndex compares it with the grade.
    m_StarCount = ThumbnailStarTypeExtensions::GetStarCount(type);
    Refresh();
}

void ThumbnailElementBG::Set(const Ptr<Sprite>& sprite) {
    Show(m_Image.Get(), sprite);
}

void ThumbnailElementBG::Refresh() {
    const int frame = ToNumber(m_FrameType);
    // Relies on the item frames being contiguous from ItemWhite to Undefined; a value inserted
    // between them counts as an item. Empty is also the initial frame type, so with an item set
    // assigned the element background appears only after another frame type has been set.
    const bool isItemFrame =
        m_FrameType == ThumbnailFrameType::Empty ||
        (frame >= ToNumber(ThumbnailFrameType::ItemWhite) && frame <= ToNumber(ThumbnailFrameType::Undefined));
    if (m_Item && isItemFrame) {
        Set(m_Item->Get(m_FrameType));
        return;
    }
    const Ptr<SpriteSetAsset> set = GetSpriteSet(m_Element);
    // With the defaults, grade 1 and no stars, this is element 1 of the set; grade 3 with five
    // stars gives element 5.
    Set(set ? set->ElementAt(GetBGIndex()) : nullptr);
}

void ThumbnailEffectImage::WhenCreated() {
    if (m_Image)
        m_Image->SetEnabled(false);
}

void ThumbnailEffectImage::SetElement(ElementalType element) {
    m_Element = element;
    Refresh();
}

void ThumbnailEffectImage::SetGrade(int32_t grade) {
    m_Grade = grade;
    Refresh();
}

// Grade 3 depends on the element, grade 5 uses one sprite for all elements, and any other grade, 4
// included, only disables the image and leaves its sprite in place.
void ThumbnailEffectImage::Refresh() {
    if (!m_Image)
        return;
    if (m_Grade == ELEMENT_GRADE) {
        m_Image->SetSprite(m_Grade3SpriteSet ? m_Grade3SpriteSet->Get(m_Element) : nullptr);
        m_Image->SetEnabled(true);
    } else if (m_Grade == TOP_GRADE) {
        m_Image->SetSprite(m_Grade5Sprite);
        m_Image->SetEnabled(true);
    } else {
        m_Image->SetEnabled(false);
    }
}

void ThumbnailStar::Set(ThumbnailStarType type) {
    const Ptr<Sprite> sprite = m_SpriteSet ? m_SpriteSet->Get(type) : nullptr;
    const int count = ThumbnailStarTypeExtensions::GetStarCount(type);
    // With five images and a count of 3, indexes 0 to 2 are shown and 3 and 4 are cleared and
    // switched off. An empty handle is skipped but still uses up its index. A count above the
    // number of images shows them all.
    for (int i = 0; i < std::ssize(m_Stars); ++i) {
        const Handle<Image>& star = m_Stars[i];
        if (!star)
            continue;
        const bool shown = i < count;
        star->SetSprite(shown ? sprite : nullptr);
        star->GetSceneObject()->SetActive(shown);
    }
}

void ThumbnailSelectCount::Setup(int32_t count) {
    if (m_Root)
        m_Root->SetActive(count > 0);
    // At 0 or less the old text is left as it is, since the root is switched off.
    if (count > 0 && m_Text)
        m_Text->SetText(std::to_string(count));
}

void UIThumbnailGoodTrainingIcon::Set(ThumbnailGoodTrainingType type) {
    const Ptr<Sprite> sprite = m_SpriteSet ? m_SpriteSet->Get(type) : nullptr;
    if (m_Image)
        m_Image->SetSprite(sprite);
    // There is no special case for None: the icon is hidden whenever the set has no sprite for the
    // type.
    if (m_Root)
        m_Root->SetActive(sprite != nullptr);
}

void UIThumbnailLimitBreakStep::Set(ThumbnailLimitBreakType type) {
    if (!m_Image)
        return;
    // Visibility follows the step number and not the sprite, and it switches the whole object
    // rather than the image alone.
    m_Image->GetSceneObject()->SetActive(ToNumber(type) > 0);
    m_Image->SetSprite(m_SpriteSet ? m_SpriteSet->Get(type) : nullptr);
}

} // namespace Velk
