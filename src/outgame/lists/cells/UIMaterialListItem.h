#pragma once

#include "app/widgets/scrolling/ScrollInterfaces.h"
#include "data/items/ItemEnums.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "outgame/thumbnails/IconLoader.h"

namespace Engine {
class Image;
class RawImage;
class Text;
} // namespace Engine

namespace Velk {

class ThumbnailBGSpriteSet;
class ThumbnailItemFrameSpriteSet;
class UIThumbnailOverlapItem;
enum class ThumbnailBGType : int32_t;
enum class ThumbnailItemFrameType : int32_t;
struct DevilStoneModel;
struct LimitBreakMaterialModel;
struct MaterialModel;
struct UpgradeMaterialModel;
struct UserDevilStoneModel;
struct UserLimitBreakMaterialModel;
struct UserMaterialModel;
struct UserUpgradeMaterialModel;
struct UserUtilityTicketModel;
struct UtilityTicketModel;

/// A cell of a list of consumable items: materials, limit-break and upgrade materials, tickets, devil stones and the
/// symbols of experience, money and gold, with the count held and a valid or invalid colouring. A reused cell redraws
/// only when its index changes or a set-up forces it; each set-up answers whether it drew. The icon and the composed
/// icon each keep one loader, so a redraw stops whatever the cell's previous entry was still loading.
class UIMaterialListItem final : public Component, public IScrollElement {
public:
    using OnClickAction = Action<int32_t>;
    static constexpr const char* InfoTextFormat = "×{0:D}";

    Handle<RectTransform> GetRectTransform() const override;

    bool Setup(const DevilStoneModel& devilStone, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);
    bool Setup(const UpgradeMaterialModel& material, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);
    bool Setup(const UtilityTicketModel& ticket, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);
    bool Setup(const LimitBreakMaterialModel& material, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);
    bool Setup(const MaterialModel& material, int32_t index, OnClickAction onClick = {}, OnClickAction onLongTap = {},
               bool isForceSetup = false);
    /// The symbol of experience, money or gold.
    bool SetupSymbol(GeneralItemType type, int32_t index, OnClickAction onClick = {}, OnClickAction onLongTap = {},
                     bool isForceSetup = false);

    // The user records' set-ups draw their master record, and then the count held.
    bool Setup(const UserDevilStoneModel& devilStone, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);
    bool Setup(const UserUpgradeMaterialModel& material, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);
    bool Setup(const UserUtilityTicketModel& ticket, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);
    bool Setup(const UserLimitBreakMaterialModel& material, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);
    bool Setup(const UserMaterialModel& material, int32_t index, OnClickAction onClick = {},
               OnClickAction onLongTap = {}, bool isForceSetup = false);

    void SetAsValidItem(bool isValid);

    /// Wired to the cell's button and long-press control.
    void OnClick();
    void OnLongTap();

    int32_t ScrollElementIndex = 0;

private:
    VELK_REFLECT(UIMaterialListItem);

    void WhenCreated() override;
    /// False when the cell keeps its drawing, and then also its callbacks.
    bool SetupCommon(int32_t index, OnClickAction onClick, OnClickAction onLongTap, bool isForceSetup);
    void SetBackground(ThumbnailBGType type);
    void SetFrame(ThumbnailItemFrameType type);
    /// The frame of a plain item, and its icon by the loader, transparent until the icon arrives.
    bool DrawIcon(bool drew, const std::function<IconLoader::TextureLoading(IconLoader&)>& load);
    void ShowCount(bool drew, int32_t count);
    IconLoader& Loader();

    Handle<Image> m_Frame;
    Handle<Image> m_BG;
    Handle<RawImage> m_Icon;
    Handle<Text> m_InfoText;
    Ptr<ThumbnailItemFrameSpriteSet> m_ThumbnailItemFrameSpriteSet;
    Ptr<ThumbnailBGSpriteSet> m_ThumbnailBGSpriteSet;
    Handle<UIThumbnailOverlapItem> m_OverlatpItem;
    Color m_InvalidBGColor = Color::White();
    Color m_InvalidInfoTextColor = Color::White();

    Color m_ValidBGColor = Color::White();
    Color m_ValidInfoTextColor = Color::White();
    OnClickAction m_onClick;
    OnClickAction m_OnLongTap;
    Ptr<IconLoader> m_Loader;
    mutable Handle<RectTransform> m_RectTransform;
};

} // namespace Velk
