#pragma once

#include "app/input/pad/GamePadControllInfo.h"
#include "app/widgets/icons/SpriteSets.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

/// The guide's icons, by GamePadIconType. The one for None is empty.
class GamePadIconSpriteSet : public EnumSpriteSet<GamePadIconType> {};

/// One entry of the button guide: up to two icons and a text.
class UIGamePadButton : public Component {
public:
    void SetButton(const Ptr<Sprite>& sprite1, const Ptr<Sprite>& sprite2, const std::string& text,
                   GamePadIconType type1, GamePadIconType type2, bool isSlash);
    /// The keyboard's form, with no icon.
    void SetButton(const std::string& text);
    void SetVisible(bool enable);
    bool EnableButton() const { return m_EnableButton; }
    bool IsMatchIconType(GamePadIconType type) const { return type == m_IconType1 || type == m_IconType2; }

private:
    VELK_REFLECT(UIGamePadButton);

    Handle<Image> m_IconImage1;
    Handle<SceneObject> m_IconSlash;
    Handle<Image> m_IconImage2;
    Handle<Text> m_ContentText;

    GamePadIconType m_IconType1 = GamePadIconType::None;
    GamePadIconType m_IconType2 = GamePadIconType::None;
    bool m_EnableButton = false;
};

} // namespace Velk
