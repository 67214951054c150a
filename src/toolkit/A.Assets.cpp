/*
 * Short wrappers that each turn their arguments into one engine or IO request and keep no state of
 * their own. Border values and file paths go out as text, while a sprite and its texture are
 * reached from each other through shared pointers.
 */
#include "toolkit/A.Assets.h"

#include "engine/math/NumberText.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "toolkit/IO.h"

namespace A {

void SetSprBorder(const std::string& path, const engine::Vector4& border) {
    using engine::NumberText;
    // Components go out in stored order: SprBorder(1, 2, 3, 4) arrives as x 1, y 4, z 2, w 3.
    IO::SetMetaLine(path, "spriteBorder",
                    "spriteBorder: {x: " + NumberText::General(border.x) +
                        ", y: " + NumberText::General(border.y) + ", z: " + NumberText::General(border.z) +
                        ", w: " + NumberText::General(border.w) + "}");
}

void Screenshot(const std::string& path, const std::string& name) {
    // The folder comes first, because the requested file lies inside it.
    IO::CheckCrtDir(path);
    engine::Graphics::RequestScreenshot(path + "/" + name + ".png");
}

std::shared_ptr<engine::Texture> SprTex(const engine::Sprite& spr) {
    return spr.GetTexture();
}

std::shared_ptr<engine::Sprite> TexSpr(const std::shared_ptr<engine::Texture>& tex) {
    // A null texture gives a 0 by 0 rectangle instead of being dereferenced.
    const float w = tex ? static_cast<float>(tex->Width()) : 0.0f;
    const float h = tex ? static_cast<float>(tex->Height()) : 0.0f;
    return engine::Sprite::Create(tex, engine::Vector4(0, 0, w, h), engine::Vector2(0.5f, 0.5f));
}

} // namespace A
