@texture _MainTex
@property _Color 1 1 1 1
@keywords APPLY_LEFT APPLY_RIGHT APPLY_TOP APPLY_BOTTOM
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
// Like "UI/Default", but a mask fades only on the sides whose keyword is on. Inside a hard side the point is moved
// inward, out of the fade.
void main()
{
    vec2 local = vLocalAndSlot.xy;
    vec2 middle = (_ClipRect.xy + _ClipRect.zw) * 0.5;
#ifndef APPLY_LEFT
    if (local.x > _ClipRect.x) local.x = max(local.x, middle.x);
#endif
#ifndef APPLY_RIGHT
    if (local.x < _ClipRect.z) local.x = min(local.x, middle.x);
#endif
#ifndef APPLY_BOTTOM
    if (local.y > _ClipRect.y) local.y = max(local.y, middle.y);
#endif
#ifndef APPLY_TOP
    if (local.y < _ClipRect.w) local.y = min(local.y, middle.y);
#endif
    outColor = ClipBatch(SampleBatch(vUv, vLocalAndSlot.z) * vColor, local);
}
