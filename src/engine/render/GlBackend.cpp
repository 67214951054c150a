/*
 * Draws a frame with OpenGL: lit scene views with an optional shadow map, debug lines, then 2D
 * batches. Create builds the programs and fixed objects, after which a frame runs BeginFrame,
 * DrawView for each view, Draw2D and EndFrame. Meshes and textures are uploaded on first use and
 * cached in State by key, then uploaded again when their version changes, until a Release call or
 * the destructor frees them. GL state carries over between calls, so each pass sets what it
 * depends on. A current GL context is needed throughout.
 */
#include "engine/render/GlBackend.h"

#include "engine/render/GlShaders.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Phones and browsers (OpenGL ES) get a quarter of the shadow map's pixels: its pass costs more
// than the picture itself there.
constexpr int kShadowSize = kGlEs ? 1024 : 2048;

// Returns 0 on failure, with the driver's log in error when the caller passed one; the failed
// shader is already deleted by then. On success the caller owns the shader.
GLuint Compile(GLenum type, const std::string& source, std::string* error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error) *error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Puts the same prelude before both stages, so es selects the shader dialect for the whole
// program. Returns 0 if either stage or the link fails, and leaves no GL object behind in that
// case.
GLuint Link(const char* vs, const char* fs, bool es, std::string* error) {
    std::string prelude = GlShaders::Prelude(es);
    GLuint v = Compile(GL_VERTEX_SHADER, prelude + vs, error);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, prelude + fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here and go away with the program, so callers
    // have just the program id to look after.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (error) *error = std::string("link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

GLenum GlFactor(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
        return GL_ONE;
    case BlendFactor::DstColor:
        return GL_DST_COLOR;
    case BlendFactor::SrcColor:
        return GL_SRC_COLOR;
    case BlendFactor::OneMinusDstColor:
        return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstAlpha:
        return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcAlphaSaturate:
        return GL_SRC_ALPHA_SATURATE;
    case BlendFactor::OneMinusSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached only by a value outside the enumeration.
    return GL_ONE;
}

// A linked program with its uniform locations remembered by name. The setters write to whichever
// program is current, so glUseProgram(id) must come first.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    GLint Loc(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        GLint loc = glGetUniformLocation(id, name);
        // A name the program does not use gives -1, which is remembered too; GL ignores writes to
        // location -1, so setting an unused uniform is harmless.
        locations.emplace(name, loc);
        return loc;
    }
    void Mat(const char* name, const Mat4& m) { glUniformMatrix4fv(Loc(name), 1, GL_FALSE, m.data()); }
    void Int(const char* name, int v) { glUniform1i(Loc(name), v); }
    void Float(const char* name, float v) { glUniform1f(Loc(name), v); }
    void Vec2(const char* name, float x, float y) { glUniform2f(Loc(name), x, y); }
    void Vec3(const char* name, float x, float y, float z) { glUniform3f(Loc(name), x, y, z); }
    void Vec4(const char* name, float x, float y, float z, float w) { glUniform4f(Loc(name), x, y, z, w); }
};

// Buffers of one cached mesh. version tells whether the contents are current, and the byte counts
// are the sizes of the allocated stores, which decide between overwriting and reallocating.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint32_t version = 0;
    GLsizei indexCount = 0;
    std::size_t vboBytes = 0, iboBytes = 0;
};

struct GpuTexture {
    GLuint id = 0;
    std::uint32_t version = 0;
    int width = 0, height = 0;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
};

// Matrices are column-major, with element (row, c) at c * 4 + row. The result applies b first and
// then a: r[12], for instance, is a[0]*b[12] + a[4]*b[13] + a[8]*b[14] + a[12]*b[15].
Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[c * 4 + k];
            r[c * 4 + row] = sum;
        }
    return r;
}

} // namespace

// Everything the backend owns in GL, plus the frame size set by BeginFrame. Names start at 0,
// which the glDelete calls ignore, so a State that was only partly built can still be destroyed.
struct GlBackend::State {
    Program mesh, shadow, line, quad;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    GLuint white = 0;
    GLuint shadowFbo = 0, shadowTex = 0;
    GLuint lineVao = 0, lineVbo = 0;
    GLuint quadVao = 0, quadVbo = 0;
    int width = 0, height = 0;
    // Kept between uploads so that interleaving a mesh reuses the memory of earlier ones.
    std::vector<float> scratch;

    void DestroyMesh(GpuMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }

    // Interleaved position, normal, uv, colour: 12 floats per vertex.
    GpuMesh* Geometry(const GeometryView& g) {
        // Empty geometry gets no cache entry; callers skip the item on null.
        if (g.vertexCount == 0 || g.indexCount == 0 || !g.positions || !g.indices) return nullptr;
        // The returned pointer refers to a map element, which stays put when other meshes are
        // added, and is valid until that key is released.
        GpuMesh& m = meshes[g.key];
        // Testing vao as well as version matters for a new entry: its version is 0, which could
        // equal the geometry's own version before anything was uploaded.
        if (m.vao && m.version == g.version) return &m;
        if (!m.vao) {
            glGenVertexArrays(1, &m.vao);
            glGenBuffers(1, &m.vbo);
            glGenBuffers(1, &m.ibo);
            // The vertex array records the attribute layout and the index buffer binding, so both
            // are set up once per mesh and come back with a single glBindVertexArray.
            glBindVertexArray(m.vao);
            glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
            // A vertex takes 48 bytes: position at byte 0, normal at 12, texture coordinates at 24
            // and colour at 32.
            const GLsizei stride = 12 * sizeof(float);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(3 * sizeof(float)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(6 * sizeof(float)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(8 * sizeof(float)));
        } else {
            glBindVertexArray(m.vao);
            // The array buffer binding is not part of the vertex array and has to be restored
            // before uploading; the index buffer binding is, and returned with the vao above.
            glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        }
        scratch.resize(g.vertexCount * 12);
        for (std::size_t i = 0; i < g.vertexCount; ++i) {
            float* v = &scratch[i * 12];
            std::copy_n(g.positions + i * 3, 3, v);
            if (g.normals)
                std::copy_n(g.normals + i * 3, 3, v + 3);
            else
                v[3] = 0, v[4] = 1, v[5] = 0;
            if (g.uvs)
                std::copy_n(g.uvs + i * 2, 2, v + 6);
            else
                v[6] = v[7] = 0;
            if (g.colors)
                std::copy_n(g.colors + i * 4, 4, v + 8);
            else
                v[8] = v[9] = v[10] = v[11] = 1;
        }
        // Reuse the buffer store when the size is unchanged (particles, trails, texts each frame).
        std::size_t vbytes = scratch.size() * sizeof(float);
        // Compares bytes, so the store is replaced whenever the mesh grows or shrinks: 100
        // vertices are 1200 floats or 4800 bytes, and 101 need a new store.
        if (vbytes == m.vboBytes) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), scratch.data());
        } else {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), scratch.data(), GL_DYNAMIC_DRAW);
            m.vboBytes = vbytes;
        }
        std::size_t ibytes = g.indexCount * sizeof(std::uint32_t);
        if (ibytes == m.iboBytes) {
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), g.indices);
        } else {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), g.indices,
                         GL_DYNAMIC_DRAW);
            m.iboBytes = ibytes;
        }
        m.indexCount = static_cast<GLsizei>(g.indexCount);
        // Recorded only after both buffers are filled, so the next call with this version takes
        // the early return.
        m.version = g.version;
        return &m;
    }

    // Returns the GL name for a view, uploading its pixels if needed. It binds on the active
    // texture unit, so callers select unit 0 first. Views without a key, pixels or a positive size
    // get the shared white texel, so untextured drawing uses the same shader path.
    GLuint Texture(const TextureView& t) {
        if (t.key == 0 || !t.pixels || t.width <= 0 || t.height <= 0) return white;
        GpuTexture& gt = textures[t.key];
        if (!gt.id) glGenTextures(1, &gt.id);
        glBindTexture(GL_TEXTURE_2D, gt.id);
        bool mips = t.filter == FilterMode::Trilinear;
        // A new entry has size 0 x 0, so the size test forces the first upload even if the view's
        // version is 0.
        if (gt.version != t.version || gt.width != t.width || gt.height != t.height) {
            // Rows are tightly packed. With GL's default alignment of 4, a one-byte-per-texel
            // image 5 wide would be read as if each row took 8 bytes.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            UploadPixels(t);
            // Must follow the upload, since the smaller levels are computed from level 0. The
            // trilinear minification filter set below needs the complete chain.
            if (mips) glGenerateMipmap(GL_TEXTURE_2D);
            gt.version = t.version;
            gt.width = t.width;
            gt.height = t.height;
            gt.filter = t.filter;
            gt.wrap = t.wrap;
            GLint mag = t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            GLint min =
                t.filter == FilterMode::Point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
            GLint wrap = t.wrap == WrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                         : t.wrap == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                      : GL_REPEAT;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
        return gt.id;
    }

    // Alpha-only pixels stay one byte a texel in the driver (red, read as white with that alpha),
    // except in WebGL 2, which has no swizzles: there they go up as white RGBA.
    void UploadPixels(const TextureView& t) {
        if (t.format == TextureFormat::Rgba32) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t.pixels);
            return;
        }
        if constexpr (kGlEs) {
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(t.width) * t.height * 4, 255);
            // The buffer starts filled with 255, so only each fourth byte is written: an alpha of
            // 128 becomes 255, 255, 255, 128.
            for (std::size_t i = 0; i < rgba.size() / 4; ++i) rgba[i * 4 + 3] = t.pixels[i];
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t.width, t.height, 0, GL_RED, GL_UNSIGNED_BYTE, t.pixels);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
    }

    // Renders scene depth as seen from the light into the shadow map. It changes the framebuffer,
    // viewport, culling and blending, so DrawView runs it before setting up its own state.
    void ShadowPass(const ViewDraw& draw) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, kShadowSize, kShadowSize);
        // glClear obeys both the scissor and the depth mask; left over from an earlier pass,
        // either could keep old depths in the map.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE); // both faces cast: open meshes and thin planes still shadow
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes stored depths slightly away from the light, more on steep slopes, so that lit
        // surfaces do not shadow themselves through rounding.
        glPolygonOffset(1.5f, 2.0f);
        glUseProgram(shadow.id);
        shadow.Mat("uLightViewProj", draw.lighting.lightViewProj);
        for (const DrawItem& item : draw.items) {
            // Only solid items cast: blended ones and those that do not write depth are passed
            // over, as the map can hold no partial shadow. Items marked shadowOnly are drawn here
            // like the rest.
            if (!item.castShadows || !item.material.zWrite) continue;
            if (item.material.src != BlendFactor::One || item.material.dst != BlendFactor::Zero) continue;
            // Uploads the mesh if it is stale; the colour pass then finds the same version and
            // reuses it.
            GpuMesh* m = Geometry(item.geometry);
            if (!m) continue;
            shadow.Mat("uModel", item.model);
            glBindVertexArray(m->vao);
            glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

GlBackend::GlBackend() : s_(std::make_unique<State>()) {}

// The GL context must still be current, so the backend has to be destroyed before the window that
// owns the context.
GlBackend::~GlBackend() {
    if (!s_) return;
    for (auto& [key, m] : s_->meshes) s_->DestroyMesh(m);
    for (auto& [key, t] : s_->textures) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &s_->white);
    glDeleteTextures(1, &s_->shadowTex);
    glDeleteFramebuffers(1, &s_->shadowFbo);
    glDeleteVertexArrays(1, &s_->lineVao);
    glDeleteBuffers(1, &s_->lineVbo);
    glDeleteVertexArrays(1, &s_->quadVao);
    glDeleteBuffers(1, &s_->quadVbo);
    for (Program* p : {&s_->mesh, &s_->shadow, &s_->line, &s_->quad}) glDeleteProgram(p->id);
}

// Links the four shader pairs with the ES prelude whatever the platform, and throws the programs
// away. Returns the first error, or an empty string when all of them link.
std::string GlBackend::CheckEsSources() {
    std::string error;
    const char* pairs[][2] = {{GlShaders::kMeshVertex, GlShaders::kMeshFragment},
                              {GlShaders::kShadowVertex, GlShaders::kShadowFragment},
                              {GlShaders::kLineVertex, GlShaders::kLineFragment},
                              {GlShaders::kQuadVertex, GlShaders::kQuadFragment}};
    for (auto& pair : pairs) {
        GLuint p = Link(pair[0], pair[1], true, &error);
        if (!p) return error.empty() ? "link failed" : error;
        glDeleteProgram(p);
    }
    return {};
}

// Builds everything that does not depend on scene content. On any failure the local pointer
// destroys the half-built backend, which releases what was already created.
Result<std::unique_ptr<GlBackend>> GlBackend::Create() {
    std::unique_ptr<GlBackend> b(new GlBackend());
    State& s = *b->s_;
    std::string err;
    s.mesh.id = Link(GlShaders::kMeshVertex, GlShaders::kMeshFragment, kGlEs, &err);
    // Each link runs only if the one before succeeded, so a nonzero quad id proves that all four
    // did, and err holds the message of the one that failed.
    if (s.mesh.id) s.shadow.id = Link(GlShaders::kShadowVertex, GlShaders::kShadowFragment, kGlEs, &err);
    if (s.shadow.id) s.line.id = Link(GlShaders::kLineVertex, GlShaders::kLineFragment, kGlEs, &err);
    if (s.line.id) s.quad.id = Link(GlShaders::kQuadVertex, GlShaders::kQuadFragment, kGlEs, &err);
    if (!s.quad.id) return Fail("GL backend: " + err);

    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minification filter expects mipmaps. With only level 0 present the texture would
    // be incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &s.shadowTex);
    glBindTexture(GL_TEXTURE_2D, s.shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a comparison instead of the depth: it passes where the
    // reference depth is at most the stored one, meaning nothing nearer to the light covers the
    // point. Linear filtering can then blend neighbouring results and soften the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &s.shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowTex, 0);
    const GLenum none = GL_NONE; // glDrawBuffer is not in OpenGL ES
    // The framebuffer has depth only, so colour writing and reading are both turned off; desktop
    // GL can otherwise report it as incomplete.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        return Fail("GL backend: shadow map framebuffer incomplete");
    }

    glGenVertexArrays(1, &s.lineVao);
    glGenBuffers(1, &s.lineVbo);
    glBindVertexArray(s.lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.lineVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(0));
    // Colour uses slot 3, as it does for meshes; slots 1 and 2 stay disabled because a line vertex
    // has no normal or texture coordinates.
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, color)));

    glGenVertexArrays(1, &s.quadVao);
    glGenBuffers(1, &s.quadVbo);
    // The layout is tied to quadVbo here, so Draw2D only has to refill that buffer. Slot 1 is
    // unused, since 2D vertices have no normal.
    glBindVertexArray(s.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    // Unbinding keeps later buffer or attribute calls from altering the quad layout by accident.
    glBindVertexArray(0);
    return b;
}

int GlBackend::ShadowMapSize() const {
    return kShadowSize;
}

// Stores the size that Draw2D and ReadPixels use, so it must come first in a frame.
void GlBackend::BeginFrame(int width, int height) {
    s_->width = width;
    s_->height = height;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // The scissor and the write masks limit glClear, so they are reset first to make the clear
    // reach the whole target.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws one camera's view: shadow map, clear, items in list order, then lines. The list order is
// kept, so whoever fills it must place blended items after what should show through them.
void GlBackend::DrawView(const ViewDraw& draw) {
    State& s = *s_;
    const ViewState& v = draw.view;
    const Lighting& l = draw.lighting;
    // The map is skipped when it could have no effect; in that case uShadowOn is 0 for every item
    // below.
    bool shadows = l.hasLight && l.shadows && l.shadowStrength > 0;
    if (shadows) s.ShadowPass(draw);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(v.x, v.y, v.width, v.height);
    // glClear ignores the viewport. The scissor confines it to this view's rectangle, so a view
    // covering part of the screen leaves the others intact.
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.x, v.y, v.width, v.height);
    GLbitfield clear = 0;
    if (v.clearColor) {
        glClearColor(v.background.r, v.background.g, v.background.b, v.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (v.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    // Must precede the clear, because a disabled depth mask also blocks clearing depth.
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);

    // The view matrix is applied first, then the projection.
    const Mat4 viewProj = Multiply(v.projection, v.view);
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so a surface drawn again at exactly the same depth replaces the earlier
    // one or blends over it.
    glDepthFunc(GL_LEQUAL);
    // Scene meshes wind clockwise when seen from their front.
    glFrontFace(GL_CW);

    Program& p = s.mesh;
    glUseProgram(p.id);
    p.Mat("uViewProj", viewProj);
    p.Mat("uLightViewProj", l.lightViewProj);
    p.Vec3("uLightDir", l.direction[0], l.direction[1], l.direction[2]);
    float li = l.hasLight ? l.intensity : 0.0f;
    p.Vec3("uLightColor", l.color.r * li, l.color.g * li, l.color.b * li);
    p.Vec3("uAmbient", l.ambient.r, l.ambient.g, l.ambient.b);
    p.Float("uShadowStrength", l.shadowStrength);
    // The step of one shadow map texel in texture coordinates, for example 1/2048 on the desktop.
    p.Vec2("uShadowTexel", 1.0f / kShadowSize, 1.0f / kShadowSize);
    p.Int("uFogMode", static_cast<int>(l.fog));
    p.Vec3("uFogColor", l.fogColor.r, l.fogColor.g, l.fogColor.b);
    p.Vec3("uFogParams", l.fogStart, l.fogEnd, l.fogDensity);
    p.Vec3("uCameraPos", v.cameraPosition[0], v.cameraPosition[1], v.cameraPosition[2]);
    p.Int("uMainTex", 0);
    p.Int("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.shadowTex);
    // Back to unit 0 before the loop: Texture binds on the active unit and would otherwise
    // displace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);

    for (const DrawItem& item : draw.items) {
        if (item.shadowOnly) continue;
        GpuMesh* m = s.Geometry(item.geometry);
        if (!m) continue;
        const MaterialState& mat = item.material;
        // One and Zero mean that the source simply replaces the target, so blending can be off.
        // ShadowPass uses the same test to choose casters.
        bool opaque = mat.src == BlendFactor::One && mat.dst == BlendFactor::Zero;
        if (opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(GlFactor(mat.src), GlFactor(mat.dst));
        }
        // Set for each item, since the previous one may have left depth writing off.
        glDepthMask(mat.zWrite ? GL_TRUE : GL_FALSE);
        if (mat.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(mat.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        glUseProgram(p.id);
        p.Mat("uModel", item.model);
        p.Mat("uNormalMatrix", item.normalMatrix);
        p.Vec4("uColor", mat.color.r, mat.color.g, mat.color.b, mat.color.a);
        p.Vec4("uMainTexST", mat.mainTexST[0], mat.mainTexST[1], mat.mainTexST[2], mat.mainTexST[3]);
        p.Float("uAlphaCutoff", mat.alphaCutoff);
        // With no light in the scene the light colour is zero: lit materials show ambient only.
        p.Int("uLit", mat.lit ? 1 : 0);
        p.Int("uShadowOn", shadows && item.receiveShadows ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        // Texture may bind and upload while the argument is evaluated; the outer call then binds
        // the returned name, which also covers the white texel, as Texture returns that without
        // binding it.
        glBindTexture(GL_TEXTURE_2D, s.Texture(mat.mainTexture));
        glBindVertexArray(m->vao);
        glDrawElements(GL_TRIANGLES, m->indexCount, GL_UNSIGNED_INT, nullptr);
    }

    if (!draw.lines.empty()) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Lines are still depth tested, so scene surfaces hide them, but they write no depth and
        // do not hide what is drawn later.
        glDepthMask(GL_FALSE);
        glUseProgram(s.line.id);
        s.line.Mat("uViewProj", viewProj);
        glBindVertexArray(s.lineVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.lineVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(draw.lines.size() * sizeof(LineVertex)),
                     draw.lines.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(draw.lines.size()));
    }
    // Restores depth writing, which the last item or the lines may have turned off, and lifts the
    // scissor so that it does not clip later passes.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Draws the batches in order over the whole frame, without a depth test, so later ones cover
// earlier ones. Does nothing until BeginFrame has stored a positive size.
void GlBackend::Draw2D(const std::vector<Batch2D>& batches) {
    State& s = *s_;
    if (batches.empty() || s.width <= 0 || s.height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.width, s.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour uses ordinary alpha blending, but alpha accumulates as coverage: 0.5 drawn over an
    // opaque 1 stays 0.5 + 1 * 0.5 = 1, where the colour factors would lower it to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.quad.id);
    s.quad.Vec2("uScreen", static_cast<float>(s.width), static_cast<float>(s.height));
    s.quad.Int("uTexture", 0);
    glBindVertexArray(s.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
    for (const Batch2D& b : batches) {
        // The batcher passes its whole pool, including slots left empty this frame.
        if (b.vertices.empty()) continue;
        if (b.scissor) {
            glEnable(GL_SCISSOR_TEST);
            // Batches measure y from the top and GL from the bottom: at height 1280, a clip at y
            // 100 and 50 tall starts at 1280 - 150 = 1130.
            glScissor(b.sx, s.height - (b.sy + b.sh), b.sw, b.sh);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.Texture(b.texture));
        glBindVertexArray(s.quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex2D)),
                     b.vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.vertices.size()));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Leaves depth writing and testing on again, the opposite of what this pass needed.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Only pushes the queued commands to the driver; showing the picture is left to the window's
// buffer swap.
void GlBackend::EndFrame() {
    glFlush();
}

// Copies the back buffer as RGBA bytes, bottom row first. Call it before the buffers are swapped,
// as the back buffer's contents are undefined afterwards. Returns false if no frame size is set,
// leaving rgba untouched, or if GL reports an error.
bool GlBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    width = s_->width;
    height = s_->height;
    if (width <= 0 || height <= 0) return false;
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // Drops errors left by earlier calls, so that the check at the end concerns this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

// Frees the buffers of one mesh. An unknown key is ignored, which covers geometry that was never
// drawn; if the key is drawn again later, it is uploaded afresh.
void GlBackend::ReleaseGeometry(std::uint64_t key) {
    auto it = s_->meshes.find(key);
    if (it == s_->meshes.end()) return;
    s_->DestroyMesh(it->second);
    s_->meshes.erase(it);
}

void GlBackend::ReleaseTexture(std::uint64_t key) {
    auto it = s_->textures.find(key);
    if (it == s_->textures.end()) return;
    // The GL name must be deleted before the entry goes, because the entry is the only place that
    // holds it.
    glDeleteTextures(1, &it->second.id);
    s_->textures.erase(it);
}

} // namespace engine
