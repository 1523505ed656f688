/*
 * Finds the sprites for a player action's bindings and puts them on images. Binding paths are
 * filtered by control group, turned into short keys and looked up in icon assets that pair keys
 * with sprites. A gamepad action can fill two images, while a keyboard or mouse action fills one
 * of two, chosen by the sprite's shape.
 */
#include "app/input/keyconfig/InputKeyIcon.h"

#include "app/input/InputManager.h"

namespace Velk {

VELK_REGISTER(InputKeyIconAssetEntry) {
    VELK_FIELDS(key, icon);
}

VELK_REGISTER(InputKeyIconAsset) {
    VELK_FIELDS(m_Entries);
}

VELK_REGISTER(AssignableInputKeyIcon) {
    VELK_FIELDS(m_GamePadRoot, m_GamePadIcon1, m_GamePadIcon2, m_KeyboardRoot, m_KeyboardIconShort, m_KeyboardIconLong,
                m_ActionType);
}

namespace {

/// The effective paths of an action's bindings in one group, in the asset's order.
std::vector<std::string> PathsOf(VelkInputAction_Player id, std::string group) {
    const BindingMask mask{.group = std::move(group)};
    std::vector<std::string> paths;
    // The enumerator's name serves as the action's name, so the two must stay the same. An action
    // that is not found leaves the list empty.
    if (const Ptr<InputAction> action = InputManager::I()->PlayerControl().Get()->FindAction(EnumName(id))) {
        for (const InputBinding& binding : action->Bindings()) {
            if (mask.Matches(binding))
                paths.push_back(binding.EffectivePath());
        }
    }
    return paths;
}

// Skips an image that is not set, and disables one that has no icon so that it does not keep
// showing an old sprite.
void Show(const Handle<Image>& image, const Ptr<Sprite>& icon) {
    if (image) {
        image->SetSprite(icon);
        image->SetEnabled(icon != nullptr);
    }
}

} // namespace

// Keyboard paths become the control's display name, or nullopt when no such control exists. Others
// lose the text up to the first slash only, so "<Gamepad>/dpad/up" becomes "dpad/up"; a path
// without a slash is kept whole.
std::optional<std::string> InputKeyIconAsset::ConvertPathToKey(std::string_view path) {
    if (path.empty())
        return "None";
    if (path.starts_with("<Keyboard>")) {
        const InputControl* key = InputControl::Find(path);
        return key ? std::optional(key->DisplayName()) : std::nullopt;
    }
    const std::size_t slash = path.find('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Ptr<Sprite> InputKeyIconAsset::Find(std::string_view key) const {
    // The key must match exactly, and the first entry wins if a key is listed twice.
    const auto found = std::ranges::find(m_Entries, key, &InputKeyIconAssetEntry::key);
    return found != m_Entries.end() ? found->icon : nullptr;
}

Ptr<Sprite> InputKeyIconAsset::FindByPath(std::string_view path) const {
    const std::optional<std::string> key = ConvertPathToKey(path);
    return key ? Find(*key) : nullptr;
}

void InputKeyIcon::SetGamepad(VelkInputAction_Player action, const Handle<Image>& image1,
                              const Handle<Image>& image2) const {
    const std::vector<std::string> paths = PathsOf(action, "Gamepad");
    if (!paths.empty())
        Show(image1, m_GamepadAsset->FindByPath(paths[0]));
    // The second image is hidden unless the action has a second gamepad path; paths after that are
    // ignored.
    Show(image2, paths.size() > 1 ? m_GamepadAsset->FindByPath(paths[1]) : nullptr);
}

void InputKeyIcon::SetKeyboardMouse(VelkInputAction_Player action, const Handle<Image>& shortImage,
                                    const Handle<Image>& longImage) const {
    // Move has four keys and Step has none: neither gets an icon.
    const std::vector<std::string> paths = PathsOf(action, "Keyboard&Mouse");
    const Ptr<Sprite> icon = paths.size() == 1 ? FindKeyboardMouseSprite(paths[0]) : nullptr;
    // A sprite wider than it is tall goes to the long image, and a square one to the short image.
    // The image not chosen gets null, which hides it; with no icon both are hidden.
    const bool isLong = icon && icon->rect.width > icon->rect.height;
    Show(shortImage, isLong ? nullptr : icon);
    Show(longImage, isLong ? icon : nullptr);
}

// Accepts paths of either device: the keyboard asset is tried first, and a path such as
// "<Mouse>/leftButton" is found in the mouse asset when the keyboard one has no "leftButton"
// entry.
Ptr<Sprite> InputKeyIcon::FindKeyboardMouseSprite(std::string_view path) const {
    const Ptr<Sprite> key = m_KeyboardAsset->FindByPath(path);
    return key ? key : m_MouseAsset->FindByPath(path);
}

// Both roots are set on each call, so switching device hides the old root as it shows the new one.
// A device that is neither gamepad nor mouse has no root here, so the whole icon is turned off.
void AssignableInputKeyIcon::SetDeviceType(PointerDeviceType device) {
    m_PointerDeviceType = device;
    m_GamePadRoot->SetActive(device == PointerDeviceType::Gamepad);
    m_KeyboardRoot->SetActive(device == PointerDeviceType::Mouse);
    if (device != PointerDeviceType::Gamepad && device != PointerDeviceType::Mouse)
        SetActive(false);
}

} // namespace Velk
