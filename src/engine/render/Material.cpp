/*
 * Stores a material as a shader name plus maps of named colours, floats and textures and a set of
 * keywords, and turns them into the MaterialState used for drawing. State() does that translation:
 * explicit properties win, and defaults come from words found in the shader name. SetBlendMode
 * writes the properties and keywords that State() later reads, and GetBlendMode works back from
 * State(), so the three must change together.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Case-sensitive match anywhere in the name.
bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Shaders drawn without lighting and, by default, blended.
bool IsUnlitName(const std::string& s) {
    return Contains(s, "Unlit") || Contains(s, "Particles") || Contains(s, "Sprites") ||
           Contains(s, "Text") || Contains(s, "UI") || Contains(s, "GUI");
}

// Differs from the unlit test: "Transparent/Diffuse" is blended yet lit, "Unlit/Color" is unlit
// yet not blended.
bool IsBlendedName(const std::string& s) {
    return Contains(s, "Transparent") || Contains(s, "Particles") || Contains(s, "Sprites") ||
           Contains(s, "Text") || Contains(s, "UI") || Contains(s, "GUI");
}

} // namespace

std::shared_ptr<Material> Material::Create(std::string shader) {
    return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Instance(const Material& original) {
    auto m = std::make_shared<Material>(original);
    m->SetName(original.Name() + " (Instance)");
    return m;
}

Material::Material(std::string shader) : Object("Material"), shader_(std::move(shader)) {
    // Present from the start, so HasProperty("_Color") holds for a new material.
    colors_["_Color"] = Color(1, 1, 1, 1);
}

// Members are listed by hand, so a new one must be added here or Instance() will lose it. Textures
// are shared with the original, not duplicated.
Material::Material(const Material& other)
    : Object(other), shader_(other.shader_), colors_(other.colors_), floats_(other.floats_),
      textures_(other.textures_), keywords_(other.keywords_), renderQueue_(other.renderQueue_) {}

Material::~Material() = default;

bool Material::IsLit() const {
    return !IsUnlitName(shader_);
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color(1, 1, 1, 1) : it->second;
}

void Material::SetColor(const std::string& name, const Color& c) {
    colors_[name] = c;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& name, float v) {
    floats_[name] = v;
}

bool Material::HasProperty(const std::string& name) const {
    return colors_.count(name) || floats_.count(name) || textures_.count(name);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
    // Touches only the texture, so an offset or scale set earlier survives. Setting null keeps the
    // entry, and HasProperty still reports it.
    textures_[name].texture = std::move(t);
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2(0, 0) : it->second.offset;
}

void Material::SetTextureOffset(const std::string& name, const Vector2& v) {
    textures_[name].offset = v;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2(1, 1) : it->second.scale;
}

void Material::SetTextureScale(const std::string& name, const Vector2& v) {
    textures_[name].scale = v;
}

int Material::RenderQueue() const {
    // A negative value means no explicit queue, so the shader name decides.
    if (renderQueue_ >= 0) return renderQueue_;
    return IsBlendedName(shader_) ? RenderQueue::kTransparent : RenderQueue::kGeometry;
}

void Material::SetBlendMode(BlendMode mode) {
    // Sets or clears all three keywords on each call, so none is left over from the previous mode.
    auto keywords = [&](bool test, bool blend, bool premultiply) {
        test ? EnableKeyword("_ALPHATEST_ON") : DisableKeyword("_ALPHATEST_ON");
        blend ? EnableKeyword("_ALPHABLEND_ON") : DisableKeyword("_ALPHABLEND_ON");
        premultiply ? EnableKeyword("_ALPHAPREMULTIPLY_ON") : DisableKeyword("_ALPHAPREMULTIPLY_ON");
    };
    switch (mode) {
    case BlendMode::Opaque:
        SetInt("_SrcBlend", 1), SetInt("_DstBlend", 0), SetInt("_ZWrite", 1);
        keywords(false, false, false);
        // Hands the choice of queue back to the shader name.
        renderQueue_ = -1;
        break;
    case BlendMode::Cutout:
        SetInt("_SrcBlend", 1), SetInt("_DstBlend", 0), SetInt("_ZWrite", 1);
        keywords(true, false, false);
        renderQueue_ = RenderQueue::kAlphaTest;
        break;
    case BlendMode::Fade:
        SetInt("_SrcBlend", 5), SetInt("_DstBlend", 10), SetInt("_ZWrite", 0);
        keywords(false, true, false);
        renderQueue_ = RenderQueue::kTransparent;
        break;
    case BlendMode::Transparent:
        // The colour is premultiplied by alpha in State(), through the keyword below, so the
        // source factor differs from Fade's.
        SetInt("_SrcBlend", 1), SetInt("_DstBlend", 10), SetInt("_ZWrite", 0);
        keywords(false, false, true);
        renderQueue_ = RenderQueue::kTransparent;
        break;
    case BlendMode::Additive:
        SetInt("_SrcBlend", 5), SetInt("_DstBlend", 1), SetInt("_ZWrite", 0);
        keywords(false, false, false);
        renderQueue_ = RenderQueue::kTransparent;
        break;
    }
}

// Reads the resolved state, so it also works on materials that never went through SetBlendMode:
// "Particles/Additive" without explicit factors resolves to Additive.
BlendMode Material::GetBlendMode() const {
    MaterialState s = State();
    if (s.src == BlendFactor::One && s.dst == BlendFactor::Zero)
        return s.alphaCutoff >= 0 ? BlendMode::Cutout : BlendMode::Opaque;
    // Tested before the source factor, which therefore plays no part in recognising Additive.
    if (s.dst == BlendFactor::One) return BlendMode::Additive;
    return s.src == BlendFactor::One ? BlendMode::Transparent : BlendMode::Fade;
}

MaterialState Material::State() const {
    MaterialState s;
    s.lit = IsLit();
    s.color = {GetColor().r, GetColor().g, GetColor().b, GetColor().a};
    auto tex = textures_.find("_MainTex");
    if (tex != textures_.end()) {
        if (tex->second.texture) s.mainTexture = tex->second.texture->View();
        // Packed as scale in the first two components and offset in the last two. It is filled
        // even when the slot holds no texture.
        s.mainTexST = {tex->second.scale.x, tex->second.scale.y, tex->second.offset.x, tex->second.offset.y};
    }
    bool blended = IsBlendedName(shader_);
    auto factor = [&](const char* name, BlendFactor fallback) {
        auto it = floats_.find(name);
        if (it == floats_.end()) return fallback;
        int v = static_cast<int>(it->second);
        // Fractions are cut off, and values outside 0 to 10 fall back, so -1 or 11 never becomes
        // an invalid enum value.
        return v >= 0 && v <= 10 ? static_cast<BlendFactor>(v) : fallback;
    };
    s.src = factor("_SrcBlend", blended ? BlendFactor::SrcAlpha : BlendFactor::One);
    s.dst = factor("_DstBlend", blended ? BlendFactor::OneMinusSrcAlpha : BlendFactor::Zero);
    // Only a default: an explicit _DstBlend wins over the name.
    if (Contains(shader_, "Additive") && !floats_.count("_DstBlend")) s.dst = BlendFactor::One;
    auto zw = floats_.find("_ZWrite");
    // Unless told otherwise, blended materials leave depth unwritten, so they do not hide what is
    // drawn behind them later.
    s.zWrite = zw != floats_.end() ? zw->second != 0 : !blended;
    auto cull = floats_.find("_Cull");
    if (cull != floats_.end()) {
        int c = static_cast<int>(cull->second);
        // Values other than 0 and 1 all mean Back.
        s.cull = c == 0 ? CullMode::Off : c == 1 ? CullMode::Front : CullMode::Back;
    } else {
        // By default "Sprites/Default" shows both sides, while the lit "Transparent/Diffuse" still
        // culls back faces.
        s.cull = IsUnlitName(shader_) && blended ? CullMode::Off : CullMode::Back;
    }
    // GetFloat would return 0 for a missing _Cutoff, hence the explicit 0.5.
    if (IsKeywordEnabled("_ALPHATEST_ON"))
        s.alphaCutoff = HasProperty("_Cutoff") ? GetFloat("_Cutoff") : 0.5f;
    if (IsKeywordEnabled("_ALPHAPREMULTIPLY_ON")) {
        // Alpha itself stays: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5). Only the returned copy
        // changes, so repeated calls do not darken the stored colour.
        s.color.r *= s.color.a;
        s.color.g *= s.color.a;
        s.color.b *= s.color.a;
    }
    s.queue = RenderQueue();
    return s;
}

} // namespace engine
