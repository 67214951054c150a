#include "engine/platform/Prefs.h"
#include "engine/core/EngineState.h"

#include "engine/platform/BoundedFile.h"

#include "engine/core/Log.h"
#include "engine/platform/DataPaths.h"
#include "engine/text/Utf8.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <system_error>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// File layout: {"format": 1, "prefs": {"<key>": {"int": 3} | {"float": 0.5} | {"text": "..."}}}.
// Floats are written as the shortest decimal that reads back as the same double, and a float
// widened to double and back is exact, so stored floats round-trip bit for bit. Non-finite
// floats, which JSON cannot hold as numbers, are written as the strings "nan", "inf", "-inf"
// (a NaN reads back as a NaN, without its sign or payload).
constexpr int FormatVersion = 1;

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::string writeError;   // of the last write; warned once per run of failed writes
    std::string explicitPath; // set by SetPath; empty: the default
    std::string path;         // the file in use, resolved on load
    std::map<std::string, Value, std::less<>> values;
};

Store& S() {
    return EngineState::Get<Store>();
}

std::map<std::string, Prefs::Type, std::less<>>& Expected() {
    static std::map<std::string, Prefs::Type, std::less<>> types;
    return types;
}

const char* TypeName(std::size_t index) {
    static const char* const names[] = {"an int", "a float", "a text"};
    return names[index];
}

// Why `value` may not be kept under `key`, or empty.
std::string Mistyped(const std::string& key, const Value& value) {
    auto it = Expected().find(key);
    if (it == Expected().end() || std::size_t(it->second) == value.index()) return {};
    return "'" + key + "': " + TypeName(value.index()) + " where " + TypeName(std::size_t(it->second)) +
           " is expected";
}

bool ValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t at = pos;
        // A malformed byte decodes as U+FFFD but, unlike U+FFFD itself, moves on by one byte.
        if (utf8::Next(text, pos) == utf8::kReplacement && pos - at != 3) return false;
    }
    return true;
}

void Warn(const std::string& text) {
    Log::Warning("prefs: " + text);
}

std::string ErrnoText(int err) {
    return std::strerror(err);
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return double(f);
}

bool FloatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
        out = float(d);
        return true;
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "nan")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "inf")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-inf")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

// What reading the file gave: `reason` when the file as a whole is unusable, otherwise the
// values that read and a line for each entry that did not.
struct Parsed {
    std::string reason;
    std::map<std::string, Value, std::less<>> values;
    std::vector<std::string> dropped;
};

// Reads one entry into `out`, or says what is wrong with it.
std::string ParseEntry(const nlohmann::json& entry, Value& out) {
    if (!entry.is_object() || entry.size() != 1) return "not one typed value";
    auto [type, v] = *entry.items().begin();
    if (type == "int" && v.is_number_integer()) {
        // Unsigned numbers above the signed range must not wrap to negative ones.
        bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                           : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                 v.get<int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) return "integer out of range";
        out = int(v.get<int64_t>());
    } else if (type == "float") {
        float f = 0;
        if (!FloatFromJson(v, f)) return "bad float";
        out = f;
    } else if (type == "text" && v.is_string()) {
        out = v.get<std::string>();
    } else {
        return "bad " + type + " value";
    }
    return {};
}

Parsed ParseFile(const std::string& text) {
    Parsed p;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return p.reason = "not valid JSON", p;
    if (!root.is_object()) return p.reason = "not a JSON object", p;
    auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer() || format->get<int64_t>() != FormatVersion)
        return p.reason = "unknown format", p;
    auto prefs = root.find("prefs");
    if (prefs == root.end() || !prefs->is_object()) return p.reason = "no \"prefs\" object", p;
    for (auto it = prefs->begin(); it != prefs->end(); ++it) {
        Value v;
        if (std::string why = ParseEntry(it.value(), v); !why.empty())
            p.dropped.push_back("'" + it.key() + "': " + why);
        else if (std::string wrong = Mistyped(it.key(), v); !wrong.empty())
            p.dropped.push_back(wrong);
        else
            p.values[it.key()] = std::move(v);
    }
    return p;
}

std::string Serialise(const std::map<std::string, Value, std::less<>>& values) {
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            prefs[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            prefs[key] = {{"float", FloatToJson(*f)}};
        else
            prefs[key] = {{"text", std::get<std::string>(value)}};
    }
    nlohmann::json root = {{"format", FormatVersion}, {"prefs", std::move(prefs)}};
    // Invalid UTF-8 in a key or text cannot be written as JSON; replacing it beats losing the file.
    // Compact: the file is read by the game, not by people, and stays small.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A free name for a copy of `path` set aside for inspection.
std::string AsideName(const std::string& path) {
    std::string base = path + ".corrupt-" + UtcStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(target, ec) && n < 1000; ++n)
        target = base + "." + std::to_string(n);
    return target;
}

void MoveAside(const std::string& path, const std::string& reason) {
    std::string target = AsideName(path);
    if (std::rename(path.c_str(), target.c_str()) == 0) {
        Warn("cannot read '" + path + "' (" + reason + "); moved it to '" + target + "', using defaults");
    } else {
        Warn("cannot read '" + path + "' (" + reason + ") and cannot move it to '" + target + "' (" +
             ErrnoText(errno) + "); using defaults");
    }
}

std::string Megabytes(long long bytes) {
    return BoundedFile::Megabytes(bytes);
}

// Reads the whole file into `text`, or says why not. Files above the limit are not read.
std::string ReadLimited(const std::string& path, std::string& text) {
    const BoundedFile::Result r = BoundedFile::Read(path, Prefs::MaxFileBytes, text);
    switch (r.status) {
    case BoundedFile::Status::Ok:
        return {};
    case BoundedFile::Status::CannotOpen:
        return "cannot open: " + ErrnoText(r.error);
    case BoundedFile::Status::CannotStat:
        return "cannot read: " + ErrnoText(r.error);
    case BoundedFile::Status::Directory:
        return "it is a directory";
    case BoundedFile::Status::NotRegular:
        return "it is not a regular file";
    case BoundedFile::Status::ReadError:
        return "read error: " + ErrnoText(r.error);
    case BoundedFile::Status::TooLarge:
        break;
    }
    const std::string limit = Megabytes(Prefs::MaxFileBytes) + " a prefs file may have";
    return r.size >= 0 ? Megabytes(r.size) + ", far above the " + limit : "larger than the " + limit;
}

// A writer killed between creating its temporary file and renaming it leaves the file behind.
// Those of processes that no longer run are removed; a live writer's (another instance) stays.
void RemoveStaleTemporaries(const std::string& path) {
    std::filesystem::path p(path);
    std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    const std::string prefix = p.filename().string() + ".tmp-";
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        pid_t pid = pid_t(std::stol(digits));
        // This process writes only inside Flush(), so its own name is stale here too.
        bool alive = pid != ::getpid() && pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
        if (alive) continue;
        std::error_code rm;
        if (std::filesystem::remove(it->path(), rm))
            Log::Info("prefs: removed '" + it->path().string() + "', left by a writer that no longer runs");
    }
}

// Entries of the file were dropped: the original goes aside for inspection, and the file is
// rewritten without them at the next flush.
void SetAsideDropped(const std::vector<std::string>& dropped) {
    Store& s = S();
    std::string list;
    for (const std::string& d : dropped) list += (list.empty() ? "" : ", ") + d;
    std::string target = AsideName(s.path);
    std::error_code copyError;
    std::filesystem::copy_file(s.path, target, copyError);
    Warn("dropped " + std::to_string(dropped.size()) + " unreadable entr" +
         (dropped.size() == 1 ? "y" : "ies") + " of '" + s.path + "' (" + list + "), kept the rest; " +
         (copyError ? "could not copy the original to '" + target + "' (" + copyError.message() + ")"
                    : "the original is in '" + target + "'"));
    s.dirty = true;
}

void EnsureLoaded() {
    Store& s = S();
    if (s.loaded) return;
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.path = s.explicitPath.empty() ? DataPaths::File(Prefs::FileName) : s.explicitPath;
    RemoveStaleTemporaries(s.path);

    std::error_code ec;
    auto status = std::filesystem::status(s.path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return; // first start
    std::string text;
    Parsed parsed;
    parsed.reason = ReadLimited(s.path, text);
    if (parsed.reason.empty()) parsed = ParseFile(text);
    if (!parsed.reason.empty()) {
        MoveAside(s.path, parsed.reason);
        return;
    }
    s.values = std::move(parsed.values);
    if (!parsed.dropped.empty()) SetAsideDropped(parsed.dropped);
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Replaces `path` by `data` atomically and durably. Returns an empty string or the reason.
std::string WriteFileAtomically(const std::string& path, const std::string& data) {
    std::filesystem::path p(path);
    std::string dir = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    if (std::string err = DataPaths::EnsureDir(dir); !err.empty()) return err;

    // One temporary file per process: two instances writing at once each rename a complete file.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create '" + tmp + "': " + ErrnoText(errno);
    if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return "cannot write '" + tmp + "': " + ErrnoText(err);
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return "cannot write '" + tmp + "': " + ErrnoText(err);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return "cannot rename '" + tmp + "' to '" + path + "': " + ErrnoText(err);
    }
    // The rename is durable only once the directory entry is on disk.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return "cannot open directory '" + dir + "': " + ErrnoText(errno);
    int rc = ::fsync(dfd);
    int err = errno;
    ::close(dfd);
    if (rc != 0) return "cannot sync directory '" + dir + "': " + ErrnoText(err);
    return {};
}

template <class T> void Put(const std::string& key, T value) {
    if (!ValidUtf8(key)) {
        Warn("not storing a value under a key that is not valid UTF-8");
        return;
    }
    EnsureLoaded();
    Store& s = S();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (const T* old = std::get_if<T>(&it->second)) {
            bool same;
            if constexpr (std::is_same_v<T, float>)
                same = std::memcmp(old, &value, sizeof value) == 0; // NaN and -0 compare by bits
            else
                same = *old == value;
            if (same) return;
        }
        it->second = std::move(value);
    } else {
        s.values.emplace(key, std::move(value));
    }
    s.dirty = true;
}

template <class T> T Read(const std::string& key, const T& fallback) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

} // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
    return Read<int>(key, fallback);
}
float Prefs::GetFloat(const std::string& key, float fallback) {
    return Read<float>(key, fallback);
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Read<std::string>(key, fallback);
}

void Prefs::SetInt(const std::string& key, int value) {
    Put<int>(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Put<float>(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Put<std::string>(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    EnsureLoaded();
    return S().values.count(key) != 0;
}

void Prefs::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (S().values.erase(key) != 0) S().dirty = true;
}

void Prefs::Expect(const std::string& key, Type type) {
    Expected()[key] = type;
    Store& s = S();
    if (!s.loaded) return; // checked when the file is read
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    if (std::string wrong = Mistyped(key, it->second); !wrong.empty()) {
        s.values.erase(it);
        SetAsideDropped({wrong});
    }
}

void Prefs::DeleteAll() {
    EnsureLoaded();
    Store& s = S();
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

bool Prefs::Flush() {
    Store& s = S();
    if (!s.loaded || !s.dirty) return true;
    std::string text = Serialise(s.values);
    // A file above the limit would be refused at the next start, losing every value with it:
    // keep the previous file instead.
    std::string err = text.size() > size_t(MaxFileBytes)
                          ? "not writing '" + s.path +
                                "': " + Megabytes(static_cast<long long>(text.size())) + " is above the " +
                                Megabytes(MaxFileBytes) + " a prefs file may have"
                          : WriteFileAtomically(s.path, text);
    if (!err.empty()) {
        if (s.writeError.empty()) Warn(err + " (changes kept in memory, will retry)");
        s.writeError = err;
        return false;
    }
    if (!s.writeError.empty()) Log::Info("prefs: wrote '" + s.path + "' again");
    s.writeError.clear();
    s.dirty = false;
    return true;
}

std::string Prefs::WriteError() {
    return S().writeError;
}

bool Prefs::IsDirty() {
    return S().dirty;
}

std::string Prefs::Path() {
    Store& s = S();
    if (s.loaded) return s.path;
    return s.explicitPath.empty() ? DataPaths::File(FileName) : s.explicitPath;
}

void Prefs::SetPath(const std::string& path) {
    Store& s = S();
    s = Store{};
    s.explicitPath = path;
}

void Prefs::Reload() {
    Store& s = S();
    std::string path = s.explicitPath;
    s = Store{};
    s.explicitPath = path;
}

} // namespace engine
