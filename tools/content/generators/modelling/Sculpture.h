#pragma once

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"

#include <functional>

namespace ContentBuilder {

using namespace Engine;

/// "0xRRGGBB" as a colour.
constexpr Color Rgb(std::uint32_t hex) {
    return Color32(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF);
}

/// A vertex-coloured mesh put together from simple shapes.
class Sculpture {
public:
    /// A cross-section of a limb.
    struct Joint {
        Vector3 position;
        float radius = 0;
        Color color;
        int bone = 0;
    };

    /// Adds a placed copy of `shape` that moves with one bone.
    void Add(MeshData shape, const Matrix4& placement, Color color, int bone = 0);
    /// `size` is the ellipsoid's three diameters, and `angles` its Euler angles.
    void AddBlob(Vector3 centre, Vector3 size, Color color, int bone = 0, Vector3 angles = {});
    /// A smooth tube with round ends. Its colour and its bones blend from one joint to the next.
    void AddLimb(const std::vector<Joint>& joints);
    /// A flat triangle, clockwise from the front.
    void AddFacet(Vector3 a, Vector3 b, Vector3 c, Color color);
    /// An upright box with flat faces, its top in full colour and its sides a shade darker.
    void AddBox(Vector3 centre, Vector3 size, Color color);
    /// Adds a placed copy with flat faces, each coloured by `paint` from its centre and its normal.
    void AddFaceted(const MeshData& shape, const Matrix4& placement,
                    const std::function<Color(Vector3, Vector3)>& paint);

    MeshData mesh;
};

} // namespace ContentBuilder
