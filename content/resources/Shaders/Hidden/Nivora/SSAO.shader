@texture _NoiseTex
@texture _SSAOTex
@shared
uniform float _BlurSize;

@pass Occlude
@fragment
in vec2 vUv;
uniform sampler2D _NoiseTex;
uniform float _SSAOPower;
uniform float _SSAORadius;
uniform float _SSAOBias;
uniform vec4 _SSAORange;

// Samples come in opposite pairs, whose mean is the centre's depth on any flat surface and nearer in a crease.
void main()
{
    const int PAIRS = 6;
    const float GOLDEN_ANGLE = 2.399963;
    float centre = DistanceAt(vUv);
    float reach = _SSAORadius * centre;
    float bias = _SSAOBias * _CameraPlanes.y + reach * 0.1;
    vec2 radius = _SSAORadius * vec2(_TargetSize.y * _TargetSize.z, 1.0);
    float turn = texelFetch(_NoiseTex, ivec2(gl_FragCoord.xy) % textureSize(_NoiseTex, 0), 0).r * 6.283185;
    float occlusion = 0.0;
    for (int i = 0; i < PAIRS; ++i) {
        float angle = turn + float(i) * GOLDEN_ANGLE;
        vec2 offset = vec2(cos(angle), sin(angle)) * radius * sqrt(float(i + 1) / float(PAIRS));
        offset = round(offset * _TargetSize.xy) * _TargetSize.zw;
        float nearer = centre - 2.0 / (1.0 / DistanceAt(vUv + offset) + 1.0 / DistanceAt(vUv - offset));
        occlusion += clamp((nearer - bias) / reach, 0.0, 1.0) * (1.0 - smoothstep(reach * 4.0, reach * 8.0, nearer));
    }
    float fade = 1.0 - smoothstep(_SSAORange.x, _SSAORange.y, centre);
    outColor = vec4(occlusion / float(PAIRS) * _SSAOPower * fade);
}

@pass BlurAcross
@fragment
in vec2 vUv;
void main()
{
    float sum = 0.0;
    for (float i = -_BlurSize; i <= _BlurSize; ++i)
        sum += texture(_MainTex, vUv + vec2(i * _MainTexelSize.x, 0.0)).r;
    outColor = vec4(sum / (2.0 * _BlurSize + 1.0));
}

@pass BlurUp
@fragment
in vec2 vUv;
void main()
{
    float sum = 0.0;
    for (float i = -_BlurSize; i <= _BlurSize; ++i)
        sum += texture(_MainTex, vUv + vec2(0.0, i * _MainTexelSize.y)).r;
    outColor = vec4(sum / (2.0 * _BlurSize + 1.0));
}

@pass Composite
@fragment
in vec2 vUv;
uniform sampler2D _SSAOTex;
uniform vec4 _SSAOColor;

void main()
{
    outColor = texture(_MainTex, vUv);
    outColor.rgb *= 1.0 - texture(_SSAOTex, vUv).r * _SSAOColor.rgb;
}
