/*
 * Runs the render step on one shared state object, reached through S(). Render advances the
 * renderers, opens a backend frame, then for each camera with a non-empty viewport fills the
 * reused ViewDraw with view, lighting, sorted items and debug lines and passes it to DrawView.
 * FinishFrame closes that frame before it reads pixels for the queued screenshots, so it has to
 * follow Render and the 2D drawing. With drawing switched off, Render stops after advancing and
 * FinishFrame does nothing.
 */
#include "engine/render/Graphics.h"
#include "engine/core/EngineState.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Png.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

struct GraphicsState {
    // Starts as the null backend and is never set to null, so callers dereference it without a
    // check.
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullBackend>();
    std::vector<std::string> screenshots;
    Graphics::Stats stats;
    // True between Render's BeginFrame and FinishFrame's EndFrame; tells FinishFrame whether it
    // must open a frame itself.
    bool frameOpen = false;
    bool drawing = true;
    // Reused every frame, so drawing allocates only when the scene grows.
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    ViewDraw draw;
};

GraphicsState& S() {
    return EngineState::Get<GraphicsState>();
}

Rgba ToRgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The six planes of a view-projection matrix (a·x + b·y + c·z + d >= 0 inside).
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& vp) {
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. With x = r0·p
    // and w = r3·p, x >= -w becomes (r3 + r0)·p >= 0, the left plane. The planes are not
    // normalised, which is fine as long as only signs are compared.
    Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Outside(const std::array<Vector4, 6>& planes, const Bounds& b) {
    for (const Vector4& p : planes) {
        // d is the plane value at the box centre and r the most the extents can add to it. For the
        // plane x + 1 >= 0, a box at x = -3 with extent 1 gives d = -2, r = 1, and -1 < 0 means
        // wholly outside.
        float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
        float r = std::abs(p.x) * b.extents.x + std::abs(p.y) * b.extents.y + std::abs(p.z) * b.extents.z;
        if (d + r < 0) return true;
    }
    // Conservative: a box near a frustum corner can be outside without lying wholly behind one
    // plane, and is then kept.
    return false;
}

// An orthographic light view around the part of the camera's view that gets shadows, snapped
// to shadow-map texels so the shadows do not shimmer as the camera moves.
Matrix4x4 ShadowMatrix(const Camera& cam, const Vector3& lightDir, int mapSize) {
    // Keeps at least one unit of depth unless the camera's own far plane is nearer: near 0.3 with
    // shadowDistance 0 gives 1.3.
    float farPlane =
        std::min(cam.farClipPlane, std::max(cam.nearClipPlane + 1.0f, RenderSettings::shadowDistance));
    std::array<Vector3, 8> corners;
    int i = 0;
    for (float z : {cam.nearClipPlane, farPlane})
        for (float y : {0.0f, 1.0f})
            for (float x : {0.0f, 1.0f}) corners[i++] = cam.ViewportToWorldPoint(Vector3(x, y, z));
    Vector3 centre(0, 0, 0);
    for (const Vector3& c : corners) centre += c;
    centre = centre / 8.0f;
    // A sphere around the corners, unlike a tight box, keeps its size when the camera turns.
    // Rounding up absorbs small float noise, which would otherwise change the texel size between
    // frames.
    float radius = 0;
    for (const Vector3& c : corners) radius = std::max(radius, (c - centre).Magnitude());
    radius = std::ceil(radius);

    Vector3 f = lightDir.Normalized();
    // A light pointing almost straight up or down is nearly parallel to +y, which leaves the
    // rotation undefined, so z serves as up instead.
    Vector3 upHint = std::abs(f.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Quaternion rot = Quaternion::LookRotation(f, upHint);
    // Light space: x right, y up, looking down -z (as a camera).
    Matrix4x4 lightToWorld = Matrix4x4::TRS(Vector3(0, 0, 0), rot, Vector3::One());
    // The matrix holds rotation only, so the texel grid used below stays fixed in the world
    // instead of moving with the camera. The z flip is needed because LookRotation points +z along
    // the light.
    Matrix4x4 worldToLight = Matrix4x4::Scale(Vector3(1, 1, -1)) * lightToWorld.Inverse();
    Vector3 c = worldToLight.MultiplyPoint(centre);
    // With radius 64 and a 2048 map a texel is 0.0625 units, so c.x = 3.1 snaps down to 3.0625.
    float texel = 2.0f * radius / static_cast<float>(mapSize);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // Casters up to 100 units towards the light still reach the map.
    const float reach = 100.0f;
    // The light looks down -z, so the centre lies at distance -c.z. For c.z = -50 and radius 20
    // the depth range is -70 to 70; a negative near distance is valid in an orthographic
    // projection.
    Matrix4x4 proj = Matrix4x4::Ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                      -c.z - radius - reach, -c.z + radius);
    return proj * worldToLight;
}

} // namespace

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

RenderBackend& Graphics::Backend() {
    return *S().backend;
}

void Graphics::Render(float dt) {
    GraphicsState& s = S();
    RenderBackend& backend = *s.backend;
    const int width = Screen::Width(), height = Screen::Height();

    // Advancing may add or remove renderers (a particle system that ends): walk a copy.
    s.renderers = Renderer::All();
    for (Renderer* r : s.renderers) r->Advance(dt);
    // Leaves before the reset below, so LastFrame() also keeps the numbers of the last drawn
    // frame.
    if (!s.drawing) return DebugLines::Age(dt);
    s.stats = Stats();
    // Uses the live list, as the copy may be stale after advancing. A renderer ends up visible if
    // at least one camera sees it; headless, none do.
    for (Renderer* r : Renderer::All()) r->visible_ = false;

    backend.BeginFrame(width, height);
    s.frameOpen = true;

    // Headless: nothing to draw, so skip preparing the views.
    std::vector<Camera*>& cameras = s.cameras;
    cameras.clear();
    if (!backend.IsNull()) cameras = Camera::All();
    // By depth, equal depths in their order (an insertion sort: a few cameras, no buffer).
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t k = i; k > 0 && cameras[k]->depth < cameras[k - 1]->depth; --k)
            std::swap(cameras[k], cameras[k - 1]);

    Light* sun = Light::Sun();
    for (Camera* cam : cameras) {
        ViewDraw& draw = s.draw;
        // The same ViewDraw serves each camera, so leftovers of the previous one must go; clear()
        // keeps the vectors' capacity.
        draw.view = ViewState{};
        draw.lighting = Lighting{};
        draw.items.clear();
        draw.lines.clear();
        ViewState& v = draw.view;
        Matrix4x4 view = cam->WorldToCameraMatrix();
        Matrix4x4 proj = cam->ProjectionMatrix();
        v.view = RenderCollector::ToMat4(view);
        v.projection = RenderCollector::ToMat4(proj);
        Vector3 pos = cam->GetTransform().Position();
        v.cameraPosition = {pos.x, pos.y, pos.z};
        Vector4 r = cam->PixelRect();
        v.x = static_cast<int>(std::lround(r.x));
        v.y = static_cast<int>(std::lround(r.y));
        v.width = static_cast<int>(std::lround(r.z));
        v.height = static_cast<int>(std::lround(r.w));
        // An empty viewport is skipped before anything is collected and does not count as a view.
        if (v.width <= 0 || v.height <= 0) continue;
        // Skybox clears to the background colour just as SolidColor does.
        v.clearColor = cam->clearFlags == CameraClear::Skybox || cam->clearFlags == CameraClear::SolidColor;
        v.clearDepth = cam->clearFlags != CameraClear::Nothing;
        v.background = ToRgba(cam->backgroundColor);

        Lighting& l = draw.lighting;
        std::array<Vector4, 6> lightPlanes{};
        l.ambient = ToRgba(RenderSettings::ambientLight);
        if (RenderSettings::fog) {
            // Fog switched on with its mode left at Off falls back to linear.
            l.fog = RenderSettings::fogMode == FogMode::Off ? FogMode::Linear : RenderSettings::fogMode;
            l.fogColor = ToRgba(RenderSettings::fogColor);
            l.fogStart = RenderSettings::fogStartDistance;
            l.fogEnd = RenderSettings::fogEndDistance;
            l.fogDensity = RenderSettings::fogDensity;
        }
        if (sun) {
            Vector3 dir = sun->GetTransform().Forward().Normalized();
            l.hasLight = true;
            l.direction = {dir.x, dir.y, dir.z};
            l.color = ToRgba(sun->color);
            l.intensity = sun->intensity;
            l.shadows = sun->shadows != LightShadows::None && !backend.IsNull();
            l.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
            if (l.shadows) {
                // The size must agree with the backend's shadow map for one snapping step to equal
                // one texel.
                Matrix4x4 lightViewProj = ShadowMatrix(*cam, dir, 2048);
                l.lightViewProj = RenderCollector::ToMat4(lightViewProj);
                lightPlanes = FrustumPlanes(lightViewProj);
            }
        }

        // Taken from projection times view, so the planes are in world space like the bounds
        // tested against them.
        auto planes = FrustumPlanes(proj * view);
        RenderCollector collector(*cam, draw.items);
        for (Renderer* rend : Renderer::All()) {
            Bounds bounds = rend->WorldBounds();
            bool outside = Outside(planes, bounds);
            // A caster just outside the view may still throw its shadow into it.
            if (outside && !(l.shadows && rend->castShadows && !Outside(lightPlanes, bounds))) {
                // Counted per view: a renderer missed by two cameras adds 2.
                ++s.stats.culled;
                continue;
            }
            // Collect appends to draw.items, so this index marks where the renderer's own items
            // begin. The sort has to wait until after the loop, since it would break that range.
            std::size_t first = draw.items.size();
            rend->Collect(collector);
            if (outside)
                for (std::size_t k = first; k < draw.items.size(); ++k) draw.items[k].shadowOnly = true;
            else
                rend->visible_ = true;
        }
        RenderQueue::Sort(draw.items);
        if (DebugLines::IsVisible()) DebugLines::AppendTo(draw.lines);
        s.stats.drawItems += static_cast<int>(draw.items.size());
        ++s.stats.views;
        backend.DrawView(draw);
    }
    // Ages the lines after the views, so a line is drawn before its time is reduced.
    DebugLines::Age(dt);
}

void Graphics::SetDrawing(bool drawing) {
    S().drawing = drawing;
}

bool Graphics::IsDrawing() {
    return S().drawing;
}

void Graphics::FinishFrame() {
    GraphicsState& s = S();
    if (!s.drawing) return;
    // Without a preceding Render an empty frame is opened, so EndFrame stays paired with
    // BeginFrame.
    if (!s.frameOpen) s.backend->BeginFrame(Screen::Width(), Screen::Height());
    s.backend->EndFrame();
    s.frameOpen = false;
    std::vector<std::string> shots;
    // Taking the list first leaves the queue empty, so a failed shot is logged once and not
    // retried.
    shots.swap(s.screenshots);
    for (const std::string& path : shots) {
        if (Result<> shot = Screenshot(path); !shot) Log::Error("screenshot " + path + ": " + shot.Error());
    }
}

void Graphics::DiscardPending() {
    S().screenshots.clear();
}

void Graphics::RequestScreenshot(const std::string& path) {
    S().screenshots.push_back(path);
}

bool Graphics::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    return S().backend->ReadPixels(rgba, width, height);
}

Result<> Graphics::Screenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) return Fail("no frame to capture (nothing is drawn without a window)");
    return Png::Write(path, w, h, rgba, true);
}

void Graphics::ReleaseGeometry(std::uint64_t key) {
    S().backend->ReleaseGeometry(key);
}
void Graphics::ReleaseTexture(std::uint64_t key) {
    S().backend->ReleaseTexture(key);
}

const Graphics::Stats& Graphics::LastFrame() {
    return S().stats;
}

} // namespace engine
