#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/text/BundledFont.h"
#include "engine/text/FontAtlas.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace {

// The setting FORGE_RUNNER_FONT (a fontconfig pattern) overrides the default family.
std::string& DefaultFamilyStore() {
    // The environment is read once, on first use; a variable that is set but empty counts as
    // unset.
    static std::string family = [] {
        const char* env = std::getenv("FORGE_RUNNER_FONT");
        return std::string(env && *env ? env : "DejaVu Sans");
    }();
    return family;
}

// The process's, not an engine's: the system's font is found and loaded once, and its glyph
// atlases serve every engine after the first.
std::shared_ptr<Font>& DefaultFontStore() {
    static std::shared_ptr<Font> font;
    return font;
}

} // namespace

const std::string& Font::DefaultFamily() {
    return DefaultFamilyStore();
}

void Font::SetDefaultFamily(const std::string& family) {
    // Setting the same family again keeps the loaded font and its atlases.
    if (family == DefaultFamilyStore()) return;
    DefaultFamilyStore() = family;
    // Only the cache lets go here: whoever still holds the old shared_ptr keeps using that font.
    DefaultFontStore().reset();
}

std::shared_ptr<Font> Font::Default() {
    auto& font = DefaultFontStore();
    // A failed load leaves the store null, so the next call searches again.
    if (!font) font = Load(DefaultFamily());
    if (!font && DefaultFamily() != "DejaVu Sans") font = Load("DejaVu Sans");
    return font;
}

// fontconfig keeps its configuration until the process exits; the leak checker of sanitizer
// builds is told so (the function has no effect in other builds).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {
int g_lookups = 0;
int g_fileLoads = 0;
} // namespace

int Font::LookupCount() noexcept {
    return g_lookups;
}
int Font::FileLoadCount() noexcept {
    return g_fileLoads;
}

std::string Font::FindFile(const std::string& pattern) {
    ++g_lookups;
#ifdef __EMSCRIPTEN__
    (void)pattern;
    return BundledFont::kPath;
#else
    if (!FcInit()) return {};
    std::string result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    // Both substitutions have to run before FcFontMatch, which expects a pattern completed with
    // the configured aliases and defaults.
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to `match`, so it is copied into `result` before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return result;
#endif
}

std::shared_ptr<Font> Font::Load(const std::string& pattern) {
    std::string file = FindFile(pattern);
    if (file.empty()) {
        Log::Error("font: no font found for \"" + pattern + "\"");
        return nullptr;
    }
    return LoadFile(file);
}

std::shared_ptr<Font> Font::LoadFile(const std::string& path) {
    ++g_fileLoads;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        Log::Error("font: cannot read " + path);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    // Read at its size: grown byte by byte the buffer ended a third larger than the file.
    font->data_.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(font->data_.data()), size)) {
        Log::Error("font: cannot read " + path);
        return nullptr;
    }
    auto info = std::make_shared<stbtt_fontinfo>();
    const unsigned char* data = font->data_.data();
    int offset = font->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(info.get(), data, offset)) {
        Log::Error("font: " + path + " is not a TrueType font");
        return nullptr;
    }
    font->info_ = info;
    return font;
}

Font::~Font() = default;

FontAtlas& Font::Atlas(int pixelSize) {
    // Out-of-range sizes share the atlas at the limit: 0 gives the atlas for 1, 600 the one for
    // 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& slot = atlases_[pixelSize];
    if (!slot) slot = std::make_unique<FontAtlas>(*this, pixelSize);
    return *slot;
}

} // namespace engine
