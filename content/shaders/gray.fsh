// Shades of gray, for what is locked or cannot be used just now.
precision highp float;

uniform highp sampler2D uTexture;
varying vec4 vColor;
varying vec2 vTexCoord;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

void main() {
    vec4 color = texture2D(uTexture, vTexCoord) * vColor;
    gl_FragColor = vec4(vec3(dot(color.rgb, kLuminance)), color.a);
}
