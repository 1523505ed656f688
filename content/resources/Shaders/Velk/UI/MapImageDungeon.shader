@queue 3000
@texture _MainTex
@property _Color 1 1 1 1
@property _IsUnlocked 1
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vLocalAndSlot;
@pass Default blend=alpha cull=off depthwrite=off
@vertex
uniform vec4 _Color;
void main()
{
    vUv = aUv;
    vColor = aColor * _Color;
    vLocalAndSlot = vec3(aPosition.xy, aTextureSlot);
    gl_Position = ClipPosition(WorldPosition(ObjectToWorld()));
}
@fragment
// A dungeon area on the map: as it is once unlocked (1); while it is only visible (0), a faint grey shape of itself,
// so that the player sees where it lies but not what it holds.
uniform float _IsUnlocked;
void main()
{
    vec4 color = SampleBatch(vUv, vLocalAndSlot.z) * vColor;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * 0.6;
    vec4 onlyVisible = vec4(vec3(grey), color.a * 0.6);
    outColor = ClipBatch(mix(onlyVisible, color, clamp(_IsUnlocked, 0.0, 1.0)), vLocalAndSlot.xy);
}
