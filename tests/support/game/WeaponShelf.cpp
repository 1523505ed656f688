/*
 * A weapon list screen with a layout of its own, which talks to the detail popup through scene
 * events. StartImpl fills m_Weapons and m_Rows side by side, so one index names the same weapon in
 * both. A tap dispatches a request that holds a single weapon, the shelf's own handler for that
 * event widens it to the whole list, and a later event tells which weapon was shown last.
 */
#include "support/game/WeaponShelf.h"

#include "app/sceneui/UIInstance.h"
#include "data/equipment/WeaponRecords.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "engine/content/Resources.h"
#include "framework/scene/GameSceneManager.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"

namespace Testing {

using namespace Velk;

namespace {

/// A row of the shelf: the weapon's name, whether it is selected, and its tap.
class WeaponShelfRow final : public VelkViewModel {
public:
    WeaponShelfRow(std::string name, Action<> onTap) : m_OnTap(std::move(onTap)) { m_Name.Set(std::move(name)); }
    void Select(bool selected) { m_Selected.Set(selected); }

    // The layout's button reaches this by the path "Detail", and it passes the tap on to the
    // action given by the scene.
    VELK_EVENT(Detail) { m_OnTap(); }

private:
    Property<std::string> m_Name{this, "Name"};
    Property<bool> m_Selected{this, "Selected"};
    Action<> m_OnTap;
};

class WeaponShelfViewModel final : public VelkViewModel {
public:
    Collection<WeaponShelfRow> Rows{this, "Rows"};
};

constexpr std::size_t SHELF_SIZE = 3;

// The binder paths "Rows", "Detail", "Selected" and "Name" must match the names that the view
// models declare. "/Row" is inactive because it serves only as the prefab that the list refers to
// as "#Row".
constexpr const char* LAYOUT_JSON = R"({
    "RectTransform": {"anchor": "Fill"},
    "ContextBinder": {},
    "/Backdrop": {"template": "UI/Kit/Backdrop"},
    "/Rows": {
        "template": "UI/Kit/Panel",
        "RectTransform": {"anchor": "Center", "size": [520, 320]},
        "/List": {
            "RectTransform": {"anchor": "Fill", "margin": [24, 24, 24, 24]},
            "VerticalLayoutGroup": {"spacing": 12, "childControlWidth": true, "childForceExpandWidth": true},
            "ContextCollectionBinder": {"path": "Rows", "prefab": "#Row"}
        }
    },
    "/Row": {
        "active": false,
        "template": "UI/Kit/Button",
        "ContextBinder": {},
        "RectTransform": {"size": [0, 72]},
        "LayoutElement": {"preferredHeight": 72},
        "ButtonClickEventCommand": {"path": "Detail"},
        "/Selected": {"RectTransform": {"anchor": "Fill"}, "ActivateBinder": {"path": "Selected"},
                      "Image": {"sprite": "UI/Art/Highlight", "raycastTarget": false}},
        "/Label": {"MeshTextBinder": {"path": "Name"}}
    }
})";

} // namespace

VELK_REGISTER(WeaponShelfScene) {
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopWeapon, FillDetailRequest);
    VELK_SCENE_EVENT(PartyDetailPopupSceneWeapon::Event::LastSelectedWeapon, SelectShownLast);
    VELK_SCENE_EVENT("HOME", CountHome);
}
VELK_REGISTER(WeaponShelfRow) {}
VELK_REGISTER(WeaponShelfViewModel) {}

void WeaponShelfScene::StartImpl() {
    // Adds the layout as "UI/Test/WeaponShelf.json" before OpenUI asks for it below.
    Resources::Add(std::string("UI/") + LAYOUT + ".json", LAYOUT_JSON);
    const std::string userId = UserManager::GetMyUserId();
    const auto viewModel = Manage(Make<WeaponShelfViewModel>());
    for (const Ptr<UserWeaponModel>& weapon : Database::I().UserWeapons()) {
        if (!weapon || weapon->UserId != userId)
            continue;
        // Tested after the user check, so other users' weapons do not use up the places.
        if (m_Weapons.size() == SHELF_SIZE)
            break;
        // The size before the push is the place that the weapon is about to take: 0 for the first,
        // 2 for the third. The tap captures it by value.
        const int index = static_cast<int>(m_Weapons.size());
        m_Weapons.push_back(Make<WeaponInfo>(weapon));
        const Ptr<WeaponModel> master = weapon->Weapon();
        // A weapon without a master record is labelled with its own id.
        const auto row = Make<WeaponShelfRow>(master ? std::string(master->Name) : weapon->UserWeaponId,
                                              Action<>(this, [this, index] { OpenDetail(index); }));
        m_Rows.push_back(row);
        viewModel->Rows.Add(row);
    }
    OpenUI(LAYOUT, /*isABLoad=*/false)->SetViewModel(viewModel);
}

// The index must be a place on the shelf, as `at` throws for any other.
void WeaponShelfScene::OpenDetail(int index) {
    const auto param = Make<DetailPopParameterWeapon>();
    param->SetInfo(m_Weapons.at(static_cast<std::size_t>(index)));
    Manager()->Dispatch(InGameScene::Event::DetailPopWeapon, Value(param));
}

// Completes the request in place, through the pointer it shares with the sender. It returns false
// whether or not it changed anything. With the second of three weapons asked for, the list gets
// all three and the initial index becomes 1.
bool WeaponShelfScene::FillDetailRequest(const Value& param) {
    const auto request = param.As<Ptr<DetailPopParameterWeapon>>();
    if (!IsActive() || !request)
        return false;
    const Ptr<IHasWeaponDetail> asked = request->Info();
    // Compares object identity, so another info made for the same weapon does not count as being
    // on the shelf.
    const auto found = std::ranges::find_if(
        m_Weapons, [&](const Ptr<WeaponInfo>& weapon) { return Ptr<IHasWeaponDetail>(weapon) == asked; });
    // A weapon that is not on the shelf keeps the parameter as its opener made it.
    if (found != m_Weapons.end()) {
        request->infoList = std::vector<Ptr<IHasWeaponDetail>>(m_Weapons.begin(), m_Weapons.end());
        request->initialIndex = static_cast<int32_t>(found - m_Weapons.begin());
    }
    return false;
}

// Goes through all the rows, so the earlier selection is cleared in the same pass that marks the
// new one. If the weapon is not on the shelf, no row stays marked and m_Selected keeps its last
// value.
bool WeaponShelfScene::SelectShownLast(const Value& shown) {
    const auto weapon = shown.As<Ptr<IHasWeaponDetail>>();
    for (int i = 0; i < std::ssize(m_Weapons); ++i) {
        const bool isShown = Ptr<IHasWeaponDetail>(m_Weapons[static_cast<std::size_t>(i)]) == weapon;
        if (isShown)
            m_Selected = i;
        m_Rows[static_cast<std::size_t>(i)].As<WeaponShelfRow>()->Select(isShown);
    }
    return true;
}

} // namespace Testing
