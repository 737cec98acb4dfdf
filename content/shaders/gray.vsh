// The inputs that every vertex shader gets. Positions are pixels from the lower left corner.
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoord;
uniform vec2 uScreenSize;

varying vec4 vColor;
varying vec2 vTexCoord;

void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vColor = aColor;
    vTexCoord = aTexCoord;
}
