/*
 * Writes a list of ignored layer pairs into the collision world's layer matrix.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/physics/Physics.h"

namespace Engine {

VELK_REGISTER(LayerMatrix::Row) {
    VELK_FIELDS(layer, ignores);
}

VELK_REGISTER(LayerMatrix) {
    VELK_FIELDS(rows);
}

void LayerMatrix::Apply() const {
    // Each pair collides again first, a layer with itself included, so nothing ignored by an
    // earlier matrix lingers.
    for (int first = 0; first < SceneObject::LAYER_COUNT; ++first) {
        for (int second = first; second < SceneObject::LAYER_COUNT; ++second) {
            Physics::SetLayersCollide(first, second, true);
        }
    }
    for (const Row& row : rows) {
        for (const int ignored : row.ignores) {
            Physics::SetLayersCollide(row.layer, ignored, false);
        }
    }
}

} // namespace Engine
