@queue 3000
@texture _MainTex
@property _Chroma 1
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec2 vLocal;
@pass Default blend=alpha cull=off depthwrite=off
@vertex
void main()
{
    vec3 world = WorldPosition(ObjectToWorld());
    vUv = aUv;
    vColor = aColor;
    vLocal = aPosition.xy;
    gl_Position = ClipPosition(world);
}
@fragment
uniform float _Chroma;
void main()
{
    vec4 color = texture(_MainTex, vUv) * vColor;
    outColor = ClipBatch(vec4(mix(vec3(Luminance(color.rgb)), color.rgb, _Chroma), color.a), vLocal);
}
