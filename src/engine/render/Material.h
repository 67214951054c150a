#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderFrame.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Texture;

// How a material mixes with what is behind it. Setting a mode writes the same properties a
// script could write by hand ("_SrcBlend", "_DstBlend", "_ZWrite", the alpha keywords and the
// render queue); the renderer reads only those properties, so both ways agree.
enum class BlendMode { Opaque, Cutout, Fade, Transparent, Additive };

// Shader name, main colour and named properties, free of GL. Shaders are chosen by name: names
// containing "Unlit", "Particles", "Sprites", "Text" or "UI" draw without lighting; anything
// else ("Standard", "Diffuse"...) is lit.
//
// Materials are shared assets (std::shared_ptr). A renderer's own instance is a copy made by
// Renderer::GetMaterial(); changing it leaves every other user of the shared material alone.
class Material : public Object {
public:
    static std::shared_ptr<Material> Create(std::string shader = "Standard");
    // A copy named "<name> (Instance)".
    static std::shared_ptr<Material> Instance(const Material& original);

    explicit Material(std::string shader = "Standard");
    Material(const Material& other);
    ~Material() override;

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    bool IsLit() const;

    // The main colour is the property "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    // A property never set reads white (colours), 0 (numbers) or null (textures).
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
    bool HasProperty(const std::string& name) const;

    // The main texture is the texture property "_MainTex"; its offset and scale are reachable
    // both ways (MainTextureOffset() == GetTextureOffset("_MainTex")).
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t);
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& v) { SetTextureOffset("_MainTex", v); }
    Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& v) { SetTextureScale("_MainTex", v); }
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& v);
    Vector2 GetTextureScale(const std::string& name) const; // (1, 1) when never set
    void SetTextureScale(const std::string& name, const Vector2& v);

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    const std::set<std::string>& Keywords() const { return keywords_; }

    // -1 means "the shader's own": 2000 for opaque shaders, 3000 for "Transparent" ones.
    int RenderQueue() const;
    int RawRenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int q) { renderQueue_ = q; }

    void SetBlendMode(BlendMode mode);
    BlendMode GetBlendMode() const;

    // What the backend draws with.
    MaterialState State() const;

private:
    struct TexSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };

    std::string shader_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, TexSlot> textures_;
    std::set<std::string> keywords_;
    int renderQueue_ = -1;
};

} // namespace engine
