/*
 * Declares the parts a thumbnail is built from: enums that serve as sprite indexes, sprite sets
 * keyed by them, components that show the sprites, and binders that feed the components. A bound
 * value reaches a binder's OnValueChanged, which calls one setter on the component found on the
 * same object, and the component picks the sprite. Four binders share ThumbnailElementBG and two
 * share ThumbnailEffectImage, each supplying one input, so those components remember their inputs
 * and redraw on each change.
 */
#pragma once

#include "app/binding/BindingSources.h"
#include "app/widgets/icons/SpriteSets.h"
#include "framework/binding/binders/Binder.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Engine {
// A declaration is enough here, as the header only holds a handle to it; the source file includes
// the full type.
class Text;
}

namespace Velk {

// The numbers are positions in ThumbnailBGSpriteSet, so renumbering a value means reordering the
// sprites of the set as well.
VELK_ENUM(ThumbnailBGType, Empty = 0, Normal = 1, NonRarityItemNormal = 2, NonRarityItemSuper = 3, EggNormal = 4,
          EggRare = 5);
// None takes index 0 in the sprite set too; the icon is hidden if no sprite is found there.
VELK_ENUM(ThumbnailGoodTrainingType, None = 0, Hp = 1, Sp = 2, PhysicalAtk = 3, PhysicalDef = 4, MagicalAtk = 5,
          MagicalDef = 6, Element = 7);
VELK_ENUM(ThumbnailElementFrameType, RarityOne = 0, RarityTwo = 1, RarityThree = 2, RarityFour = 3);
VELK_ENUM(ThumbnailJobFrameType, RarityOne = 0, RarityTwo = 1, RarityThree = 2, RarityFour = 3);
// Numbered differently from the element and job frames: RarityOne is 2 here and 0 there, so a
// number from one enum must not be cast to another.
VELK_ENUM(ThumbnailItemFrameType, Empty = 0, NonRarity = 1, RarityOne = 2, RarityTwo = 3, RarityThree = 4,
          RarityFour = 5);

// The pictures of a thumbnail's parts, one sprite at the index of each value.
class ThumbnailFrameSpriteSet final : public EnumSpriteSet<ThumbnailFrameType> {};
class ThumbnailBGSpriteSet final : public EnumSpriteSet<ThumbnailBGType> {};
class ThumbnailStarSpriteSet final : public EnumSpriteSet<ThumbnailStarType> {};
class ThumbnailElementFrameSpriteSet final : public EnumSpriteSet<ThumbnailElementFrameType> {};
class ThumbnailJobFrameSpriteSet final : public EnumSpriteSet<ThumbnailJobFrameType> {};
class ThumbnailItemFrameSpriteSet final : public EnumSpriteSet<ThumbnailItemFrameType> {};
class ThumbnailGoodTrainingSpriteSet final : public EnumSpriteSet<ThumbnailGoodTrainingType> {};

/// Steps 1 to 5 only: index 0 is never shown.
class ThumbnailLimitBreakSpriteSet final : public EnumSpriteSet<ThumbnailLimitBreakType> {
public:
    // Returns null outside the steps One to Five instead of reading the set.
    Ptr<Sprite> GetSprite(int value) const override;
};

/// The frame, element frame and job frame of a thumbnail, each from its own set at the frame type.
class ThumbnailFrame final : public Component {
public:
    void Set(ThumbnailFrameType type);
    /// The image shows the set's sprite at the type, and only when there is one.
    static void SetImage(ThumbnailFrameType type, Image* image, const ThumbnailFrameSpriteSet* set);

private:
    VELK_REFLECT(ThumbnailFrame);

    // The three sets have the same type and are told apart only by the field; each goes with the
    // image of the matching name below.
    Ptr<ThumbnailFrameSpriteSet> m_FrameSpriteSet;
    Ptr<ThumbnailFrameSpriteSet> m_ElementalFrameSpriteSet;
    Ptr<ThumbnailFrameSpriteSet> m_JobFrameSpriteSet;
    Handle<Image> m_Frame;
    Handle<Image> m_ElementalFrame;
    Handle<Image> m_JobFrame;
};

// A background chosen by a single type, with no element or grade involved; the image is disabled
// when the set has no sprite for it.
class ThumbnailBG final : public Component {
public:
    void Set(ThumbnailBGType type);

private:
    VELK_REFLECT(ThumbnailBG);

    Ptr<ThumbnailBGSpriteSet> m_SpriteSet;
    Handle<Image> m_Image;
};

/// The background by element and by the larger of grade and star count; items take theirs from the item set.
class ThumbnailElementBG final : public Component {
public:
    void SetElement(ElementalType element);
    void SetFrameType(ThumbnailFrameType type);
    // The grade is used as a sprite index without conversion, unless the star count is larger.
    void SetGrade(int32_t grade);
    void SetRarity(ThumbnailStarType type);
    /// `m_Normal` for None and for any value that is no element.
    Ptr<SpriteSetAsset> GetSpriteSet(ElementalType element) const;
    // Grade 2 with four stars gives 4, and grade 5 with four stars gives 5. Starting values of 1
    // and 0 give 1.
    int32_t GetBGIndex() const { return std::max(m_Grade, m_StarCount); }
    // Shows a sprite directly without storing it, so the next call of any other setter replaces
    // it.
    void Set(const Ptr<Sprite>& sprite);

private:
    VELK_REFLECT(ThumbnailElementBG);

    void WhenCreated() override;
    // Picks the sprite again from all four stored inputs; every setter that changes one has to
    // call it.
    void Refresh();

    Handle<Image> m_Image;
    // Also the fallback set for values without an element. The sets here are indexed by
    // GetBGIndex.
    Ptr<SpriteSetAsset> m_Normal;
    Ptr<SpriteSetAsset> m_Fire;
    Ptr<SpriteSetAsset> m_Wind;
    Ptr<SpriteSetAsset> m_Thunder;
    Ptr<SpriteSetAsset> m_Water;
    Ptr<SpriteSetAsset> m_Light;
    Ptr<SpriteSetAsset> m_Dark;
    // Indexed by frame type, like the sets of ThumbnailFrame, and not by ThumbnailItemFrameType.
    // When it is not assigned, item frames take the element background too.
    Ptr<ThumbnailFrameSpriteSet> m_Item;
    ElementalType m_Element = ElementalType::None;
    int32_t m_Grade = 1;
    int32_t m_StarCount = 0;
    ThumbnailFrameType m_FrameType = ThumbnailFrameType::Empty;
};

/// The glow of grades 3 (by element) and 5; none for the others.
class ThumbnailEffectImage final : public Component {
public:
    // Has a visible effect only while the grade is 3, but the element is stored at any grade, so
    // it may arrive before the grade.
    void SetElement(ElementalType element);
    void SetGrade(int32_t grade);

private:
    VELK_REFLECT(ThumbnailEffectImage);

    // Compared for equality, not as thresholds: going from grade 3 to 4 takes the glow away, and 5
    // brings a different one.
    static constexpr int32_t ELEMENT_GRADE = 3;
    static constexpr int32_t TOP_GRADE = 5;

    void WhenCreated() override;
    void Refresh();

    Handle<Image> m_Image;
    Ptr<ElementalSpriteSet> m_Grade3SpriteSet;
    Ptr<Sprite> m_Grade5Sprite;
    ElementalType m_Element = ElementalType::None;
    int32_t m_Grade = 1;
};

/// A row of stars: as many as the type counts, each with the type's sprite.
class ThumbnailStar final : public Component {
public:
    void Set(ThumbnailStarType type);
    // Converts the rarity and goes through the overload above, so both routes show the same stars.
    void Set(Rarity rarity) { Set(RarityExtension::ToThumbnailStarType(rarity)); }

private:
    VELK_REFLECT(ThumbnailStar);

    Ptr<ThumbnailStarSpriteSet> m_SpriteSet;
    // Filled from the first entry on, so the order of the list decides which stars light up first.
    std::vector<Handle<Image>> m_Stars;
};

/// The selection number; hidden at 0 or less.
class ThumbnailSelectCount final : public Component {
public:
    void Setup(int32_t count);

private:
    VELK_REFLECT(ThumbnailSelectCount);

    Handle<SceneObject> m_Root;
    Handle<Engine::Text> m_Text;
};

// The icon of a training type. A type without a sprite switches off the whole root, not just the
// image.
class UIThumbnailGoodTrainingIcon final : public Component {
public:
    void Set(ThumbnailGoodTrainingType type);

private:
    VELK_REFLECT(UIThumbnailGoodTrainingIcon);

    Handle<SceneObject> m_Root;
    Handle<Image> m_Image;
    Ptr<ThumbnailGoodTrainingSpriteSet> m_SpriteSet;
};

// Shows the picture of a limit break step and switches its object off at step 0. It can be driven
// by the typed binder below or, through IIntContextSetter, by a plain number.
class UIThumbnailLimitBreakStep final : public Component, public IIntContextSetter {
public:
    void Set(ThumbnailLimitBreakType type);
    // The cast selects the enum overload, so this does not call itself. The number is not checked
    // here; the range is kept by ThumbnailLimitBreakSpriteSet::GetSprite.
    void Set(int step) override { Set(static_cast<ThumbnailLimitBreakType>(step)); }

private:
    VELK_REFLECT(UIThumbnailLimitBreakStep);

    Ptr<ThumbnailLimitBreakSpriteSet> m_SpriteSet;
    Handle<Image> m_Image;
};

/// Has no behaviour of its own.
class ThumbnailFrameStarBinder final : public Component {
    VELK_REFLECT(ThumbnailFrameStarBinder);
};

/// A binder that drives the display component on its own object.
template <class T, class TComponent>
class ThumbnailPartBinder : public Binder<T> {
protected:
    // Looked up once, on awake. The binders below use m_Target without a null check, so the
    // component must sit on the same object, and a binder that overrides OnAwake has to call this
    // one. The base depends on T, which is why the call needs both this and the template keyword.
    void OnAwake() override { m_Target = this->template GetComponent<TComponent>(); }
    Handle<TComponent> m_Target;
};

class ThumbnailFrameBinder final : public ThumbnailPartBinder<ThumbnailFrameType, ThumbnailFrame> {
    void OnValueChanged(const ThumbnailFrameType& value) override { m_Target->Set(value); }
};

class ThumbnailBGBinder final : public ThumbnailPartBinder<ThumbnailBGType, ThumbnailBG> {
    void OnValueChanged(const ThumbnailBGType& value) override { m_Target->Set(value); }
};

class ThumbnailElementBGElementBinder final
    : public ThumbnailPartBinder<std::optional<ElementalType>, ThumbnailElementBG> {
    void OnValueChanged(const std::optional<ElementalType>& value) override {
        // No element becomes None, which leads to the m_Normal set.
        m_Target->SetElement(value.value_or(ElementalType::None));
    }
};

class ThumbnailElementBGFrameTypeBinder final : public ThumbnailPartBinder<ThumbnailFrameType, ThumbnailElementBG> {
    void OnValueChanged(const ThumbnailFrameType& value) override { m_Target->SetFrameType(value); }
};

class ThumbnailElementBGGradeBinder final : public ThumbnailPartBinder<int32_t, ThumbnailElementBG> {
    void OnValueChanged(const int32_t& value) override { m_Target->SetGrade(value); }
};

class ThumbnailElementBGStarTypeBinder final : public ThumbnailPartBinder<ThumbnailStarType, ThumbnailElementBG> {
    // Competes with the grade binder: the larger of the two numbers decides the background,
    // whichever arrives last.
    void OnValueChanged(const ThumbnailStarType& value) override { m_Target->SetRarity(value); }
};

class ThumbnailEffectImageElementBinder final
    : public ThumbnailPartBinder<std::optional<ElementalType>, ThumbnailEffectImage> {
    void OnValueChanged(const std::optional<ElementalType>& value) override {
        // An absent value is passed on as None, so the element of an earlier entry does not linger
        // in the glow.
        m_Target->SetElement(value.value_or(ElementalType::None));
    }
};

class ThumbnailEffectImageGradeBinder final : public ThumbnailPartBinder<int32_t, ThumbnailEffectImage> {
    void OnValueChanged(const int32_t& value) override { m_Target->SetGrade(value); }
};

class ThumbnailStarBinder final : public ThumbnailPartBinder<ThumbnailStarType, ThumbnailStar> {
    void OnValueChanged(const ThumbnailStarType& value) override { m_Target->Set(value); }
};

class ThumbnailSelectCountBinder final : public ThumbnailPartBinder<int32_t, ThumbnailSelectCount> {
    // Passes 0 and negative numbers on as well; Setup hides the number for them.
    void OnValueChanged(const int32_t& value) override { m_Target->Setup(value); }
};

class ThumbnailGoodTrainingBinder final
    : public ThumbnailPartBinder<ThumbnailGoodTrainingType, UIThumbnailGoodTrainingIcon> {
    void OnValueChanged(const ThumbnailGoodTrainingType& value) override { m_Target->Set(value); }
};

class ThumbnailLimitBreakStepBinder final
    : public ThumbnailPartBinder<ThumbnailLimitBreakType, UIThumbnailLimitBreakStep> {
    // Calls the enum overload directly, without the detour through a number.
    void OnValueChanged(const ThumbnailLimitBreakType& value) override { m_Target->Set(value); }
};

} // namespace Velk
