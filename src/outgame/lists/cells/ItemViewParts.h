#pragma once

#include "actors/players/PlayerParameter.h"
#include "app/binding/BindingNames.h"
#include "assets/AssetPath.h"
#include "data/GameEnums.h"
#include "engine/scene/Component.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/commands/Command.h"
#include "framework/binding/converters/Converter.h"

namespace Engine {
class Graphic;
class Image;
class Text;
} // namespace Engine

namespace Velk {

class ColorSetAsset;
class SimpleAnimationController;
class UIUnidentifiedRarityStarAnimation;

/// Names its own scene object by the value.
class NameBinder final : public Binder<std::string> {
    VELK_REFLECT(NameBinder);
    void OnValueChanged(const std::string& value) override;
};

/// A character's icon id to the path of its icon.
class CharacterIdToIconAssetPathConverter final : public Converter<int32_t, AssetPath::AssetPathData> {
    VELK_REFLECT(CharacterIdToIconAssetPathConverter);

protected:
    AssetPath::AssetPathData ConvertFromValue(const Ptr<IContext>& context, const int32_t& value) override;
};

/// Passes the rarity whose stars start to animate to the view model's event of its path.
class StartRarityStarAnimationCommand final : public Command {
private:
    VELK_REFLECT(StartRarityStarAnimationCommand);

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnStartAnimation(int rarity);
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<Rarity>()}; }

    Handle<UIUnidentifiedRarityStarAnimation> Target;
};

/// A name plate that fades in and out.
class UICharacterName final : public Component {
public:
    /// The flag is not used.
    void SetName(const std::string& name, bool isDisplaying);
    void SetActiveNametext(bool active);
    void ResetName();
    /// Fades the plate to its alpha in the layout, over `time` seconds.
    void ShowNameFrameByAlpha(float time, Action<> onComplete = {});
    void HideNameFrameByAlpha(float time, Action<> onComplete = {});
    /// Transparent at once.
    void Initialize();

private:
    VELK_REFLECT(UICharacterName);

    void WhenCreated() override;
    Routine Fade(float alpha, float time, Action<> onComplete);

    Handle<Image> m_NameBase;
    Handle<Text> m_CharacterName;
    float m_DefaultAlpha = 1;
};

/// A row of rarity stars made from the shared star template; the last `rarity` stars of the row show.
class UIStarCreater final : public Component {
public:
    VELK_MEMBER_ENUM(ITEM_STAR_SIZE, SMALL = 20, MEDIUM = 32, LARGE = 42);
    VELK_MEMBER_ENUM(ITEM_STAR_SPACING, SMALL = -5, MEDIUM = -1, LARGE = 0);
    VELK_MEMBER_ENUM(ITEM_STAR_TYPE, DEFAULT = 0);
    static constexpr const char* PREFAB_NAME = "RarityStarsDefault";

    /// Loads the template once, then calls back, also when it could not be had.
    void PreLoad(Action<> onLoaded);
    /// Logs an error without one.
    Handle<SceneObject> PrefabStarsDefault() const;
    Handle<SceneObject> GetStarItemPrefab(ITEM_STAR_TYPE /*type*/) const { return PrefabStarsDefault(); }
    /// Once: a second call after the row is made makes nothing.
    void Create(ITEM_STAR_TYPE type, Rarity rarity);
    static void UpdateRarity(const Handle<SceneObject>& starsObject, Rarity rarity);

    bool IsLoaded = false;

private:
    VELK_REFLECT(UIStarCreater);

    void CreateRow(ITEM_STAR_TYPE type, Rarity rarity);

    ITEM_STAR_SIZE m_Size = ITEM_STAR_SIZE::SMALL;
    ITEM_STAR_SPACING m_Spacing = ITEM_STAR_SPACING::SMALL;
    Handle<SceneObject> m_StarsItem;
    Handle<SceneObject> m_PrefabStarsDefault;
    Ptr<Object> m_PrefabHolder;
};

/// The arrow of a compared value: up or down, good or bad.
class UICompareIcon final : public Component {
public:
    void SetGoodUpBadDown(int32_t diff);
    void SetGoodDownBadUp(int32_t diff);

private:
    VELK_REFLECT(UICompareIcon);

    void Play(int32_t diff, const std::string& clip);

    Handle<SimpleAnimationController> m_AnimationController;
};

/// Tints a graphic by the colour of a unit.
class UnitColorGraphic final : public Component {
public:
    /// The clear colour for a unit past the set.
    void SetColor(UnitColorType unitColor);

private:
    VELK_REFLECT(UnitColorGraphic);

    Handle<Graphic> m_Target;
    Ptr<ColorSetAsset> m_UnitColor;
};

} // namespace Velk
