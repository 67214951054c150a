#pragma once

#include "engine/math/Vector4.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

// Sprites, textures and screenshots, and the editor conveniences that do nothing in the game.
namespace A {

inline void SetGameViewScale() {}
inline void SaveOpenScenes() {}
inline void PlayerSettingsChange() {}
// Assets are built in code here: there is nothing to load by editor path.
template <class T> std::shared_ptr<T> LoadAsset(const std::string&) {
    return nullptr;
}

// The engine's sprite border order (left, bottom, right, top).
constexpr engine::Vector4 SprBorder(float l, float r, float t, float b) {
    return {l, b, r, t};
}
// Rewrites the "spriteBorder" line of the import file at `path` (relative to the current folder).
void SetSprBorder(const std::string& path, const engine::Vector4& border);

// Saves the next drawn frame at the screen's resolution to path/name.png, creating the folder.
void Screenshot(const std::string& path, const std::string& name);

std::shared_ptr<engine::Texture> SprTex(const engine::Sprite& spr);
// A sprite over the whole texture, pivot in the centre.
std::shared_ptr<engine::Sprite> TexSpr(const std::shared_ptr<engine::Texture>& tex);

} // namespace A
