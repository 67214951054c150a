/*
 * Locates the project folders and lists, creates, reads and rewrites files for the tools. Folder
 * paths are built from the current directory at each call, so changing that directory moves them
 * all. Listings are sorted because directory iteration has no specified order. Setting edits run
 * from SetMetaLine through FileReplaceStrings, which reads the whole text, replaces in memory and
 * writes it back.
 */
#include "toolkit/IO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace IO {

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::string Quote(const std::string& path) {
    return "'" + path + "'";
}

} // namespace

std::string GetCurPath() {
    return fs::current_path().generic_string() + "/";
}
std::string GetAssPath() {
    return GetCurPath() + "Assets/";
}
std::string GetMainPath() {
    // Without the Assets folder this is empty, so GetExtPath and GetDataPath turn into relative
    // paths that start at "Scripts/".
    return IsDirExists(GetAssPath()) ? GetAssPath() : std::string();
}
std::string GetPsPath() {
    return GetCurPath() + "ProjectSettings/";
}
std::string GetExtPath() {
    return GetMainPath() + "Scripts/Other/Extentions/";
}
std::string GetDataPath() {
    return GetMainPath() + "Scripts/Other/Data/";
}

bool IsDirExists(const std::string& path) {
    // The error_code form makes a path that cannot be examined count as absent instead of
    // throwing.
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

std::vector<std::string> GetDirs(const std::string& path) {
    std::vector<std::string> out;
    for (const fs::directory_entry& e : fs::directory_iterator(path))
        if (e.is_directory()) out.push_back(e.path().generic_string());
    return Sorted(std::move(out));
}

void CrtDir(const std::string& path) {
    fs::create_directories(path);
}

void CheckCrtDir(const std::string& path) {
    if (!IsDirExists(path)) CrtDir(path);
}

bool IsFileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::vector<std::string> GetFiles(const std::string& path) {
    std::vector<std::string> out;
    for (const fs::directory_entry& e : fs::directory_iterator(path))
        if (e.is_regular_file()) out.push_back(e.path().generic_string());
    return Sorted(std::move(out));
}

std::vector<std::string> GetFiles(const std::string& path, const std::vector<std::string>& exts) {
    std::vector<std::string> out;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(path)) {
        if (!e.is_regular_file()) continue;
        // Only the last extension counts and case matters: "a.tar.gz" gives ".gz", and ".PNG" does
        // not match ".png".
        const std::string ext = e.path().extension().string();
        if (std::find(exts.begin(), exts.end(), ext) != exts.end()) out.push_back(e.path().generic_string());
    }
    return Sorted(std::move(out));
}

void CrtFile(const std::string& path, const std::string& data) {
    // Binary mode keeps line endings exactly as they are in data, so a read followed by a write
    // does not alter them.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + Quote(path));
    out << data;
    // Buffered data may reach the disk only on close, so a failed write can show up as late as the
    // test after it.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + Quote(path));
}

std::string ReadFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return {};
    // Folders are refused by name because some platforms let a stream open one and fail only on
    // reading.
    if (status.type() == fs::file_type::directory)
        throw std::runtime_error("cannot read " + Quote(path) + ": a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + Quote(path));
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so testing in.bad() lets it read as "".
    if (in.bad()) throw std::runtime_error("cannot read " + Quote(path));
    return text.str();
}

void FileReplaceStrings(const std::string& path, const std::string& regex, const std::string& replace) {
    // ReadFile has closed its stream by the time it returns, so CrtFile can truncate the same
    // path.
    const std::string text = ReadFile(path);
    CrtFile(path, std::regex_replace(text, std::regex(regex), replace));
}

void SetMetaLine(const std::string& path, const std::string& name, const std::string& line) {
    // The name is plain text, not a pattern.
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    // "$&" stands for the matched character, so each special one gets a backslash: "a.b" becomes
    // "a\.b".
    const std::string escaped = std::regex_replace(name, special, R"(\$&)");
    // "$" in the new line stays literal.
    const std::string literal = std::regex_replace(line, std::regex(R"(\$)"), "$$$$");
    // The dot stops at the line end, and text before the name, such as indentation, stays. A name
    // with nothing after its colon does not match and is left as it is.
    FileReplaceStrings(GetCurPath() + path, escaped + ":.+", literal);
}

} // namespace IO
