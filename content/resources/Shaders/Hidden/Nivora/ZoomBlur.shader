@pass Default
@fragment
in vec2 vUv;
uniform float _ZMBlurPower;
uniform vec4 _ZMBlurCenter;
uniform float _ZMBlankRaidus;

void main()
{
    const int SAMPLES = 12;
    const float LENGTH_PER_POWER = 0.25;
    vec2 inwards = _ZMBlurCenter.xy - vUv;
    float outside = max(1.0 - _ZMBlankRaidus / max(length(inwards), 1e-5), 0.0);
    vec2 stride = inwards * outside * min(_ZMBlurPower * LENGTH_PER_POWER, 1.0) / float(SAMPLES);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i)
        sum += texture(_MainTex, vUv + stride * (float(i) + Dither()));
    outColor = sum / float(SAMPLES);
}
