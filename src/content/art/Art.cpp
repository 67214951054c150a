/*
 * Makes meshes and materials from simple shapes and puts them on scene objects. A shape function
 * builds a mesh around the origin and Baked moves it into place; Tinted and Merged also return new
 * meshes, so Gear and SpikedBall are put together by nesting these calls. Show and Part attach the
 * result to an object. Materials come from one cache that lasts as long as the program, so
 * changing a returned material changes each part that shares it.
 */
#include "content/art/Art.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "toolkit/Msh.h"

#include <map>
#include <tuple>

namespace content::art {

namespace {
using Key = std::tuple<int, float, float, float, float>;

// The key holds the kind and the colour but not the shader or the blend mode. Each kind therefore
// has to come with one fixed pair of them, as 0, 1 and 2 do below; otherwise the first caller's
// choice would be returned to the others. The map has no lock, so calls must not overlap on
// several threads.
std::shared_ptr<engine::Material> Cached(int kind, const engine::Color& c, const char* shader,
                                         engine::BlendMode blend) {
    static std::map<Key, std::shared_ptr<engine::Material>> cache;
    // A new key gets a null pointer, and the reference lets the block below fill that entry in
    // place. Colours are compared as exact floats, so 0.5 and 0.5001 give two materials.
    auto& m = cache[Key{kind, c.r, c.g, c.b, c.a}];
    if (!m) {
        m = engine::Material::Create(shader);
        m->SetColor(c);
        if (blend != engine::BlendMode::Opaque) m->SetBlendMode(blend);
    }
    return m;
}
} // namespace

std::shared_ptr<engine::Material> Lit(const engine::Color& c) {
    return Cached(0, c, "Standard", engine::BlendMode::Opaque);
}
std::shared_ptr<engine::Material> Unlit(const engine::Color& c) {
    return Cached(1, c, "Unlit/Color", engine::BlendMode::Opaque);
}
std::shared_ptr<engine::Material> Faded(const engine::Color& c) {
    return Cached(2, c, "Particles/Fade", engine::BlendMode::Fade);
}

// Each vertex is scaled, then rotated, then moved. With scale 2, a quarter turn about z and offset
// (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0). The source
// mesh is left as it was and must not be null.
std::shared_ptr<engine::Mesh> Baked(const std::shared_ptr<engine::Mesh>& mesh, const engine::Vector3& offset,
                                    const engine::Quaternion& rotation, const engine::Vector3& scale) {
    auto out = std::make_shared<engine::Mesh>(*mesh);
    std::vector<engine::Vector3> v = mesh->Vertices();
    for (auto& p : v) p = rotation * engine::Vector3::Scale(p, scale) + offset;
    // Normals are divided by the scale so that they stay at right angles to stretched faces: at
    // scale (2, 1, 1) a normal along (1, 1, 0) turns to (0.5, 1, 0) before it is rotated and
    // normalized. No component of the scale may be zero.
    std::vector<engine::Vector3> n = mesh->Normals();
    for (auto& d : n)
        d = (rotation * engine::Vector3(d.x / scale.x, d.y / scale.y, d.z / scale.z)).Normalized();
    out->SetVertices(std::move(v));
    out->SetNormals(std::move(n));
    out->SetTriangles(mesh->Triangles());
    return out;
}

std::shared_ptr<engine::Mesh> Tinted(std::shared_ptr<engine::Mesh> mesh, const engine::Color& c) {
    auto out = std::make_shared<engine::Mesh>(*mesh);
    // One colour for each vertex replaces whatever colours the copy had.
    out->SetColors(std::vector<engine::Color>(out->VertexCount(), c));
    return out;
}

std::shared_ptr<engine::Mesh> Merged(std::initializer_list<std::shared_ptr<engine::Mesh>> meshes) {
    std::vector<engine::Vector3> v, n;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> col;
    std::vector<int> tri;
    bool anyColour = false;
    // Checked over all meshes beforehand: if only a later mesh has colours, the earlier ones still
    // need white entries to keep the colour list as long as the vertex list.
    for (auto& m : meshes) anyColour = anyColour || !m->Colors().empty();
    for (auto& m : meshes) {
        // Each mesh counts its indices from 0, so they are shifted by the vertices gathered before
        // it. After a mesh of 24 vertices, index 3 of the next becomes 27. It must be read before
        // this mesh's vertices are appended.
        int base = static_cast<int>(v.size());
        v.insert(v.end(), m->Vertices().begin(), m->Vertices().end());
        n.insert(n.end(), m->Normals().begin(), m->Normals().end());
        // A mesh without one UV per vertex gets default ones. The vertex list already includes
        // this mesh, so resizing to its length adds just the missing share.
        if (m->Uv().size() == m->VertexCount())
            uv.insert(uv.end(), m->Uv().begin(), m->Uv().end());
        else
            uv.resize(v.size());
        if (anyColour) {
            if (m->Colors().empty())
                col.resize(v.size(), engine::Color::White());
            else
                col.insert(col.end(), m->Colors().begin(), m->Colors().end());
        }
        for (int i : m->Triangles()) tri.push_back(base + i);
    }
    auto out = engine::Mesh::Create("Merged");
    // If one mesh lacks normals the counts differ, and the normals of the whole result are
    // recalculated, supplied ones included. The test has to come before v is moved away.
    bool normals = n.size() == v.size();
    out->SetVertices(std::move(v));
    if (normals) out->SetNormals(std::move(n));
    out->SetUv(std::move(uv));
    if (anyColour) out->SetColors(std::move(col));
    out->SetTriangles(std::move(tri));
    if (!normals) out->RecalculateNormals();
    return out;
}

std::shared_ptr<engine::Mesh> Box(const engine::Vector3& size, const engine::Vector3& offset) {
    auto m = engine::Mesh::Create("Box");
    Msh::Box(*m, size);
    return Baked(m, offset);
}
std::shared_ptr<engine::Mesh> Ball(float radius, const engine::Vector3& offset) {
    auto m = engine::Mesh::Create("Ball");
    Msh::UvSphere(*m, 16, 10, radius, true);
    return Baked(m, offset);
}
std::shared_ptr<engine::Mesh> Pill(float radius, float height, const engine::Vector3& offset) {
    return Baked(engine::Primitives::Capsule(radius, height, 12, 8), offset);
}
std::shared_ptr<engine::Mesh> Rod(float radius, float height, const engine::Vector3& offset) {
    auto m = engine::Mesh::Create("Rod");
    Msh::Cone(*m, 14, radius, radius, height, true);
    return Baked(m, offset);
}
std::shared_ptr<engine::Mesh> Spike(float radius, float length) {
    auto m = engine::Mesh::Create("Spike");
    // The upper radius of 0 makes the tip.
    Msh::Cone(*m, 8, radius, 0, length, false);
    return m;
}

// Adds both components without looking for existing ones, so it is meant for one call per object.
void Show(engine::SceneObject& obj, std::shared_ptr<engine::Mesh> mesh,
          std::shared_ptr<engine::Material> mat) {
    obj.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    obj.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(mat));
}

engine::SceneObject* Part(engine::Transform* parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> mat, const engine::Vector3& pos,
                          const engine::Vector3& euler) {
    engine::SceneObject* o = Empty(parent, std::move(name), pos, euler);
    Show(*o, std::move(mesh), std::move(mat));
    return o;
}

engine::SceneObject* Empty(engine::Transform* parent, std::string name, const engine::Vector3& pos,
                           const engine::Vector3& euler) {
    engine::SceneObject* o = engine::SceneObject::Create(std::move(name), parent);
    // Position and angles are local, so they are relative to the parent given at creation.
    o->GetTransform().SetLocalPosition(pos);
    o->GetTransform().SetLocalEulerAngles(euler);
    return o;
}

engine::BoxCollider* BoxCol(engine::SceneObject& obj, const engine::Vector3& size,
                            const engine::Vector3& center, bool trigger) {
    auto* c = obj.AddComponent<engine::BoxCollider>();
    c->SetSize(size);
    c->SetCenter(center);
    c->SetTrigger(trigger);
    return c;
}

// Reaches the children present at the time of the call; parts added later keep their own layer, so
// call it once the subtree is complete.
void SetLayerDeep(engine::SceneObject& obj, int layer) {
    obj.SetLayer(layer);
    engine::Transform& t = obj.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) SetLayerDeep(t.GetChild(i)->GetSceneObject(), layer);
}

} // namespace content::art

namespace content::art {

std::shared_ptr<engine::Mesh> Gear(float radius, int teeth, float thickness) {
    using engine::Quaternion;
    using engine::Vector3;
    // A rod stands along y, and the quarter turn about x lays its axis along z. The hub is twice
    // as thick as the disc, so it stands out by half the thickness on each side.
    auto disc = Baked(Rod(radius, thickness), Vector3::Zero(), Quaternion::Euler(90, 0, 0));
    auto hub = Tinted(Baked(Rod(radius * 0.3f, thickness * 2), Vector3::Zero(), Quaternion::Euler(90, 0, 0)),
                      engine::Color(0.45f, 0.45f, 0.5f, 1));
    // Only the hub has vertex colours, so Merged gives the disc, and later the teeth, white ones.
    auto out = Merged({disc, hub});
    for (int i = 0; i < teeth; ++i) {
        // Teeth are spread evenly: 8 of them stand 45 degrees apart. With 0 the loop is skipped
        // and the division never happens.
        float a = 360.0f * static_cast<float>(i) / static_cast<float>(teeth);
        Quaternion q = Quaternion::Euler(0, 0, a);
        float tooth = radius * 0.28f;
        // The box is centred on the rim and stands on a corner. Its half diagonal is about 0.2 of
        // the radius, so the points reach about 1.2 times the radius.
        auto t = Baked(Box(Vector3(tooth, tooth, thickness * 0.8f)), q * Vector3(0, radius, 0),
                       q * Quaternion::Euler(0, 0, 45));
        out = Merged({out, t});
    }
    return out;
}

std::shared_ptr<engine::Mesh> SpikedBall(float radius, float spike) {
    using engine::Quaternion;
    using engine::Vector3;
    auto out = Ball(radius);
    // The last four directions lean upward; there are no matching ones leaning downward. Diagonals
    // are longer than 1, hence the normalizing below.
    const Vector3 dirs[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},  {0, -1, 0}, {0, 0, 1},
                            {0, 0, -1}, {1, 0, 1},  {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                            {1, 1, 0},  {-1, 1, 0}, {0, 1, 1},  {0, 1, -1}};
    for (const Vector3& d : dirs) {
        // The cone is centred, so its middle at 0.35 of the spike length outside the surface puts
        // the base 0.15 of the length inside the ball and the tip 0.85 outside.
        Vector3 n = d.Normalized();
        // A cone along y, base inside the ball, tip out along n.
        auto s = Tinted(Baked(Spike(spike * 0.22f, spike), n * (radius + spike * 0.35f),
                              Quaternion::FromToRotation(Vector3::Up(), n)),
                        engine::Color(0.75f, 0.75f, 0.8f, 1));
        out = Merged({out, s});
    }
    return out;
}

} // namespace content::art
