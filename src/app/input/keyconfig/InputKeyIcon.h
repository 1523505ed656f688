#pragma once

#include "app/input/actions/ActionMaps.h"
#include "app/input/pointer/InputDeviceDetector.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

struct InputKeyIconAssetEntry {
    std::string key;
    Ptr<Sprite> icon;
};

/// Icons of keys or buttons: keys by their labels, anything else by the control's name, and "None" for no control.
class InputKeyIconAsset : public Asset {
public:
    /// None for a key that the keyboard does not have.
    static std::optional<std::string> ConvertPathToKey(std::string_view path);
    Ptr<Sprite> Find(std::string_view key) const;
    Ptr<Sprite> FindByPath(std::string_view path) const;

private:
    VELK_REFLECT(InputKeyIconAsset);

    std::vector<InputKeyIconAssetEntry> m_Entries;
};

/// Shows what an action of the input manager's Player map is bound to.
class InputKeyIcon {
public:
    InputKeyIcon(Ptr<InputKeyIconAsset> gamepad, Ptr<InputKeyIconAsset> keyboard, Ptr<InputKeyIconAsset> mouse)
        : m_GamepadAsset(std::move(gamepad)), m_KeyboardAsset(std::move(keyboard)), m_MouseAsset(std::move(mouse)) {}

    /// The second image, if there is one, gets the second button of a combination, or is cleared.
    void SetGamepad(VelkInputAction_Player action, const Handle<Image>& image1, const Handle<Image>& image2) const;
    /// An icon that is wider than it is tall goes to the long image, and the other image is cleared.
    void SetKeyboardMouse(VelkInputAction_Player action, const Handle<Image>& shortImage,
                          const Handle<Image>& longImage) const;

private:
    Ptr<Sprite> FindKeyboardMouseSprite(std::string_view path) const;

    Ptr<InputKeyIconAsset> m_GamepadAsset;
    Ptr<InputKeyIconAsset> m_KeyboardAsset;
    Ptr<InputKeyIconAsset> m_MouseAsset;
};

/// The HUD's place for one action's key, with a group of images for each kind of device.
class AssignableInputKeyIcon : public Component {
public:
    VelkInputAction_Player ActionType() const { return m_ActionType; }
    /// Any device but a gamepad or a mouse hides the whole object.
    void SetDeviceType(PointerDeviceType device);
    void SetActive(bool active) { GetSceneObject()->SetActive(active); }
    bool IsActive() const { return GetSceneObject()->IsActiveSelf(); }
    /// This edition leaves the images as the layout has them.
    void UpdateIcon() {}

private:
    VELK_REFLECT(AssignableInputKeyIcon);

    Handle<SceneObject> m_GamePadRoot;
    Handle<Image> m_GamePadIcon1;
    Handle<Image> m_GamePadIcon2;
    Handle<SceneObject> m_KeyboardRoot;
    Handle<Image> m_KeyboardIconShort;
    Handle<Image> m_KeyboardIconLong;
    VelkInputAction_Player m_ActionType{};
    PointerDeviceType m_PointerDeviceType = PointerDeviceType::None;
};

} // namespace Velk
