@keywords GAUSSIAN_BLUR NORMAL_FADE
@pass Default blend=alpha
@fragment
in vec2 vUv;
uniform vec4 _ValidScalingCoordX;
uniform vec4 _ValidScalingCoordY;
uniform float _GaussianFilter[7];
uniform float _Progress;

vec3 BothWays(vec2 offset) { return texture(_MainTex, vUv + offset).rgb + texture(_MainTex, vUv - offset).rgb; }

void main()
{
#ifdef NORMAL_FADE
    // The pass blends by alpha: the blur below writes an opaque one, a fade its progress from 0 to 1.
    vec4 picture = texture(_MainTex, vUv);
    outColor = vec4(picture.rgb, picture.a * clamp(_Progress, 0.0, 1.0));
    return;
#endif
    vec3 color = texture(_MainTex, vUv).rgb;
#ifdef GAUSSIAN_BLUR
    // Each sample falls between two texels, and so takes in both.
    color *= _GaussianFilter[0];
    for (int i = 1; i < 7; ++i) {
        float texels = float(2 * i) - 0.5;
        color += (BothWays(_ValidScalingCoordX.xy * texels) + BothWays(_ValidScalingCoordY.xy * texels))
            * _GaussianFilter[i];
    }
#endif
    outColor = vec4(color, 1.0);
}
