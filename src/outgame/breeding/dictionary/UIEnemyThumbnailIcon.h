#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class RawImage;
class RectTransform;
} // namespace Engine

namespace Velk {

class IconLoader;
class SimpleAnimationController;
class UIThumbnailDetailIndicator;
class UIToggleObject;
struct EnemyThumbnailModel;
struct MonsterThumbnailModel;

/// An element of a scrolling list that shows an enemy or a monster by its icon once the player has met it, with its
/// boss, new and rare marks and, where the layout has one, the popup of its name under a held finger.
class UIEnemyThumbnailIcon final : public Component {
public:
    static constexpr const char* RARE_ANIMATION = "show";

    /// Looked up once.
    const Handle<RectTransform>& GetRectTransform();

    /// The empty frame: no icon, no marks.
    void SetupEmpty();
    /// An enemy not defeated yet stays empty. With `reflectDefeatThisTime`, one not defeated on this trip is tinted.
    void Setup(const EnemyThumbnailModel& enemy, bool reflectDefeatThisTime);
    /// A monster of the dictionary: empty until met, then its plain icon.
    void Setup(const MonsterThumbnailModel& monster, bool /*ignored*/);

    bool IsShown() const;
    bool IsRare() const { return m_IsRare; }

private:
    VELK_REFLECT(UIEnemyThumbnailIcon);
    void WhenStarted() override;

    void ShowIcon(int32_t iconId, const std::string& name);
    void SetActive(const Handle<SceneObject>& object, bool active);
    void ApplyRareAnimation();

    Handle<UIToggleObject> m_Toggle;
    Handle<RawImage> m_IconImage;
    Color m_IconUnIdentifiedColor = Color::White();
    Handle<SceneObject> m_BossIndicator;
    Handle<SceneObject> m_NewIndicator;
    Handle<SimpleAnimationController> m_RareAnimationController;
    Handle<UIThumbnailDetailIndicator> m_DetailIndicator;

    bool m_IsRare = false;
    Handle<RectTransform> m_RectTransform;
    Ptr<IconLoader> m_IconLoader;
};

} // namespace Velk
