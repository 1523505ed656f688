#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

struct UserMountMonsterModel;

/// Sells one mount monster at once, without the bag list: the single-item sale confirmation, then the sale, after
/// which the quest and the opener are told that the monster is gone. A failed sale leaves the dialog open.
class SaleMountMonsterDialogScene : public PopupScene<> {
public:
    class SceneParameter final : public Object {
    public:
        /// The monster to sell.
        Ptr<UserMountMonsterModel> userMountMonster;
        /// Run after the sale succeeded.
        Action<> OnExecuteSale;
    };
    static constexpr const char* LAYOUT = "New/Sale/UISaleSingleItemConfirmDialog";
    static constexpr int LAYOUT_PRIORITY = 50;
    static constexpr int32_t SALE_SOUND = 3010001;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(SaleMountMonsterDialogScene);

    Ptr<SceneParameter> Parameter() const;
    void SaleMountMonster();
    Routine Sell(Ptr<SceneParameter> parameter);

    RoutineHandle m_Sale;
};

} // namespace Velk
