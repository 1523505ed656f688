@queue 4000
@texture _MainTex
@shared
VARYING vec2 vUv;
VARYING vec4 vColor;

@pass Default blend=additive cull=off depthtest=off depthwrite=off
@vertex
uniform vec4 _UVAndSize[32]; // the atlas cell's corner, and the size in heights of the view
uniform vec4 _Color[32];
uniform float _Brightness;

void main()
{
    vec4 flare = _UVAndSize[gl_InstanceID];
    vUv = flare.xy + aUv * 0.5;
    vColor = _Color[gl_InstanceID] * vec4(vec3(_Brightness), 1.0);
    vec4 centre = ClipPosition(ObjectToWorld()[3].xyz);
    vec2 corner = aPosition.xy * flare.z * 2.0 * vec2(_TargetSize.y * _TargetSize.z, 1.0);
    gl_Position = vec4(centre.xy / centre.w + corner, 0.0, 1.0);
}
@fragment
void main() { outColor = texture(_MainTex, vUv) * vColor; }
