#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Button;
class Graphic;
class RawImage;
class Texture;
} // namespace Engine

namespace Velk {

class Character;
class LockOnTargetingSelector;
class SimpleAnimationController;

/// The lock-on panel of the HUD: a button with the monster icon of the enemy the player would lock on to, or is
/// locked on to, and two arrows that step through the candidates of the player's lock-on module.
class UILockOnTarget : public UIComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr const char* CHANGE_TARGET_ANIM = "change_target";
    static constexpr int32_t LOCK_ON_SE = 3000030;

    /// Follows this character's lock-on module; none forgets the one followed.
    void RegisterCharacter(const Handle<Character>& character);
    /// Forgets the loaded icons, so that they load again when next shown.
    void Refresh();
    /// Shows the icon of the candidate at the module's index.
    void OnChangeIndex();
    void OnAddLockOnEnemy(const Handle<Character>& /*enemy*/) { OnChangeIndex(); }
    /// Locks on to the module's choice, or releases the lock.
    void OnTap();
    void OnLeftArrowClick();
    void OnRightArrowClick();

    void OnPointerDown(PointerEvent&) override {}
    void OnPointerUp(PointerEvent& event) override;

    /// The monster icon of an enemy in that form: a form above 0 adds "_" and its number where such a bundle exists.
    static AssetPath::AssetPathData IconPath(int32_t iconId, int formNumber,
                                             const std::function<bool(const std::string&)>& bundleExists);

private:
    VELK_REFLECT(UILockOnTarget);

    void WhenCreated() override;
    void AfterFrameStep() override;
    void ShowLockedSet(bool isLockOn);
    void SetCanLockOn(bool canLockOn);
    bool CanUseArrows() const;
    void StepIndex(bool up);
    /// The form of a candidate with several forms; none for one with a single form.
    static std::optional<int> MultiFormNumber(const Handle<Character>& candidate);
    void ShowIcon(const Ptr<Texture>& texture);

    Handle<SceneObject> m_LockOnButtonFrame;
    Handle<SceneObject> m_ChangeTargetArrowFrame;
    Handle<Button> m_LeftButton;
    Handle<Button> m_RightButton;
    std::vector<Handle<SceneObject>> m_ActiveUI;
    std::vector<Handle<SceneObject>> m_UnActiveUI;
    std::vector<Handle<Graphic>> m_GrayOutTargets;
    Handle<RawImage> m_Icon;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Component> m_InputKeyIcon;

    bool m_IsCurrentLockOnUI = true;
    bool m_IsCanLockOn = false;
    Ptr<LockOnTargetingSelector> m_LockonTargetingSelector;
    /// The icon id's texture; an entry without one is loading, or failed to load.
    std::map<int32_t, Ptr<Texture>> m_TextureCacheDict;
    int m_LastFormNumber = 0;
};

} // namespace Velk
