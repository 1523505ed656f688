/*
 * Gathers simple shapes into one vertex-coloured mesh, giving every vertex a colour and bone
 * weights but no UVs. Smooth shapes are built whole and appended, either placed as they are or,
 * for a limb, bent along a spline through its joints. Flat shapes go in triangle by triangle
 * through AddFacet, with corners of their own so that no normal is shared. Calls only add to
 * `mesh`, so their order decides nothing but the order of its vertices and triangles.
 */
#include "content/generators/modelling/Sculpture.h"

#include "engine/render/Shapes.h"

namespace ContentBuilder {
namespace {

constexpr int SIDES = 14;
constexpr int RINGS = 10;
constexpr int STEPS_PER_JOINT = 5;
constexpr int STEPS_PER_CAP = 4;

struct Ring {
    Vector3 centre;
    Vector3 direction;
    float radius;
    Color color;
    BoneWeights skin;
};

// Passes through `from` at t = 0 and `to` at t = 1; the outer two only shape the slope. The values
// 1, 1, 2, 2 give 1.5 halfway.
template <class T>
T CatmullRom(T before, T from, T to, T after, float t) {
    return from + (to - before) * (0.5f * t) + (before * 2 - from * 5 + to * 4 - after) * (0.5f * t * t) +
           ((from - to) * 3 + after - before) * (0.5f * t * t * t);
}

/// `along` counts joints.
Ring RingAt(const std::vector<Sculpture::Joint>& joints, float along) {
    const int last = static_cast<int>(joints.size()) - 1;
    // Stops at the last span, so the end of the limb is read as t = 1 there: with three joints, 2
    // becomes joint 1 and t = 1.
    const int index = std::min(static_cast<int>(along), last - 1);
    // Past either end the end joint stands in for its missing neighbour.
    const auto joint = [&](int offset) { return joints[std::clamp(index + offset, 0, last)]; };
    const auto spline = [&](auto member, float t) {
        return CatmullRom(joint(-1).*member, joint(0).*member, joint(1).*member, joint(2).*member, t);
    };
    const float t = along - index;
    // Colour and bone weights ease over together, and the two weights sum to 1.
    const float handOver = Math::SmoothStep(0, 1, t);
    constexpr auto POSITION = &Sculpture::Joint::position;
    // The direction comes from two points close by on either side; at a joint one of them lies
    // just outside the span, where the curve's formula still holds.
    return {spline(POSITION, t),
            (spline(POSITION, t + 0.01f) - spline(POSITION, t - 0.01f)).Normalized(),
            spline(&Sculpture::Joint::radius, t),
            Color::Lerp(joint(0).color, joint(1).color, handOver),
            {{static_cast<std::uint16_t>(joint(0).bone), static_cast<std::uint16_t>(joint(1).bone)},
             {1 - handOver, handOver}}};
}

// Rounds the end as a quarter circle: step 0 changes nothing, and step 4 moves the centre out by
// the full radius and shrinks the ring to about nothing. Negative steps go backwards from the
// start. The centre must move before the radius shrinks.
Ring CapRing(Ring end, int step) {
    const float angle = Math::PI / 2 * step / STEPS_PER_CAP;
    end.centre += end.direction * (end.radius * std::sin(angle));
    end.radius *= std::cos(angle);
    return end;
}

std::vector<Ring> RingsOf(const std::vector<Sculpture::Joint>& joints) {
    std::vector<Ring> rings;
    const int steps = (static_cast<int>(joints.size()) - 1) * STEPS_PER_JOINT;
    for (int step = -STEPS_PER_CAP; step <= steps + STEPS_PER_CAP; ++step) {
        // Steps beyond the limb stay at its end and the rest goes to the cap. Three joints give 10
        // steps, so step 13 is the ring at 10 with cap step 3.
        const int within = std::clamp(step, 0, steps);
        rings.push_back(CapRing(RingAt(joints, static_cast<float>(within) / STEPS_PER_JOINT), step - within));
    }
    return rings;
}

} // namespace

void Sculpture::Add(MeshData shape, const Matrix4& placement, Color color, int bone) {
    // The inverse transpose keeps normals upright on a surface that is scaled unevenly. It needs a
    // placement that can be inverted, so no size may be zero.
    const Matrix4 normalPlacement = placement.Inverse().Transposed();
    for (Vector3& position : shape.positions)
        position = placement.TransformPoint(position);
    for (Vector3& normal : shape.normals)
        normal = normalPlacement.TransformVector(normal).Normalized();
    shape.uvs.clear();
    shape.colors.assign(shape.positions.size(), color);
    shape.boneWeights.assign(shape.positions.size(), {{static_cast<std::uint16_t>(bone)}, {1}});
    mesh.Append(shape);
}

void Sculpture::AddBlob(Vector3 centre, Vector3 size, Color color, int bone, Vector3 angles) {
    Add(Shapes::Sphere(SIDES, RINGS), Matrix4::Compose(centre, Quaternion::Euler(angles), size), color, bone);
}

void Sculpture::AddLimb(const std::vector<Joint>& joints) {
    const std::vector<Ring> rings = RingsOf(joints);
    std::vector<Vector2> profile;
    float length = 0;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // Height in the profile is the path walked so far, so the straight tube is as long as the
        // bent one.
        length += i > 0 ? Vector3::Distance(rings[i - 1].centre, rings[i].centre) : 0;
        profile.emplace_back(rings[i].radius, length);
    }

    // A straight tube, then bent ring by ring.
    MeshData tube = Shapes::Lathe(profile, SIDES);
    tube.uvs.clear();
    Quaternion turn;
    for (std::size_t vertex = 0; vertex < tube.positions.size(); ++vertex) {
        // Each ring has SIDES + 1 vertices, 15 here, so vertex 32 belongs to ring 2. This relies
        // on the lathe laying out its rings in the profile's order.
        const Ring& ring = rings[vertex / (SIDES + 1)];
        // Each ring turns on from the one before by the smallest rotation, which keeps the tube
        // from twisting. Further vertices of the same ring leave it unchanged.
        turn = (Quaternion::FromToRotation(turn * Vector3::Up(), ring.direction) * turn).Normalized();
        // The height is dropped because the ring's centre already places the vertex along the
        // limb.
        tube.positions[vertex] = ring.centre + turn * Vector3::Scale(tube.positions[vertex], {1, 0, 1});
        tube.normals[vertex] = turn * tube.normals[vertex];
        tube.colors.push_back(ring.color);
        tube.boneWeights.push_back(ring.skin);
    }
    mesh.Append(tube);
}

void Sculpture::AddFacet(Vector3 a, Vector3 b, Vector3 c, Color color) {
    const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    // A triangle without area has no normal and is left out before anything is added.
    if (normal == Vector3::Zero())
        return;
    for (const Vector3 corner : {a, b, c}) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        mesh.boneWeights.push_back({{}, {1}});
    }
}

void Sculpture::AddBox(Vector3 centre, Vector3 size, Color color) {
    // The top gets 1.0 of the colour, the sides 0.9 and the underside 0.8.
    AddFaceted(Shapes::Cube(), Matrix4::Compose(centre, {}, size),
               [color](Vector3, Vector3 normal) { return color * (0.9f + 0.1f * normal.y); });
}

void Sculpture::AddFaceted(const MeshData& shape, const Matrix4& placement,
                           const std::function<Color(Vector3, Vector3)>& paint) {
    for (std::size_t first = 0; first + 2 < shape.indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) {
            return placement.TransformPoint(shape.positions[shape.indices[first + i]]);
        };
        // The normal is taken from the placed corners, so uneven scaling needs no correction, and
        // the shape's own normals and colours are not used.
        const Vector3 a = corner(0);
        const Vector3 b = corner(1);
        const Vector3 c = corner(2);
        AddFacet(a, b, c, paint((a + b + c) / 3, Vector3::Cross(b - a, c - a).Normalized()));
    }
}

} // namespace ContentBuilder
