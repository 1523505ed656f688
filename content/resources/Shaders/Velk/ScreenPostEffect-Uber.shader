@keywords SEPIA
@pass Default
@fragment
in vec2 vUv;
uniform float _HueValue;
uniform float _SaturationValue;
uniform float _IntensityValue;
uniform float _Progress;

void main()
{
    outColor = texture(_MainTex, vUv);
#ifdef SEPIA
    const float BROWN = 0.09;
    vec3 pure = clamp(abs(fract(_HueValue + BROWN + vec3(3.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    vec3 toned = mix(vec3(1.0), pure, _SaturationValue) * Luminance(outColor.rgb) * _IntensityValue;
    outColor.rgb = mix(outColor.rgb, toned, _Progress);
#endif
}
