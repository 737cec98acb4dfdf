// The scenery of a boss floor: a blood-red dusk that keeps a trace of the place's own colours.
precision highp float;

uniform highp sampler2D uTexture;
varying vec4 vColor;
varying vec2 vTexCoord;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
const vec3 kDusk = vec3(0.95, 0.42, 0.48);
const float kStrength = 0.7;

void main() {
    vec4 color = texture2D(uTexture, vTexCoord) * vColor;
    gl_FragColor = vec4(mix(color.rgb, dot(color.rgb, kLuminance) * kDusk, kStrength), color.a);
}
