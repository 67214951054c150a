#include "engine/render/Batcher2D.h"

#include "engine/render/RenderBackend.h"

namespace engine {

Batcher2D& Batcher2D::Screen() {
    static Batcher2D batcher;
    return batcher;
}

void Batcher2D::Begin() {
    for (std::size_t i = 0; i < count_; ++i) batches_[i].vertices.clear();
    count_ = 0;
    scissor_ = false;
}

void Batcher2D::SetScissor(int x, int y, int w, int h) {
    scissor_ = w >= 0;
    sx_ = x, sy_ = y, sw_ = w < 0 ? 0 : w, sh_ = h < 0 ? 0 : h;
}

Batch2D& Batcher2D::Current(const TextureView& texture) {
    if (count_ > 0) {
        Batch2D& last = batches_[count_ - 1];
        bool sameClip = last.scissor == scissor_ &&
                        (!scissor_ || (last.sx == sx_ && last.sy == sy_ && last.sw == sw_ && last.sh == sh_));
        if (last.texture.key == texture.key && last.texture.version == texture.version && sameClip)
            return last;
    }
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch2D& b = batches_[count_++];
    b.texture = texture;
    b.scissor = scissor_;
    b.sx = sx_, b.sy = sy_, b.sw = sw_, b.sh = sh_;
    return b;
}

void Batcher2D::AddQuad(const TextureView& texture, const float (&xy)[8], const float (&uv)[8],
                        const Rgba& color) {
    auto& v = Current(texture).vertices;
    auto put = [&](int i) {
        v.push_back(Vertex2D{xy[2 * i], xy[2 * i + 1], uv[2 * i], uv[2 * i + 1], color});
    };
    put(0), put(1), put(2);
    put(0), put(2), put(3);
}

void Batcher2D::AddRect(const TextureView& texture, float x, float y, float w, float h, float u0, float v0,
                        float u1, float v1, const Rgba& color) {
    const float xy[8] = {x, y, x + w, y, x + w, y + h, x, y + h};
    const float uv[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
    AddQuad(texture, xy, uv, color);
}

std::size_t Batcher2D::VertexCount() const noexcept {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count_; ++i) n += batches_[i].vertices.size();
    return n;
}

void Batcher2D::Draw(RenderBackend& backend) const {
    if (count_ > 0) backend.Draw2D(batches_);
}

} // namespace engine
