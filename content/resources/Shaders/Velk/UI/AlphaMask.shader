@queue 3000
@texture _MainTex
@texture _MaskTexture
@property _MaskRect 0 0 1 1
@keywords MASK_SPRITE MASK_OUTER _USE_TYPE_UV _USE_TYPE_WORLD UNPREMULTIPLY_ALPHA
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec2 vLocal;
VARYING vec2 vMask; // 0 to 1 across the mask
@pass Default blend=alpha cull=off depthwrite=off
@vertex
uniform vec4 _MaskRect;
void main()
{
    vec3 world = WorldPosition(ObjectToWorld());
    vUv = aUv;
    vColor = aColor;
    vLocal = aPosition.xy;
#ifdef _USE_TYPE_WORLD
    vec2 unscaled = world.xy / vec2(length(ObjectToWorld()[0].xyz), length(ObjectToWorld()[1].xyz));
    vMask = (unscaled - _MaskRect.xw) / (_MaskRect.zy - _MaskRect.xw);
#else
    vMask = (aUv1 - 0.5 + _MaskRect.xy) * _MaskRect.zw + 0.5;
#endif
    gl_Position = ClipPosition(world);
}
@fragment
uniform sampler2D _MaskTexture;
uniform vec4 _MaskBorderRUV; // the stretched middle, in the rectangle
uniform vec4 _MaskBorderTUV; // and in the texture
uniform vec4 _MaskSpriteUV;  // the whole sprite in the texture
uniform vec4 _MaskBorderRangeRcp0;
uniform vec4 _MaskBorderRangeRcp1;
uniform float _MaskOuterAlpha;

vec2 NineSlice(vec2 place)
{
    vec2 first = clamp(place * _MaskBorderRangeRcp0.xy, 0.0, 1.0);
    vec2 middle = clamp((place - _MaskBorderRUV.xy) * _MaskBorderRangeRcp0.zw, 0.0, 1.0);
    vec2 last = clamp((place - _MaskBorderRUV.zw) * _MaskBorderRangeRcp1.xy, 0.0, 1.0);
    middle = max(middle, step(_MaskBorderRUV.zw, place));
    return mix(_MaskSpriteUV.xy, _MaskBorderTUV.xy, first) + (_MaskBorderTUV.zw - _MaskBorderTUV.xy) * middle
        + (_MaskSpriteUV.zw - _MaskBorderTUV.zw) * last;
}

void main()
{
    vec4 color = texture(_MainTex, vUv);
#ifdef UNPREMULTIPLY_ALPHA
    color.rgb /= max(color.a, 1e-4);
#endif
    vec2 place = fract(vMask);
#ifdef MASK_SPRITE
    place = NineSlice(place);
#endif
    float mask = textureLod(_MaskTexture, place, 0.0).a;
#ifdef MASK_OUTER
    if (vMask != clamp(vMask, 0.0, 1.0)) mask = _MaskOuterAlpha;
#endif
    outColor = ClipBatch(color * vColor * vec4(1.0, 1.0, 1.0, mask), vLocal);
}
