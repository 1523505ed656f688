@keywords GAUSSIAN_BLUR
@pass Default
@fragment
in vec2 vUv;
uniform vec4 _ValidScalingCoordX;
uniform vec4 _ValidScalingCoordY;
uniform float _GaussianFilter[7];

vec3 BothWays(vec2 offset) { return texture(_MainTex, vUv + offset).rgb + texture(_MainTex, vUv - offset).rgb; }

void main()
{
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
