@queue 3000
@texture _MainTex
@texture _ColorTexture
@property _AmbientColor 1 1 1 1
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec2 vLocal;
VARYING vec2 vColorUv;
@pass Default blend=alpha cull=off depthwrite=off
@vertex
uniform vec4 _ColorRect; // the corner in the world, and the reciprocal size
uniform vec4 _ColorTexture_ST;
void main()
{
    vec3 world = WorldPosition(ObjectToWorld());
    vUv = aUv;
    vColor = aColor;
    vLocal = aPosition.xy;
    vColorUv = Window((world.xy - _ColorRect.xy) * _ColorRect.zw, _ColorTexture_ST);
    gl_Position = ClipPosition(world);
}
@fragment
uniform sampler2D _ColorTexture;
uniform vec4 _AmbientColor;
void main()
{
    vec4 color = texture(_MainTex, vUv) * vColor;
    vec4 added = texture(_ColorTexture, fract(vColorUv)) * _AmbientColor;
    outColor = ClipBatch(vec4(color.rgb + added.rgb * added.a, color.a), vLocal);
}
