/*
 * Holds the GLSL bodies of four vertex and fragment pairs (meshes, shadow depth, lines and 2D
 * quads) and the header text they need. The bodies carry no version line, so each is compiled only
 * after being joined behind Prelude's result. The vertex shaders share attribute locations: 0
 * position, 1 normal, 2 uv, 3 colour. Within a pair, the outputs of the vertex body must keep the
 * names and types of the fragment body's inputs.
 */
#include "engine/render/GlShaders.h"

namespace engine {

// GLSL wants the version directive ahead of any other code, so this text goes first. ES fragment
// shaders have no default precision for float or sampler2DShadow, hence the extra lines.
std::string GlShaders::Prelude(bool es) {
    if (es)
        return "#version 300 es\n"
               "precision highp float;\n"
               "precision highp int;\n"
               "precision highp sampler2D;\n"
               "precision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

// uMainTexST holds the scale in xy and the offset in zw: uv (0.5, 0.5) with (2, 2, 0.25, 0)
// becomes (1.25, 1). vShadow stays undivided, as the fragment shader divides by w.
const char* const GlShaders::kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uMainTexST;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    vShadow = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

const char* const GlShaders::kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;

uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform float uAlphaCutoff;
uniform int uLit;
uniform vec3 uLightDir;     // the way the light travels
uniform vec3 uLightColor;   // colour x intensity
uniform vec3 uAmbient;
uniform int uShadowOn;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;    // start, end, density
uniform vec3 uCameraPos;

out vec4 fragColor;

float ShadowFactor(vec3 n) {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -uLightDir), 0.0, 1.0);
    float bias = 0.0015 + 0.004 * slope;
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, p.z - bias));
    return sum / 9.0;
}

void main() {
    vec4 base = uColor * vColor * texture(uMainTex, vUv);
    if (uAlphaCutoff >= 0.0 && base.a < uAlphaCutoff) discard;
    vec3 rgb = base.rgb;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, -uLightDir), 0.0);
        float lightAmount = 1.0;
        if (uShadowOn != 0 && diffuse > 0.0) lightAmount = mix(1.0, ShadowFactor(n), uShadowStrength);
        rgb = base.rgb * (uAmbient + uLightColor * diffuse * lightAmount);
    }
    if (uFogMode != 0) {
        float d = length(vWorld - uCameraPos);
        float f = 1.0;
        if (uFogMode == 1) f = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4);
        else if (uFogMode == 2) f = exp(-uFogParams.z * d);
        else f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
        rgb = mix(uFogColor, rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(rgb, base.a);
}
)";

// The transform must match vShadow in the mesh vertex shader, or the compared depths would belong
// to different points.
const char* const GlShaders::kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (uModel * vec4(aPosition, 1.0)); }
)";

const char* const GlShaders::kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

const char* const GlShaders::kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Maps pixels to clip space and flips y: on an 800 x 600 screen, (200, 150) lands at (-0.5, 0.5).
const char* const GlShaders::kQuadVertex = R"(
layout(location = 0) in vec2 aPosition; // pixels, origin top-left, y down
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const GlShaders::kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

} // namespace engine
