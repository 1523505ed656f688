/*
 * Turns game values into pictures on small icon widgets. A binder receives a bound value and
 * passes it to its target widget, which looks the value up in a sprite set and shows the result; a
 * binder without a target does nothing. Finding no sprite is an ordinary outcome, passed along as
 * null, and it hides the icon where the widget has a root. The ability rarity icon differs in
 * keeping state: rarity, sub-rarity and general sprite set arrive through separate binders, so
 * each change is stored and the picture chosen again from all three.
 */
#include "outgame/lists/icons/IconWidgets.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/lists/MountTypeExtension.h"
#include "text/TextHolder.h"

namespace Velk {

using namespace Multilingual;

VELK_REGISTER(RaritySpriteSet) {}
VELK_REGISTER(SkillStyleSpriteSet) {}
VELK_REGISTER(AbilityRaritySpriteSet) {}
VELK_REGISTER(MonsterTrainedStatusSpriteSet) {}

VELK_REGISTER(RoleIcon) {
    VELK_FIELDS(m_Root, m_Image, m_WeaponSpriteSet, m_OptionMonsterRoleSpriteSet);
}
VELK_REGISTER(ElementIcon) {
    VELK_FIELDS(m_Root, m_Image, m_SpriteSet);
}
VELK_REGISTER(ElementIcons) {
    VELK_FIELDS(m_Root, m_Template, m_SpriteSet, m_NoElementText);
}
VELK_REGISTER(SkillStyleIcon) {
    VELK_FIELDS(m_Root, m_Image, m_SpriteSet);
}
VELK_REGISTER(SkillTotalLevelRankView::Entry) {
    VELK_FIELDS(Rank, Object);
}
VELK_REGISTER(SkillTotalLevelRankView) {
    VELK_FIELDS(m_Entries);
}
VELK_REGISTER(AbilityRarityIcon) {
    VELK_FIELDS(m_Root, m_Image, m_SpriteSet, m_Star1SubRaritySpriteSet, m_Star2SubRaritySpriteSet,
                m_Star3SubRaritySpriteSet, m_Star4SubRaritySpriteSet, m_Star5SubRaritySpriteSet);
}
VELK_REGISTER(AbilityIconEffectPosition::Param) {
    VELK_FIELDS(Index);
}
VELK_REGISTER(AbilityIconEffectPosition) {
    VELK_FIELDS(m_Anchors);
}
VELK_REGISTER(RoleIconBinder) {}
VELK_REGISTER(ElementIconBinder) {}
VELK_REGISTER(ElementIconsBinder) {}
VELK_REGISTER(SkillStyleIconBinder) {}
VELK_REGISTER(SkillTotalLevelRankBinder) {}
VELK_REGISTER(MonsterTrainedStatusIconBinder) {
    VELK_FIELDS(m_Target, m_SpriteSet);
}
VELK_REGISTER(AbilityRarityIconBinder) {}
VELK_REGISTER(AbilityRarityIconSubRarityBinder) {}
VELK_REGISTER(AbilityRarityIconSpriteSetSwitchBinder) {
    VELK_FIELDS(m_TrueSpriteSet, m_FalseSpriteSet);
}
VELK_REGISTER(AbilityIconEffectPositionBinder) {}

namespace {

/// Puts the picture into the image; the root, when there is one, shows only with a picture.
void ShowPicture(const Handle<SceneObject>& root, const Handle<Image>& image, const Ptr<Sprite>& sprite) {
    // A null sprite is assigned too, so that without a root to hide, the image still does not keep
    // the previous picture.
    if (image)
        image->SetSprite(sprite);
    if (root)
        root->SetActive(sprite != nullptr);
}

template <class TSet, class TValue>
Ptr<Sprite> PictureIn(const Ptr<TSet>& set, TValue value) {
    // A missing set is treated like a set that lacks the picture, so callers have only null to
    // handle.
    return set ? set->Get(value) : nullptr;
}

} // namespace

Ptr<Sprite> MonsterTrainedStatusSpriteSet::GetSprite(int value) const {
    using enum MonsterTrainedStatusType;
    // The place in this table, not the enum's own number, selects the element: Attack stands
    // fourth and reads ElementAt(3). The set's elements must therefore keep this same order, and a
    // value that is not listed gives null.
    static constexpr MonsterTrainedStatusType ORDER[]{None,           Random,  HP, Attack, PhysicalDefense,
                                                      MagicalDefense, Element, SP};
    const auto* found = std::ranges::find(ORDER, static_cast<MonsterTrainedStatusType>(value));
    return found == std::end(ORDER) ? nullptr : ElementAt(static_cast<int>(found - std::begin(ORDER)));
}

std::string MonsterTrainedStatusTypeExtension::GetName(MonsterTrainedStatusType type) {
    switch (type) {
    case MonsterTrainedStatusType::HP:
        return TextHolder::StatusTxt(TextIdStatus::Hp);
    case MonsterTrainedStatusType::Attack:
        return TextHolder::StatusTxt(TextIdStatus::ATK1);
    case MonsterTrainedStatusType::PhysicalDefense:
        return TextHolder::StatusTxt(TextIdStatus::DEF1);
    case MonsterTrainedStatusType::MagicalDefense:
        return TextHolder::StatusTxt(TextIdStatus::MagicDEF1);
    case MonsterTrainedStatusType::Element:
        return TextHolder::StatusTxt(TextIdStatus::ElementValue);
    case MonsterTrainedStatusType::SP:
        return TextHolder::StatusTxt(TextIdStatus::Sp);
    default:
        // None and Random have pictures in the table above but no name, so they end here with an
        // empty text, as does an unknown value.
        return {};
    }
}

void RoleIcon::Set(WeaponType type) {
    SetSprite(PictureIn(m_WeaponSpriteSet, type));
}

void RoleIcon::Set(MountType type) {
    // Mounts have no sprite set of their own here; they borrow the picture of the matching weapon
    // type.
    Set(MountTypeExtension::ToWeaponType(type));
}

void RoleIcon::Set(OptionMonsterRole role) {
    SetSprite(PictureIn(m_OptionMonsterRoleSpriteSet, role));
}

void RoleIcon::SetSprite(const Ptr<Sprite>& sprite) {
    ShowPicture(m_Root, m_Image, sprite);
}

void ElementIcon::Set(ElementalType type) {
    ShowPicture(m_Root, m_Image, PictureIn(m_SpriteSet, type));
}

void ElementIcon::SetEmpty() {
    // Only the root is hidden and the image keeps its sprite; a later Set that finds a picture
    // turns the root on again.
    if (m_Root)
        m_Root->SetActive(false);
}

void ElementIcons::Setup(const std::vector<ElementalType>& elements) {
    // Copies from the previous set-up go first, or the row would grow with each call. The template
    // is not among them, so it survives to be reused.
    for (const Handle<SceneObject>& copy : m_Copies)
        if (copy)
            Destroy(copy);
    m_Copies.clear();
    // Only a lone None counts as no element. In a longer list None is not filtered out and still
    // takes an icon.
    const bool none = elements.empty() || (elements.size() == 1 && elements.front() == ElementalType::None);
    if (m_NoElementText)
        m_NoElementText->SetActive(none);
    if (!m_Template)
        return;
    m_Template->GetSceneObject()->SetActive(!none);
    if (none)
        return;
    // The template itself shows the first element and the loop copies it for the rest, so three
    // elements give the template and two copies.
    m_Template->SetSprite(PictureIn(m_SpriteSet, elements.front()));
    for (std::size_t place = 1; place < elements.size(); ++place) {
        const Handle<SceneObject> copy = Instantiate(m_Template->GetSceneObject(), m_Root);
        copy->GetComponent<Image>()->SetSprite(PictureIn(m_SpriteSet, elements[place]));
        m_Copies.push_back(copy);
    }
}

void SkillStyleIcon::Set(SkillStyle style) {
    ShowPicture(m_Root, m_Image, PictureIn(m_SpriteSet, style));
}

void SkillTotalLevelRankView::Set(SkillTotalLevelRank rank) {
    // Each entry is switched, not just the matching one: this hides the former rank, lets several
    // objects share a rank, and leaves none shown for a rank without an entry.
    for (const Entry& entry : m_Entries)
        if (entry.Object)
            entry.Object->SetActive(entry.Rank == rank);
}

void AbilityRarityIcon::Set(Rarity rarity) {
    m_Rarity = rarity;
    Redraw();
}

void AbilityRarityIcon::SetSubRarity(Rarity subRarity) {
    m_SubRarity = subRarity;
    Redraw();
}

void AbilityRarityIcon::SetSpriteSet(const Ptr<AbilityRaritySpriteSet>& spriteSet) {
    m_SpriteSet = spriteSet;
    Redraw();
}

Ptr<Sprite> AbilityRarityIcon::PictureOf() const {
    const Ptr<AbilityRaritySpriteSet> subSets[]{m_Star1SubRaritySpriteSet, m_Star2SubRaritySpriteSet,
                                                m_Star3SubRaritySpriteSet, m_Star4SubRaritySpriteSet,
                                                m_Star5SubRaritySpriteSet};
    // The rarity picks the set and the sub-rarity the picture within it: a rarity numbered 3 reads
    // subSets[2]. The range check keeps the index inside the five sets. A rarity outside it, a
    // missing set or a sub-rarity without a picture falls back to the general set, looked up by
    // the rarity itself.
    const int32_t stars = static_cast<int32_t>(m_Rarity);
    if (stars >= 1 && stars <= 5)
        if (const Ptr<Sprite> sub = PictureIn(subSets[stars - 1], m_SubRarity))
            return sub;
    return PictureIn(m_SpriteSet, m_Rarity);
}

void AbilityRarityIcon::Redraw() {
    const Ptr<Sprite> sprite = PictureOf();
    if (!m_Image)
        return;
    m_Image->SetSprite(sprite);
    // With a root, visibility goes through its alpha, so the object stays active and the image's
    // enabled state is left alone. Without one, the image itself is switched on or off.
    if (m_Root)
        m_Root->SetAlpha(sprite ? 1.0f : 0.0f);
    else
        m_Image->SetEnabled(sprite != nullptr);
}

void AbilityIconEffectPosition::Set(const Param& param) {
    // This test has to come before the cast: -1 as an unsigned size becomes a huge number, which
    // would take the out-of-range exit below and leave the effect visible instead of hiding it.
    if (param.Index < 0) {
        GetSceneObject()->SetActive(false);
        return;
    }
    const auto index = static_cast<std::size_t>(param.Index);
    // An index past the anchors, or one whose anchor is empty, changes neither position nor
    // visibility.
    if (index >= m_Anchors.size() || !m_Anchors[index])
        return;
    // The object is moved before it is shown, so it does not appear at its former anchor first.
    GetTransform()->SetPosition(m_Anchors[index]->Position());
    GetSceneObject()->SetActive(true);
}

void RoleIconBinder::OnAwake() {
    m_Target = GetComponent<RoleIcon>();
}

void RoleIconBinder::OnValueChanged(const Value& value) {
    if (!m_Target)
        return;
    // The type held in the value chooses the overload. Anything else is drawn as WeaponType::None,
    // so the icon does not keep an outdated role.
    if (const auto* weapon = value.TryGet<WeaponType>())
        m_Target->Set(*weapon);
    else if (const auto* role = value.TryGet<OptionMonsterRole>())
        m_Target->Set(*role);
    else if (const auto* mount = value.TryGet<MountType>())
        m_Target->Set(*mount);
    else
        m_Target->Set(WeaponType::None);
}

void ElementIconBinder::OnValueChanged(const std::optional<ElementalType>& value) {
    if (!m_Target)
        return;
    // An absent value hides the icon outright, whereas ElementalType::None is looked up in the
    // sprite set like any other element.
    if (value)
        m_Target->Set(*value);
    else
        m_Target->SetEmpty();
}

void ElementIconsBinder::OnValueChanged(const std::vector<ElementalType>& value) {
    if (m_Target)
        m_Target->Setup(value);
}

void SkillStyleIconBinder::OnValueChanged(const SkillStyle& value) {
    if (m_Target)
        m_Target->Set(value);
}

void SkillTotalLevelRankBinder::OnValueChanged(const SkillTotalLevelRank& value) {
    if (m_Target)
        m_Target->Set(value);
}

void MonsterTrainedStatusIconBinder::OnValueChanged(const MonsterTrainedStatusType& value) {
    if (m_Target)
        m_Target->SetSprite(PictureIn(m_SpriteSet, value));
}

void AbilityRarityIconBinder::OnAwake() {
    m_Target = GetComponent<AbilityRarityIcon>();
}

void AbilityRarityIconBinder::OnValueChanged(const Value& value) {
    if (!m_Target)
        return;
    const auto* rarity = value.TryGet<Rarity>();
    // A value that holds no Rarity resets the icon to Star0 instead of leaving the earlier rarity
    // in place.
    m_Target->Set(rarity ? *rarity : Rarity::Star0);
}

void AbilityRarityIconSubRarityBinder::OnAwake() {
    m_Target = GetComponent<AbilityRarityIcon>();
}

void AbilityRarityIconSubRarityBinder::OnValueChanged(const Value& value) {
    if (!m_Target)
        return;
    const auto* rarity = value.TryGet<Rarity>();
    // The fallback resets the sub-rarity alone; the rarity stored by the other binder stays and
    // still decides which set is searched.
    m_Target->SetSubRarity(rarity ? *rarity : Rarity::Star0);
}

void AbilityRarityIconSpriteSetSwitchBinder::OnValueChanged(const bool& value) {
    // This swaps the general set only, so the change is visible just where no sub-rarity picture
    // takes precedence.
    if (m_Target)
        m_Target->SetSpriteSet(value ? m_TrueSpriteSet : m_FalseSpriteSet);
}

void AbilityIconEffectPositionBinder::OnValueChanged(const AbilityIconEffectPosition::Param& value) {
    if (m_Target)
        m_Target->Set(value);
}

} // namespace Velk
