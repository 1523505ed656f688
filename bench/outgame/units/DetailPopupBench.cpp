#include "app/binding/SimpleModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/DetailStatusViewModels.h"
#include "support/Figure.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr int WEAPONS = 200;

/// Master weapons with an ability each, as a list of 200 shows them in a detail popup.
std::vector<Ptr<IHasWeaponDetail>> Weapons() {
    Testing::Store<PassiveSkillModel>(R"({"PassiveSkillId": 1, "Name": "Edge", "Rarity": 2})");
    std::vector<Ptr<IHasWeaponDetail>> weapons;
    for (int index = 0; index < WEAPONS; ++index) {
        const std::string id = std::to_string(index + 1);
        weapons.push_back(Make<SimpleWeaponInfo>(Testing::Store<WeaponModel>(
            R"({"WeaponId": )" + id + R"(, "Name": "Blade )" + id +
            R"(", "Rarity": 2, "WeaponType": 1, "Attack": 30, "PassiveSkillIds": [1], "ModelId": 1})")));
    }
    return weapons;
}

VELK_BENCHMARK(DetailPopupPageChange) {
    const auto weapons = Weapons();
    const auto shown = Make<SimpleModel<Ptr<IHasWeaponDetail>>>(weapons[0]);
    const auto popup = Make<DetailStatusWeaponViewModel>();
    popup->Setup(shown);
    std::size_t page = 0;
    // A page change refills the popup's one view model from the next weapon.
    const auto pageChange = [&] {
        page = (page + 1) % weapons.size();
        shown->Update(weapons[page]);
    };
    // What a popup does once as it opens: a view model set up with the weapon shown.
    const auto setup = [&] {
        page = (page + 1) % weapons.size();
        const auto fresh = Make<DetailStatusWeaponViewModel>();
        fresh->Setup(Make<SimpleModel<Ptr<IHasWeaponDetail>>>(weapons[page]));
        fresh->Dispose();
    };
    const auto [pageTime, setupTime] = Bench::TimeAlternately(pageChange, setup);
    if (Bench::IsProfiling()) {
        Bench::Profiled("a page change over 200 weapons", pageChange);
        Bench::Profiled("one view-model set-up", setup);
    }
    Bench::ReportRatio("a page change of a weapon popup over 200 weapons, against one view-model set-up", pageTime,
                       setupTime, 3);
    popup->Dispose();
}

} // namespace
} // namespace Velk
