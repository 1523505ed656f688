#pragma once

/// The layers of scene objects, which cameras and collision go by.

namespace Velk::LayerDefine {

enum : int {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Water = 4,
    UI = 5,
    Player = 8,
    Enemy = 9,
    Ground = 10,
    Obstacles = 11,
    StageEvent = 12,
    Effect = 13,
    AreaWall = 14,
    Camera = 15,
    OverlapPushback = 16,
    Gimmick = 17,
    IgnoreAllCollider = 18,
    ObstacleThroughCamera = 19,
    UI3D = 20,
    PlayerHit = 21,
    EnemyHit = 22,
    CharacterNoDamage = 23,
    OvertakeThroughCamera = 24,
    Movie = 25,
    PlayerAttack = 26,
    EnemyAttack = 27,
    ThroughWall = 28,
    Object = 29,
    Max = 29
};

} // namespace Velk::LayerDefine
