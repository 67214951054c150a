#pragma once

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

} // namespace IO
