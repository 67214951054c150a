#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The plain data a render backend draws: no scene objects, no GL. The scene side (cameras,
// renderers, particles, texts) turns the live scene into these lists once per frame, so a
// backend is a dumb executor and the null backend can ignore them.
namespace engine {

using Mat4 = std::array<float, 16>; // column-major, like Matrix4x4

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };
// Rgba32: four bytes a pixel. Alpha8: one byte, coverage in alpha; it samples as white with that
// alpha (glyph atlases: a quarter of the memory, on our side and in the driver).
enum class TextureFormat { Rgba32, Alpha8 };

// Blend factors with the engine's numbering (0 zero, 1 one, 5 source alpha, 10 one minus
// source alpha), as materials store them in "_SrcBlend" / "_DstBlend".
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

enum class CullMode { Off, Front, Back };

// Vertex data of one mesh. `key` identifies the mesh for the backend's GPU cache and `version`
// changes whenever the data changed, so unchanged meshes are uploaded once.
struct GeometryView {
    std::uint64_t key = 0;
    std::uint32_t version = 0;
    const float* positions = nullptr; // xyz per vertex
    const float* normals = nullptr;   // xyz per vertex, or null
    const float* uvs = nullptr;       // uv per vertex, or null
    const float* colors = nullptr;    // rgba per vertex, or null (white)
    std::size_t vertexCount = 0;
    const std::uint32_t* indices = nullptr;
    std::size_t indexCount = 0;
};

// RGBA8 pixels, row 0 at the bottom.
struct TextureView {
    std::uint64_t key = 0;
    std::uint32_t version = 0;
    int width = 0, height = 0;
    const std::uint8_t* pixels = nullptr; // rows bottom-up, in the format's bytes a pixel
    TextureFormat format = TextureFormat::Rgba32;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
};

struct MaterialState {
    bool lit = true;
    Rgba color;
    TextureView mainTexture;                    // key 0 = none (white)
    std::array<float, 4> mainTexST{1, 1, 0, 0}; // scale xy, offset zw
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::Zero;
    bool zWrite = true;
    CullMode cull = CullMode::Back;
    float alphaCutoff = -1; // below 0: no alpha test
    int queue = 2000;
};

struct DrawItem {
    GeometryView geometry;
    MaterialState material;
    Mat4 model{};
    Mat4 normalMatrix{}; // inverse transpose of model (upper 3x3 used)
    float distance = 0;  // from the camera, for sorting
    bool castShadows = true;
    bool receiveShadows = true;
    bool shadowOnly = false; // outside the view: only the shadow pass draws it
    std::uint64_t order = 0; // submission order: ties keep it
};

struct LineVertex {
    float x, y, z;
    Rgba color;
};

enum class FogMode { Off = 0, Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct Lighting {
    bool hasLight = false;
    std::array<float, 3> direction{0, -1, 0}; // the way the light travels, world space
    Rgba color;
    float intensity = 1;
    bool shadows = false;
    float shadowStrength = 1;
    Mat4 lightViewProj{}; // world -> shadow clip space
    Rgba ambient{0.4f, 0.4f, 0.45f, 1};
    FogMode fog = FogMode::Off;
    Rgba fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0, fogEnd = 300, fogDensity = 0.01f;
};

struct ViewState {
    Mat4 view{};
    Mat4 projection{};
    std::array<float, 3> cameraPosition{0, 0, 0};
    int x = 0, y = 0, width = 0, height = 0; // pixels, origin bottom-left
    bool clearColor = true;
    bool clearDepth = true;
    Rgba background{0.19f, 0.3f, 0.47f, 1};
};

// One camera's worth of drawing.
struct ViewDraw {
    ViewState view;
    Lighting lighting;
    std::vector<DrawItem> items; // sorted by the caller: opaque front to back, then transparent back to front
    std::vector<LineVertex> lines; // pairs
};

// Screen-space drawing in pixels (origin top-left, y down), for the UI and the GUI pass.
struct Vertex2D {
    float x, y;
    float u, v;
    Rgba color;
};

struct Batch2D {
    TextureView texture;            // key 0 = white
    std::vector<Vertex2D> vertices; // triangles
    bool scissor = false;
    int sx = 0, sy = 0, sw = 0, sh = 0; // pixels, origin top-left
};

} // namespace engine
