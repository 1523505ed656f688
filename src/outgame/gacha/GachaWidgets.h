#pragma once

#include "assets/resources/ResourceLoader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace Engine

namespace Velk {

struct GachaModel;

/// A gacha's banner with its end, for the scrolling lists: a tap raises OnClick with its index.
class UIGachaMainBannerItem : public Component {
public:
    static constexpr const char* BANNER_FORMAT = "gacha_banner_{0}";

    /// Clears the banner and its end, then shows the record's banner and end once the banner has loaded.
    void Setup(const Ptr<GachaModel>& gacha);
    void SetIndex(int32_t index) { m_Index = index; }
    int32_t Index() const { return m_Index; }
    void OnClickBanner() { OnClick(m_Index); }
    const Handle<RectTransform>& CachedRectTransform();

    Action<int32_t> OnClick;

private:
    VELK_REFLECT(UIGachaMainBannerItem);

    Handle<RawImage> m_BannerImage;
    Handle<Text> m_LimitDateText;
    Handle<Button> m_Button;
    int32_t m_Index = 0;
    Handle<RectTransform> m_CachedRectTransform;
    ResourceHolderLoader<Texture> m_Loader;
};

/// The free and bought orbs held, and the tickets, which it leaves at 0.
class UIGachaJewelHeader : public Component {
public:
    void Apply();
    /// The header's shop button leads nowhere.
    void OpenShop() {}

private:
    VELK_REFLECT(UIGachaJewelHeader);

    Handle<Text> m_FreeOrbText;
    Handle<Text> m_PaidOrbText;
    Handle<Text> m_TicketText;
};

/// A status value over the background of its kind from the atlas "gacha".
class UIGachaStatusItem : public Component {
public:
    static constexpr const char* SPRITE_FORMAT = "Outgame_Gacha_Frame_Status_{0:D2}";

    void Setup(int32_t index, const std::string& value);

private:
    VELK_REFLECT(UIGachaStatusItem);

    Handle<Image> m_BackgroundImage;
    Handle<Text> m_ValueText;
};

/// A skill's name under the header of its target type from the atlas "gacha".
class UIGachaSkillInfoItem : public Component {
public:
    static constexpr const char* SPRITE_FORMAT = "Outgame_Gacha_SkillTargetType_{0:D2}";

    void Setup(int32_t index, const std::string& text);

private:
    VELK_REFLECT(UIGachaSkillInfoItem);

    Handle<Image> m_HeaderImage;
    Handle<Text> m_SkillNameText;
};

/// A gacha's cabinet button: its banner, its end and its record, for the layout to show.
class UIGachaCabinetButton : public Component {
private:
    VELK_REFLECT(UIGachaCabinetButton);

    Handle<RawImage> m_BannerTexture;
    Handle<Text> m_LimitDateText;
    Ptr<GachaModel> m_Gacha;
};

} // namespace Velk
