@shared
uniform float _BlurSize;
uniform float _GaussianFilter[4];

vec4 Blur(sampler2D picture, vec2 uv, vec2 texel)
{
    vec4 sum = texture(picture, uv) * _GaussianFilter[0];
    for (int i = 1; i < 4; ++i) {
        vec2 offset = texel * _BlurSize * float(i);
        sum += (texture(picture, uv + offset) + texture(picture, uv - offset)) * _GaussianFilter[i];
    }
    return sum;
}

@pass Shrink
@fragment
in vec2 vUv;
void main()
{
    vec4 corner = vec4(_TargetSize.zw, -_TargetSize.zw) * 0.25;
    outColor = (texture(_MainTex, vUv + corner.xy) + texture(_MainTex, vUv + corner.xw)
        + texture(_MainTex, vUv + corner.zy) + texture(_MainTex, vUv + corner.zw)) * 0.25;
}

@pass BlurAcross
@fragment
in vec2 vUv;
void main() { outColor = Blur(_MainTex, vUv, vec2(_MainTexelSize.x, 0.0)); }

@pass BlurUp
@fragment
in vec2 vUv;
void main() { outColor = Blur(_MainTex, vUv, vec2(0.0, _MainTexelSize.y)); }
