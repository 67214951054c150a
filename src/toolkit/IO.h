#pragma once

#include <array>
#include <string>
#include <vector>

// Files and folders for the developer tools. Failures other than a missing file on ReadFile are
// thrown (std::filesystem::filesystem_error or std::runtime_error naming the path), so a tool
// stops with one clear line instead of writing half its output.
namespace IO {

// The project folders, each ending in "/", relative to the current directory.
std::string GetCurPath();
std::string GetAssPath();
std::string GetMainPath(); // GetAssPath(), or empty when that folder is missing
std::string GetPsPath();
std::string GetExtPath();
std::string GetDataPath();

bool IsDirExists(const std::string& path);
std::vector<std::string> GetDirs(const std::string& path); // immediate sub-folders, sorted
void CrtDir(const std::string& path);
void CheckCrtDir(const std::string& path); // creates it when missing
bool IsFileExists(const std::string& path);
std::vector<std::string> GetFiles(const std::string& path); // files directly in the folder, sorted
// Files in the folder and all its sub-folders whose extension (dot included) is one of exts.
std::vector<std::string> GetFiles(const std::string& path, const std::vector<std::string>& exts);

void CrtFile(const std::string& path, const std::string& data); // replaces the whole file
std::string ReadFile(const std::string& path);                  // a missing file reads as ""
// Replaces every match of the regular expression in the file ("$1" names a group).
void FileReplaceStrings(const std::string& path, const std::string& regex, const std::string& replace);
// In the file GetCurPath() + path, every `name` followed by ":" and the rest of its line becomes
// `line`: rewrites one setting line of a settings or import file.
void SetMetaLine(const std::string& path, const std::string& name, const std::string& line);

// --- source generators ---------------------------------------------------------------------
// Developer tools that write parts of the toolkit's own source, run from the repository root
// (scripts/generate.sh). Generated files are checked in and must not be edited by hand: a test
// regenerates each one and compares.

std::string GenSrcPath();  // "src/toolkit/" under the current folder
std::string GenDataPath(); // "tools/gen/data/": the stored copies that changes are detected by

// The rigid-body operations on a scene object (Rb, RbNoG, ...) forwarded from the rigid-body
// family; regenerated when its source changed since the stored copy.
void ExtensionEntityRb();
std::string ExtensionEntityRbText(const std::string& rigidBodySource);
// Is<Value> tests for every enum of the toolkit's enum headers; regenerated on a change.
void ExtensionEnum();
std::string ExtensionEnumText(const std::string& enumSources);
// The transform accessors of scene objects (Tp, Tlp, Tr, Tlr, Ts, Tls, Te, Tle and their
// component forms). Always writes.
void ExtensionEntityTf();
std::string ExtensionEntityTfText();
// The constant and component classes of the vector helpers: V2, V2I, V3, V3I, V4.
void Vector();
void Vector(int n, bool isInt);
std::string VectorText(int n, bool isInt);
// Appends one constant per combination of -1, 0 and 1 for the components not yet chosen, named
// by n (-1), z (0) and p (1), the first component varying slowest.
void VectorNzp(int n, bool isInt, const std::string& s, const std::vector<int>& c,
               std::vector<std::string>& lis);

// Text as a banner comment in the block font: per line of `str`, four or five comment lines
// (five when the text has Ё or Й, whose marks need the top row). Characters outside the font
// are dropped; a tab advances to the next multiple of tabSize glyphs (nothing when tabSize <= 0).
std::string GetComment(const std::string& str, int tabSize);

extern const std::string charDataStr;                // the font's characters in glyph order
extern const std::array<std::string, 5> charDataArr; // its rows, 6 characters per glyph

// The watched files of the change-detecting generators, in the order they are joined.
std::vector<std::string> EnumSources();
std::string RigidBodySource();

} // namespace IO
