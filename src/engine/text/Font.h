#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontAtlas;

// A TrueType font loaded into memory, with one glyph atlas per pixel size made on first use.
// Fonts are found by family name through fontconfig, so any installed font serves.
class Font {
public:
    // The family used when nobody asks for another: the environment setting FORGE_RUNNER_FONT
    // (any fontconfig pattern) when set, else "DejaVu Sans".
    static const std::string& DefaultFamily();
    // Overrides the default family (a setting); the next Default() call loads it.
    static void SetDefaultFamily(const std::string& family);

    // The default font, loaded once. Null when no font can be found at all.
    static std::shared_ptr<Font> Default();

    // The font file fontconfig picks for a pattern such as "DejaVu Sans" or "DejaVu Sans:bold";
    // empty when fontconfig knows no font.
    static std::string FindFile(const std::string& pattern);
    // How many times fontconfig was asked (FindFile) and font files were read (LoadFile): a
    // headless run should leave both at zero until something draws text.
    static int LookupCount() noexcept;
    static int FileLoadCount() noexcept;

    // Loads a font by fontconfig pattern or from a file path. Null (with a log line) on failure.
    static std::shared_ptr<Font> Load(const std::string& pattern);
    static std::shared_ptr<Font> LoadFile(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }

    // The atlas for a pixel size (the em height in pixels; clamped to 1..512).
    FontAtlas& Atlas(int pixelSize);

    // Access for FontAtlas: the stbtt_fontinfo behind this font.
    const void* Info() const { return info_.get(); }

private:
    Font() = default;

    std::string path_;
    std::vector<unsigned char> data_;
    std::shared_ptr<void> info_;
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

} // namespace engine
