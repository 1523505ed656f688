// The surface of a map's ground, buildings and plants, lit by the map setting's main light, ambient light and the
// nearest point lights, under distance and height fog.
//
// - Vertex colour alpha below 1 marks what sways in the wind: the sway grows with 1 - alpha.
// - Height fog has one layer above and one below a height, each given by the map setting as
//   (start height, 1 / depth length, 1 / height length with the sign of the layer's direction, 0): a layer is
//   thickest at its height, thins out over its height length, and thickens with the distance from the camera.
// - "TRANSPARENT" dithers the surface away by `_Transparency`, and within the camera's obstacle fade distances
//   ("_TransparentObstacle": start, 1 / length) away altogether.
// - "PROJECTION_TEX" darkens the main light by a texture projected along it and scrolled over time.
@texture _MainTex
@property _Color 1 1 1 1
@property _EmissionColor 0 0 0 1
@property _Transparency 1
@property _Cutoff 0.5
@keywords ALPHA_TEST TRANSPARENT PROJECTION_TEX
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
uniform float _Transparency;
uniform float _Cutoff;
uniform vec4 _TransparentObstacle;
#ifdef FRAGMENT
vec4 Surface()
{
    vec4 surface = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_TEST
    if (surface.a < _Cutoff) discard;
#endif
#ifdef TRANSPARENT
    float visible = _Transparency;
    if (_TransparentObstacle.y > 0.0)
        visible *= clamp((distance(vWorld, _CameraPosition) - _TransparentObstacle.x) * _TransparentObstacle.y, 0.0, 1.0);
    if (visible <= Dither()) discard;
#endif
    return surface;
}
#else
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _Wind;
uniform float _WindCycle;
uniform sampler2D _WindNoise;

vec3 Sway(vec3 world, float weight)
{
    if (weight <= 0.0) return world;
    vec2 place = world.xz * 0.05 + _Time * _WindCycle * 0.1;
    float gust = textureLod(_WindNoise, place, 0.0).r * 2.0 - 0.5;
    float swing = sin(_Time * _WindCycle * 2.0 + dot(world.xz, vec2(0.37, 0.23)));
    return world + _Wind.xyz * weight * (gust + swing * 0.35);
}

void PlaceVertex()
{
    mat4 toWorld = ObjectToWorld();
    vUv = Window(aUv, _MainTex_ST);
    vColor = aColor * _Color;
    vWorld = Sway(WorldPosition(toWorld), 1.0 - aColor.a);
    vNormal = WorldNormal(toWorld);
    gl_Position = ClipPosition(vWorld);
}
#endif
@pass Default
@vertex
void main() { PlaceVertex(); }
@fragment
uniform vec4 _EmissionColor;
uniform vec4 _HeightFogParamToTop;
uniform vec4 _HeightFogColorToTop;
uniform vec4 _HeightFogParamToBottom;
uniform vec4 _HeightFogColorToBottom;
uniform mat4 _ProjectionDir;
uniform sampler2D _ProjectionTex;
uniform vec4 _ProjectionScale;
uniform vec4 _ProjectionSpeed;
uniform sampler2D _MapLightingTex;

const float AMBIENT = 0.8;
const float DIRECT = 0.8;
const float POINT = 0.6;
const float SHOULDER = 0.8;

float Projection(vec3 world)
{
#ifdef PROJECTION_TEX
    vec2 place = (transpose(mat3(_ProjectionDir)) * world).xy;
    return texture(_ProjectionTex, place * _ProjectionScale.xy + _Time * _ProjectionSpeed.xy).r;
#else
    return 1.0;
#endif
}

float HeightFogLayer(vec4 layer, float height, float depth)
{
    return clamp((height - layer.x) * layer.z, 0.0, 1.0) * clamp(depth * layer.y, 0.0, 1.0);
}

vec3 ApplyHeightFog(vec3 color, vec3 world)
{
    float depth = distance(world, _CameraPosition);
    float top = HeightFogLayer(_HeightFogParamToTop, world.y, depth) * _HeightFogColorToTop.a;
    float bottom = HeightFogLayer(_HeightFogParamToBottom, world.y, depth) * _HeightFogColorToBottom.a;
    // Each layer covers the other's side at full height, so the thinner of the two is the one that applies.
    bool above = top <= bottom;
    return mix(color, above ? _HeightFogColorToTop.rgb : _HeightFogColorToBottom.rgb, above ? top : bottom);
}

// Keeps bright surfaces from clipping to white: values above the shoulder approach 1 smoothly.
vec3 Shoulder(vec3 color)
{
    vec3 over = max(color - SHOULDER, 0.0);
    return min(color, SHOULDER) + (1.0 - SHOULDER) * (1.0 - exp(-over / (1.0 - SHOULDER)));
}

void main()
{
    vec4 surface = Surface();
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = max(dot(normal, _MainLightDirection), 0.0);
    float direct = facing * MainLightVisibility(vWorld, normal) * Projection(vWorld);
    vec3 shade = texture(_MapLightingTex, vec2(facing, 0.5)).rgb;
    vec3 light = AmbientLight(normal) * AMBIENT + _MainLightColor * (direct * DIRECT) * shade
        + PointLights(vWorld, normal) * POINT;
    vec3 color = Shoulder(surface.rgb * light + _EmissionColor.rgb);
    outColor = vec4(ApplyFog(ApplyHeightFog(color, vWorld), vWorld), 1.0);
}
@pass ShadowCaster cull=off
@fragment
void main() { Surface(); }
