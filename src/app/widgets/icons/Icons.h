#pragma once

#include "app/widgets/icons/SpriteSets.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

class ColorSetAsset;

/// Shows one sprite of a set, which may have an English edition. A number without a sprite hides the image.
class SpriteSetter final : public Component {
public:
    void Set(int index);

private:
    VELK_REFLECT(SpriteSetter);

    Ptr<SpriteSetAsset> m_SpriteSet;
    Ptr<SpriteSetAsset> m_SpriteSetEnglish;
    Handle<Image> m_Image;
    /// Hides by deactivating the image's object, not just the image.
    bool m_IsSwitchSceneObjectActive = false;
};

class StatusBonusRatioIcon final : public Component {
public:
    StatusBonusRatioEvaluation StatusBonusRatio() const { return m_StatusBonusRatio; }
    void Set(StatusBonusRatioEvaluation evaluation);
    void SetSprite(const Ptr<Sprite>& sprite);

private:
    VELK_REFLECT(StatusBonusRatioIcon);

    // Both are optional, and hidden when there is no sprite.
    Handle<SceneObject> m_RootSceneObject;
    Handle<CanvasGroup> m_RootCanvasGroup;
    Handle<Image> m_Icon;
    Ptr<StatusBonusRatioEvaluationSpriteSet> m_StatusBonusRatioSpriteSet;
    Ptr<StatusBonusRatioEvaluationSpriteSet> m_StatusBonusRatioSpriteSetEnglish;
    StatusBonusRatioEvaluation m_StatusBonusRatio = StatusBonusRatioEvaluation::None;
};

class GenderIcon final : public Component {
public:
    void Set(Gender gender);

private:
    VELK_REFLECT(GenderIcon);

    Handle<Graphic> m_GenderColorTarget;
    Handle<Image> m_GenderTextureTarget;
    Ptr<GenderSpriteSet> m_GenderSpriteSet;
    Ptr<ColorSetAsset> m_GenderColorSet;
};

} // namespace Velk
