/*
 * Gathers quads into batches of triangles that share one texture and one clip rectangle, then
 * hands them to a backend. Begin empties the slots the last frame used, SetScissor sets the clip
 * for later quads, and the Add calls fill whichever batch Current picks. Textures are read only in
 * Draw.
 */
#include "engine/render/Batcher2D.h"
#include "engine/core/EngineState.h"

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

Batcher2D& Batcher2D::Screen() {
    return EngineState::Get<Batcher2D>();
}

void Batcher2D::Begin() {
    for (std::size_t i = 0; i < count_; ++i) {
        // Clearing keeps the vertex capacity, while dropping the view and the shared pointer
        // leaves nothing of the previous frame's textures referenced.
        batches_[i].vertices.clear();
        batches_[i].texture = TextureView{};
        textures_[i] = nullptr;
    }
    count_ = 0;
    scissor_ = false;
}

void Batcher2D::SetScissor(int x, int y, int w, int h) {
    scissor_ = w >= 0;
    sx_ = x, sy_ = y, sw_ = w < 0 ? 0 : w, sh_ = h < 0 ? 0 : h;
}

Batch2D& Batcher2D::Current(const std::shared_ptr<Texture>& texture) {
    if (count_ > 0) {
        Batch2D& last = batches_[count_ - 1];
        bool sameClip = last.scissor == scissor_ &&
                        (!scissor_ || (last.sx == sx_ && last.sy == sy_ && last.sw == sw_ && last.sh == sh_));
        // Only the newest batch may grow: textures A, B, A give three batches, since joining the
        // third quad to the first would draw it beneath B.
        if (textures_[count_ - 1] == texture && sameClip) return last;
    }
    if (count_ == batches_.size()) {
        batches_.emplace_back();
        textures_.emplace_back();
    }
    textures_[count_] = texture;
    Batch2D& b = batches_[count_++];
    b.scissor = scissor_;
    b.sx = sx_, b.sy = sy_, b.sw = sw_, b.sh = sh_;
    return b;
}

void Batcher2D::AddQuad(const std::shared_ptr<Texture>& texture, const float (&xy)[8], const float (&uv)[8],
                        const Rgba& color) {
    auto& v = Current(texture).vertices;
    auto put = [&](int i) {
        v.push_back(Vertex2D{xy[2 * i], xy[2 * i + 1], uv[2 * i], uv[2 * i + 1], color});
    };
    // Corners 0-1-2 and 0-2-3 share a diagonal, so each quad costs six vertices.
    put(0), put(1), put(2);
    put(0), put(2), put(3);
}

void Batcher2D::AddRect(const std::shared_ptr<Texture>& texture, float x, float y, float w, float h, float u0,
                        float v0, float u1, float v1, const Rgba& color) {
    const float xy[8] = {x, y, x + w, y, x + w, y + h, x, y + h};
    // Pixel y grows downward, so the top corners take v1 and the bottom ones v0.
    const float uv[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
    AddQuad(texture, xy, uv, color);
}

std::size_t Batcher2D::VertexCount() const noexcept {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count_; ++i) n += batches_[i].vertices.size();
    return n;
}

void Batcher2D::Draw(RenderBackend& backend) {
    if (count_ == 0) return;
    for (std::size_t i = 0; i < count_; ++i)
        batches_[i].texture = textures_[i] ? textures_[i]->View() : TextureView{};
    backend.Draw2D(batches_);
}

} // namespace engine
