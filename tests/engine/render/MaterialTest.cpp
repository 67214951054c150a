/*
 * Checks materials, the renderers that hold them, and textures, on the CPU side without drawing.
 * Materials keep named properties, and State turns these into the values a renderer reads, so the
 * tests set one side and look at the other. Renderers share a material until GetMaterial gives
 * them an instance of their own. Textures are checked for pixel access, versioning, size checks
 * and a PNG round trip, in RGBA and in alpha-only form. The PNG tests write under FR_BINARY_DIR.
 */
#include "support/EngineFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::BlendFactor;
using engine::BlendMode;
using engine::Color;
using engine::Vector2;

TEST(Material, PropertiesAndMainTextureNames) {
    auto m = engine::Material::Create("Standard");
    EXPECT_EQ(m->GetColor(), Color(1, 1, 1, 1));
    m->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(m->GetColor("_Color"), Color(1, 0, 0, 1));
    // A property that was not set is reported as missing until the first write creates it.
    EXPECT_FALSE(m->HasProperty("_Glossiness"));
    m->SetFloat("_Glossiness", 0.25f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);

    // The main-texture accessors and the "_MainTex" property are two ways to the same value, so
    // each pair is written through one and read through the other.
    m->SetTextureOffset("_MainTex", Vector2(0.5f, -1));
    EXPECT_EQ(m->MainTextureOffset(), Vector2(0.5f, -1));
    m->SetMainTextureScale(Vector2(2, 3));
    EXPECT_EQ(m->GetTextureScale("_MainTex"), Vector2(2, 3));
    auto tex = engine::Texture::Create(2, 2);
    m->SetMainTexture(tex);
    EXPECT_EQ(m->GetTexture("_MainTex"), tex);
    engine::MaterialState s = m->State();
    EXPECT_EQ(s.mainTexture.key, tex->Id());
    // Scale comes first, then offset: (2, 3) and (0.5, -1) pack into {2, 3, 0.5, -1}.
    EXPECT_EQ(s.mainTexST, (std::array<float, 4>{2, 3, 0.5f, -1}));
    EXPECT_TRUE(s.lit);
    EXPECT_FALSE(engine::Material::Create("Unlit/Color")->State().lit);
}

TEST(Material, BlendModesSetTheNamedPropertiesTheRendererReads) {
    struct Case {
        BlendMode mode;
        int src, dst, zWrite, queue;
        const char* keyword;
    };
    const Case cases[] = {
        {BlendMode::Opaque, 1, 0, 1, 2000, nullptr},
        {BlendMode::Cutout, 1, 0, 1, 2450, "_ALPHATEST_ON"},
        {BlendMode::Fade, 5, 10, 0, 3000, "_ALPHABLEND_ON"},
        {BlendMode::Transparent, 1, 10, 0, 3000, "_ALPHAPREMULTIPLY_ON"},
    };
    auto m = engine::Material::Create("Standard");
    // One material goes through all the modes in turn, so each switch must also undo the last one:
    // going from Cutout to Fade has to turn "_ALPHATEST_ON" off again.
    for (const Case& c : cases) {
        m->SetBlendMode(c.mode);
        EXPECT_EQ(m->GetInt("_SrcBlend"), c.src);
        EXPECT_EQ(m->GetInt("_DstBlend"), c.dst);
        EXPECT_EQ(m->GetInt("_ZWrite"), c.zWrite);
        EXPECT_EQ(m->RenderQueue(), c.queue);
        // Opaque has a null keyword; the test for null comes first so that no std::string is built
        // from it, and all three keywords are then expected to be off.
        for (const char* k : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"})
            EXPECT_EQ(m->IsKeywordEnabled(k), c.keyword && std::string(c.keyword) == k) << k;
        EXPECT_EQ(m->GetBlendMode(), c.mode);
        engine::MaterialState s = m->State();
        EXPECT_EQ(static_cast<int>(s.src), c.src);
        EXPECT_EQ(static_cast<int>(s.dst), c.dst);
        EXPECT_EQ(s.zWrite, c.zWrite == 1);
        // A negative cutoff means no alpha test, so it is zero or more for Cutout alone.
        EXPECT_EQ(s.alphaCutoff >= 0, c.mode == BlendMode::Cutout);
    }
    // Writing the properties by hand has the same effect.
    auto byHand = engine::Material::Create("Standard");
    byHand->SetInt("_SrcBlend", 5);
    byHand->SetInt("_DstBlend", 10);
    byHand->SetRenderQueue(3000);
    EXPECT_EQ(byHand->State().src, BlendFactor::SrcAlpha);
    EXPECT_EQ(byHand->State().dst, BlendFactor::OneMinusSrcAlpha);
    // The mode is worked out from the properties, with no keyword set here. Source factor 5 is
    // what separates Fade from Transparent, which has 1 with the same destination factor and
    // queue.
    EXPECT_EQ(byHand->GetBlendMode(), BlendMode::Fade);
}

class RendererMaterials : public support::EngineFixture {};

TEST_F(RendererMaterials, OwnInstanceIsMadeOnceAndLeavesTheSharedOneAlone) {
    auto shared = engine::Material::Create("Standard");
    shared->SetName("Floor");
    auto* a = engine::SceneObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::SceneObject::Create("B")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // Asking for the material is what makes the copy, and the copy then replaces the shared one in
    // this renderer. Code that only wants to read should use SharedMaterial, or it splits the
    // renderer off from later changes to the shared material.
    auto own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Floor (Instance)");
    EXPECT_EQ(a->GetMaterial(), own); // kept from then on
    own->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(shared->GetColor(), Color(1, 1, 1, 1));
    EXPECT_EQ(b->SharedMaterial(), shared);
    EXPECT_EQ(a->SharedMaterial(), own);

    // A renderer without any material gets a fresh "Standard" instance.
    auto* c = engine::SceneObject::Create("C")->AddComponent<engine::MeshRenderer>();
    // Must be checked before GetMaterial, which fills the empty slot.
    EXPECT_EQ(c->SharedMaterial(), nullptr);
    EXPECT_EQ(c->GetMaterial()->Shader(), "Standard");

    // A copied renderer shares what it was copied from until it asks for its own instance.
    engine::MeshRenderer copy(*a);
    EXPECT_EQ(copy.SharedMaterial(), own);
    // The copy does not inherit the right to treat the material as its own: its first GetMaterial
    // makes another instance, so changing the copy leaves the source renderer alone.
    EXPECT_NE(copy.GetMaterial(), own);
}

TEST(Texture, PixelsApplyAndBilinear) {
    auto t = engine::Texture::Create(2, 2);
    auto v = t->Version();
    t->SetPixel(0, 0, Color(1, 0, 0, 1));
    t->SetPixel(1, 0, Color(0, 0, 1, 1));
    t->SetPixel(5, 5, Color(1, 1, 1, 1)); // ignored
    EXPECT_EQ(t->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(t->GetPixel(-3, 0), Color(1, 0, 0, 1)); // clamped read
    // Writes show up in GetPixel at once, but the version moves on with Apply, so a reader that
    // compares versions sees a batch of edits as one change.
    EXPECT_EQ(t->Version(), v);                       // not applied yet
    t->Apply();
    EXPECT_GT(t->Version(), v);
    t->SetWrap(engine::WrapMode::Clamp);
    // Pixel centres lie at u = 0.25 and 0.75, so u = 0.5 mixes red and blue equally. v = 0.25 is
    // the centre of the bottom row, so the top row adds nothing.
    Color mid = t->GetPixelBilinear(0.5f, 0.25f); // between the two bottom pixels
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);
    EXPECT_NEAR(mid.b, 0.5f, 0.01f);
    // A 2 x 2 texture takes exactly four colours; three are refused.
    EXPECT_FALSE(t->SetPixels(std::vector<Color>(3)));
    EXPECT_TRUE(t->SetPixels(std::vector<Color>(4, Color(0, 1, 0, 1))));
    EXPECT_EQ(t->GetPixels()[3], Color(0, 1, 0, 1));
    EXPECT_EQ(t->View().pixels[1], 255);

    // PNG round trip keeps the bottom-up rows.
    t->SetPixel(0, 1, Color(1, 1, 0, 0.5f));
    std::string path = std::string(FR_BINARY_DIR) + "/test-output/texture.png";
    ASSERT_TRUE(t->SavePng(path));
    auto back = engine::Texture::Load(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "texture");
    EXPECT_EQ(back->Width(), 2);
    // The two rows differ since the last SetPixel, so an image loaded upside down would not match.
    // The half alpha has to survive as well.
    EXPECT_EQ(back->Data(), t->Data());
    EXPECT_EQ(engine::Texture::Load(path + ".missing"), nullptr);
}

// Alpha-only textures (glyph atlases) keep one byte a pixel and read as white with that alpha.
TEST(Texture, AlphaOnlyKeepsOneBytePerPixel) {
    auto t = engine::Texture::Create(3, 2, "Coverage", engine::TextureFormat::Alpha8);
    EXPECT_EQ(t->BytesPerPixel(), 1);
    EXPECT_EQ(t->Data().size(), 6u);
    t->SetPixel(1, 1, Color(0, 0, 0, 0.5f)); // only the alpha is kept
    // Pixel (1, 1) is at 1 * 3 + 1 = 4 in rows of three, and 0.5 * 255 = 127.5 is rounded up to
    // 128.
    EXPECT_EQ(t->Data()[4], 128);
    EXPECT_EQ(t->GetPixel(1, 1), Color(1, 1, 1, 128 / 255.0f));
    EXPECT_EQ(t->GetPixel(0, 0), Color(1, 1, 1, 0));
    // Six pixels at four bytes would be 24, but this format needs exactly 6.
    EXPECT_FALSE(t->SetData(std::vector<std::uint8_t>(24))); // RGBA-sized data is refused
    EXPECT_TRUE(t->SetData({0, 10, 20, 30, 40, 50}));
    engine::TextureView v = t->View();
    EXPECT_EQ(v.format, engine::TextureFormat::Alpha8);
    EXPECT_EQ(v.pixels[5], 50);
    // Saved as white RGBA with the alpha.
    std::string path = std::string(FR_BINARY_DIR) + "/test-output/alpha-texture.png";
    ASSERT_TRUE(t->SavePng(path));
    auto back = engine::Texture::Load(path);
    ASSERT_NE(back, nullptr);
    // Pixel (2, 1) was byte 5 of the data, 50; the loaded file gives it back as alpha with white
    // colour.
    EXPECT_EQ(back->GetPixel(2, 1), Color(1, 1, 1, 50 / 255.0f));
    EXPECT_EQ(engine::Texture(*t).Data(), t->Data());
}

} // namespace
