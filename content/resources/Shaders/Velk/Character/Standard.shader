// The characters' toon surface. The map's character lighting (_CharacterMainLightColor, _CharacterLightColor,
// _CharacterShadowColor, _LightBrightness) colours the lit and the shaded side; without it the main light does.
// _MainTex_ST windows the texture, which the face material uses to show one cell of its sheet of faces.
// USE_MULTITEX_AS_PATTERN lays a mount monster's pattern over its texture, blended, added or multiplied by
// _AddAndMulPower. TRANSPARENT dithers the surface away by _Transparency; OPMON_FLASH pulses a companion monster's
// outline in _OutlineOpmonColor; AURA wraps a rare monster in a glow of _SpecialRimColor in the after-opaque pass,
// its rim shaped by _SpecialRimPower and its strength set by _SpecialRimValue.
// Seen by the main camera, every pass but the shadow's dithers away within the camera's character fade distances
// (_CharacterCameraFade: start, 1 / length; no fade at length 0), so that a camera pressed against the character
// looks through it rather than into it.
@texture _MainTex
@texture _MultiTex
@property _Color 1 1 1 1
@property _EmissionColor 0 0 0 1
@property _MainMulColor 1 1 1 1
@property _RimLightColor 1 1 1 0.3
@property _SpecialRimColor 1 0.7 0.15 1
@property _SpecialRimPower 1.5
@property _SpecialRimValue 1
@property _Transparency 1
@property _Cutoff 0.5
@property _DisableShadowMap 0 1 0 0
@property _OutlineOpmonColor 0 0 0 1
@property _MultiTex_ST 1 1 0 0
@property _MultiTexRotate 0
@property _MultiMulColor 1 1 1 1
@property _AddAndMulPower 0
@property _BlendValue 0
@property _AdjustColor 0 0 0 0
@keywords ALPHA_TEST TRANSPARENT OPMON_FLASH AURA USE_MULTITEX_AS_PATTERN BLEND_MULTITEX ADDITIVE_MULTITEX MUL_MULTITEX
@shared
VARYING vec2 vUv;
VARYING vec2 vPatternUv;
VARYING vec4 vColor;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Transparency;
uniform float _Cutoff;
#ifdef FRAGMENT
uniform vec4 _CharacterCameraFade;
void CameraFade()
{
    if (_CharacterCameraFade.y <= 0.0 || _CameraPlanes.w < 0.5) return;
    if (clamp((distance(vWorld, _CameraPosition) - _CharacterCameraFade.x) * _CharacterCameraFade.y, 0.0, 1.0) <= Dither()) discard;
}
uniform sampler2D _MultiTex;
uniform vec4 _MultiMulColor;
uniform float _AddAndMulPower;
uniform float _BlendValue;
uniform vec4 _AdjustColor;
vec4 Surface()
{
    vec4 surface = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_TEST
    if (surface.a < _Cutoff) discard;
#endif
#ifdef TRANSPARENT
    if (_Transparency <= Dither()) discard;
#endif
#ifdef USE_MULTITEX_AS_PATTERN
    vec3 pattern = texture(_MultiTex, vPatternUv).rgb * _MultiMulColor.rgb;
    float power = clamp(_AddAndMulPower, 0.0, 1.0);
#if defined(ADDITIVE_MULTITEX)
    surface.rgb += pattern * power;
#elif defined(MUL_MULTITEX)
    surface.rgb *= mix(vec3(1.0), pattern, power);
#else
    surface.rgb = mix(surface.rgb, pattern, power);
#endif
#endif
    // A sequence's shader change blends towards the adjust colour.
    surface.rgb = mix(surface.rgb, _AdjustColor.rgb, clamp(_BlendValue, 0.0, 1.0) * _AdjustColor.a);
    return surface;
}
#else
uniform vec4 _MultiTex_ST;
uniform float _MultiTexRotate;
void PlaceVertex()
{
    mat4 toWorld = ObjectToWorld();
    vUv = Window(aUv, _MainTex_ST);
    float turn = radians(_MultiTexRotate);
    vec2 centred = aUv - 0.5;
    vPatternUv = Window(vec2(centred.x * cos(turn) - centred.y * sin(turn), centred.x * sin(turn) + centred.y * cos(turn)) + 0.5, _MultiTex_ST);
    vColor = aColor * _Color;
    vWorld = WorldPosition(toWorld);
    vNormal = WorldNormal(toWorld);
    gl_Position = ClipPosition(vWorld);
}
#endif
@pass Default
@vertex
void main() { PlaceVertex(); }
@fragment
uniform vec4 _EmissionColor;
uniform vec4 _MainMulColor;
uniform vec4 _RimLightColor;
uniform vec4 _DisableShadowMap;
uniform vec4 _CharacterMainLightColor;
uniform vec4 _CharacterLightColor;
uniform vec4 _CharacterShadowColor;
uniform float _LightBrightness;
void main()
{
    CameraFade();
    vec4 surface = Surface();
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    bool mapLit = _LightBrightness > 0.0;
    vec3 mainLight = mapLit ? _CharacterMainLightColor.rgb : _MainLightColor;
    vec3 litTint = mapLit ? _CharacterLightColor.rgb : vec3(1.0);
    vec3 shadeTint = mapLit ? _CharacterShadowColor.rgb : vec3(0.62, 0.6, 0.7);
    // x: no self shadow; y: the normal toon band; z: no directional light (a face lit evenly).
    float direct = 1.0 - _DisableShadowMap.z;
    float band = smoothstep(0.0, 0.12, dot(normal, _MainLightDirection)) * direct + (1.0 - direct);
    float shadowed = mix(1.0, smoothstep(0.3, 0.7, MainLightVisibility(vWorld, normal * 2.0)), _DisableShadowMap.y);
    float lit = mix(band * shadowed, 1.0, _DisableShadowMap.x);
    // Toon: the lit side shows the surface's own colour, tinted by the light's hue but never brighter than it.
    vec3 hue = mainLight / max(max(mainLight.r, max(mainLight.g, mainLight.b)), 1.0);
    vec3 light = mix(shadeTint, litTint * mix(vec3(1.0), hue, 0.25), lit) * (AmbientLight(normal) * 0.15 + 0.85)
        + PointLights(vWorld, normal) * 0.5;
    light = min(light, vec3(1.1));
    float rim = smoothstep(0.62, 0.72, 1.0 - dot(normal, normalize(_CameraPosition - vWorld)));
    vec3 color = surface.rgb * light + _RimLightColor.rgb * hue * (_RimLightColor.a * rim * lit);
    outColor = vec4(ApplyFog(color * _MainMulColor.rgb + _EmissionColor.rgb, vWorld), surface.a);
}
@pass ShadowCaster cull=off
@fragment
void main() { Surface(); }
@pass Outline cull=front
@vertex
uniform float _OutlineWidth; // in heights of the view
uniform vec2 _OutlineRange;  // the distances between which it thins to nothing; zero for never
void main()
{
    PlaceVertex();
    float width = _OutlineWidth;
#ifdef OPMON_FLASH
    width *= 1.6;
#endif
    if (_OutlineRange.y > _OutlineRange.x)
        width *= 1.0 - smoothstep(_OutlineRange.x, _OutlineRange.y, distance(vWorld, _CameraPosition));
    gl_Position = ClipPosition(vWorld + vNormal * (2.0 * width * gl_Position.w / _Projection[1][1]));
}
@fragment
uniform vec4 _OutlineColor;
uniform vec4 _OutlineOpmonColor;
uniform float _OutlineOpmonPhase;
void main()
{
    CameraFade();
    vec3 color = Surface().rgb * _OutlineColor.rgb;
#ifdef OPMON_FLASH
    color = mix(color, _OutlineOpmonColor.rgb, clamp(_OutlineOpmonPhase, 0.0, 1.0));
#endif
    outColor = vec4(ApplyFog(color, vWorld), 1.0);
}
@pass Lightweight3rdAfterOpaquePostProcess blend=additive depthwrite=off keyword=AURA
@vertex
void main()
{
    PlaceVertex();
    gl_Position = ClipPosition(vWorld + vNormal * 0.08);
}
@fragment
uniform vec4 _SpecialRimColor;
uniform float _SpecialRimPower;
uniform float _SpecialRimValue;
// A shell just outside the body glows in _SpecialRimColor: a faint veil over the body that grows towards the
// silhouette and fades out at the shell's own edge, so that the glow stands clear of the outline in daylight.
void main()
{
    CameraFade();
    float facing = abs(dot(normalize(vNormal), normalize(_CameraPosition - vWorld)));
    float glow = 0.1 + pow(1.0 - facing, _SpecialRimPower) * smoothstep(0.0, 0.35, facing) * 1.6;
    float pulse = 0.8 + 0.2 * sin(_Time * 3.0);
    outColor = vec4(_SpecialRimColor.rgb * (_SpecialRimValue * glow * pulse), 1.0);
}
