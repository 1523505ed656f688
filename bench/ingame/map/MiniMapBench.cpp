#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/maps/MapModel.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

constexpr std::uint64_t FIELD = 20100000001;
constexpr int ICON_COUNT = 300;
constexpr int ICONS_IN_VIEW = 40;

/// Where the icons stand: the first 40 within the mini-map's rim of 100 units, the rest beyond its reach.
Vector3 IconPlace(int index) {
    const float angle = static_cast<float>(index) * 2.39996f;
    const float distance = index < ICONS_IN_VIEW ? 10 + static_cast<float>(index) * 2 : 150 + static_cast<float>(index);
    return {std::sin(angle) * distance, 0, std::cos(angle) * distance};
}

/// The HUD's mini-map on the sample field, centred on the player at the origin, with 300 icons.
struct MiniMapOnField {
    MiniMapOnField() {
        Testing::StartScreens();
        const Handle<SceneObject> page = Testing::ShowPage(R"("/MiniMap": {"template": "UI/New/Map/MiniMap"})");
        miniMap = page->GetComponentInChildren<UIMiniMap>();
        SceneObject::Create("Eye")->AddComponent<Camera>()->isMain = true;
        const auto map = Make<MapModel>();
        map->MapId = FIELD;
        map->Type = MapType::Field;
        miniMap->StartRoutine(miniMap->Initialize(Make<PlayerUnitSet>(), map, {}));
        if (!Testing::RunUntil([&] { return miniMap->IsInitalized(); }))
            throw std::runtime_error("the mini-map was never set up");
        for (int index = 0; index < ICON_COUNT; ++index)
            miniMap->AddStaticIcon("", MapIconType::Building, IconPlace(index), true);
        Testing::RunFrames(10);
    }

    Handle<ResourceManager> assets = Testing::StartAssets();
    Handle<UIMiniMap> miniMap;
};

/// The least that a mini-map frame must do: measure every icon's distance and place the ones in view.
struct PlainLoop {
    PlainLoop() {
        for (int index = 0; index < ICON_COUNT; ++index)
            places.push_back(IconPlace(index));
        for (int index = 0; index < ICONS_IN_VIEW; ++index)
            transforms.push_back(SceneObject::Create("Icon")->GetTransform());
    }

    void Frame() {
        std::size_t placed = 0;
        for (const Vector3 place : places) {
            const float sqrDistance = Vector2(place.x, place.z).SqrMagnitude();
            if (sqrDistance < 100 * 100 && placed < transforms.size())
                transforms[placed++]->SetLocalPosition({place.x, place.z, static_cast<float>(frame % 2)});
        }
        ++frame;
    }

    std::vector<Vector3> places;
    std::vector<Handle<Transform>> transforms;
    int frame = 0;
};

VELK_BENCHMARK(MiniMapFrame) {
    MiniMapOnField field;
    PlainLoop plain;
    const auto step = [&] { Testing::RunFrames(1); };
    // The frames with and without the update are timed in turns, so that the machine's drift falls on both alike.
    const auto frameWith = [&](bool shown, bool updated) {
        return [&field, shown, updated] {
            if (field.miniMap->GetSceneObject()->IsActiveSelf() != shown)
                shown ? field.miniMap->Show() : field.miniMap->Hide();
            if (field.miniMap->IsEnabled() != updated)
                field.miniMap->SetEnabled(updated);
            Testing::RunFrames(1);
        };
    };
    field.miniMap->Show();
    Testing::RunFrames(2);
    const auto [updatedAndDrawn, drawn] = Bench::TimeAlternately(frameWith(true, true), frameWith(true, false));
    // An icon that comes or goes (an enemy, a pick-up) has the frame read every icon again.
    const double changed = Bench::Time([&] {
        field.miniMap->IconData()->MarkChanged();
        Testing::RunFrames(1);
    });
    const double hidden = Bench::Time(frameWith(false, false));
    field.miniMap->Show();
    Testing::RunFrames(2);
    const double baseline = Bench::Time([&] { plain.Frame(); });
    Bench::Note("a frame with the mini-map of 300 icons, 40 in view", updatedAndDrawn * 1e6, "us");
    Bench::Note("the same frame with the mini-map drawn but not updated", drawn * 1e6, "us");
    Bench::Note("a frame with the mini-map in which its icon list changed", changed * 1e6, "us");
    Bench::Note("the same frame with the mini-map hidden", hidden * 1e6, "us");
    Bench::Note("the canvas's drawing of the mini-map", std::max(drawn - hidden, 0.0) * 1e6, "us");
    Bench::ReportRatio(
        "the mini-map's update of 300 icons, placing the 40 in view, against a plain loop doing the same",
        std::max(updatedAndDrawn - drawn, 0.0), baseline, 4);
    Bench::ReportNoAllocation("a steady frame of the mini-map", step);

    // Enemies streaming in and out: each frame one enemy's icon comes, from the pool, and another's ends.
    const auto registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    std::vector<Handle<Character>> enemies;
    for (int index = 0; index < 4; ++index)
        enemies.push_back(Testing::RegisteredCharacter(*registry, "Enemy", IconPlace(index), Make<EnemyParameter>()));
    std::deque<Ptr<MapIconInfo>> streamed;
    std::size_t next = 0;
    const auto streaming = [&] {
        if (streamed.size() == 3) {
            streamed.front()->Clear();
            streamed.pop_front();
        }
        streamed.push_back(field.miniMap->IconData()->AddCharacterIcon("", false, MapIconType::Enemy,
                                                                       enemies[next++ % enemies.size()], true));
        Testing::RunFrames(1);
    };
    // Past the first uses of the pooled icons and the growth of the widget pool.
    for (int warm = 0; warm < 100; ++warm)
        streaming();
    Bench::ReportNoAllocation("a frame of the mini-map in which an enemy's icon comes and another's goes", streaming);
}

} // namespace
} // namespace Velk
