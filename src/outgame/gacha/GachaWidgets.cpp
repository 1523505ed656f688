/*
 * Fills the small widgets of the gacha screens with text, banner textures and sprites from one
 * shared atlas. Each Setup or Apply writes its texts through handles that may be unset, and a
 * missing handle just skips that part. Pictures arrive through callbacks, so a widget can stand
 * for a while with its text but without its picture.
 */
#include "outgame/gacha/GachaWidgets.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "assets/ui/SpriteAtlasLoader.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/shops/GachaRecords.h"
#include "engine/core/format/Format.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {
namespace {

constexpr const char* GACHA_ATLAS = "gacha";

/// The sprite of that name from the atlas "gacha", once the atlas is there.
void ShowAtlasSprite(const Handle<Image>& image, const std::string& name) {
    if (!image)
        return;
    // The image is tested again inside the callback because it may be gone by the time the atlas
    // arrives. A null atlas leaves the current sprite in place.
    SpriteAtlasLoader::OnAtlasRequested(GACHA_ATLAS, {image, [image, name](const Ptr<SpriteAtlas>& atlas) {
                                                          if (atlas && image)
                                                              image->SetSprite(atlas->GetSprite(name));
                                                      }});
}

} // namespace

VELK_REGISTER(UIGachaMainBannerItem) {
    VELK_FIELDS(m_BannerImage, m_LimitDateText, m_Button, m_Index);
    VELK_METHODS(OnClickBanner);
}
VELK_REGISTER(UIGachaJewelHeader) {
    VELK_FIELDS(m_FreeOrbText, m_PaidOrbText, m_TicketText);
    VELK_METHODS(Apply, OpenShop);
}
VELK_REGISTER(UIGachaStatusItem) {
    VELK_FIELDS(m_BackgroundImage, m_ValueText);
}
VELK_REGISTER(UIGachaSkillInfoItem) {
    VELK_FIELDS(m_HeaderImage, m_SkillNameText);
}
VELK_REGISTER(UIGachaCabinetButton) {
    VELK_FIELDS(m_BannerTexture, m_LimitDateText, m_Gacha);
}

void UIGachaMainBannerItem::Setup(const Ptr<GachaModel>& gacha) {
    // Clearing comes before the early return and the load, so a reused item never shows the
    // previous gacha's banner or end date while it waits. With a null record it simply stays
    // blank.
    if (m_BannerImage) {
        m_BannerImage->SetTexture(nullptr);
        m_BannerImage->SetEnabled(false);
    }
    if (m_LimitDateText)
        m_LimitDateText->SetText("");
    if (!gacha || !ResourceManager::IsValid())
        return;
    // The end is turned into text now and captured by value, so the callback needs no record. A
    // gacha without a time limit gives an empty text.
    const std::string endAt = gacha->IsUnlimitedTimeGacha() ? std::string() : gacha->EndAt.ToString();
    // Only a successful load fills the item; after a failed one the banner stays disabled and the
    // date blank.
    m_Loader.Load(AssetPath::GachaImage::NameData(Format(BANNER_FORMAT, gacha->BannerId)))
        ->ObserveSuccess(this, [this, endAt](const Ptr<Texture>& texture) {
            if (m_BannerImage) {
                m_BannerImage->SetTexture(texture);
                m_BannerImage->SetEnabled(true);
            }
            if (m_LimitDateText)
                m_LimitDateText->SetText(endAt);
        });
}

const Handle<RectTransform>& UIGachaMainBannerItem::CachedRectTransform() {
    if (!m_CachedRectTransform)
        m_CachedRectTransform = GetComponent<RectTransform>();
    return m_CachedRectTransform;
}

void UIGachaJewelHeader::Apply() {
    // Without a user or a gold record both orb counts read 0.
    const Ptr<CurrentGoldModel> gold = UserManager::HasMy() ? UserManager::I()->My()->CurrentGold() : nullptr;
    if (m_FreeOrbText)
        m_FreeOrbText->SetText(std::to_string(gold ? gold->FreeGold : 0));
    if (m_PaidOrbText)
        m_PaidOrbText->SetText(std::to_string(gold ? gold->PaidGold : 0));
    if (m_TicketText)
        m_TicketText->SetText("0");
}

void UIGachaStatusItem::Setup(int32_t index, const std::string& value) {
    if (m_ValueText)
        m_ValueText->SetText(value);
    // The index is padded to two digits: 3 asks for "Outgame_Gacha_Frame_Status_03".
    ShowAtlasSprite(m_BackgroundImage, Format(SPRITE_FORMAT, index));
}

void UIGachaSkillInfoItem::Setup(int32_t index, const std::string& text) {
    if (m_SkillNameText)
        m_SkillNameText->SetText(text);
    ShowAtlasSprite(m_HeaderImage, Format(SPRITE_FORMAT, index));
}

} // namespace Velk
