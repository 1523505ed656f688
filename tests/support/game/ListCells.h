#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"

namespace Testing {

/// Only the way back.
class ListCellsViewModel final : public Velk::VelkViewModel {
public:
    VELK_EVENT(ClickBack);
};

/// A page that a journey pushes with `open ListCellsScene`: the signed-in user's first characters, mount monsters,
/// companions, weapons and accessories in their list cells, and a row of consumable cells with the sample materials,
/// the user's limit-break materials and the symbols of experience, money and gold; beside them, a reward icon of
/// each kind that has a cell.
class ListCellsScene final : public Velk::UIScene<> {
public:
    static constexpr int CELLS_PER_ROW = 6;
    /// The sample material that shows a monster.
    static constexpr int32_t SAMPLE_MONSTER_MATERIAL = 2;

private:
    VELK_REFLECT(ListCellsScene);

    Engine::Routine OnCreateSceneImpl() override;
    void Fill(const Engine::Handle<Engine::SceneObject>& page) const;
    void FillUnits(const Engine::Handle<Engine::SceneObject>& page) const;
    void FillRewards(const Engine::Handle<Engine::SceneObject>& page) const;
};

} // namespace Testing
