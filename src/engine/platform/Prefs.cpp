#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/DataPaths.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <system_error>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// File layout: {"format": 1, "prefs": {"<key>": {"int": 3} | {"float": 0.5} | {"text": "..."}}}.
// Floats are written as the shortest decimal that reads back as the same double, and a float
// widened to double and back is exact, so stored floats round-trip bit for bit. Non-finite
// floats, which JSON cannot hold as numbers, are written as the strings "nan", "inf", "-inf".
constexpr int FormatVersion = 1;

struct Store {
    bool loaded = false;
    bool dirty = false;
    bool writeFailing = false; // warn once per run of failed writes, not every frame
    std::string explicitPath;  // set by SetPath; empty: the default
    std::string path;          // the file in use, resolved on load
    std::map<std::string, Value, std::less<>> values;
};

Store& S() {
    static Store store;
    return store;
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

// Parses the file's text. Returns an empty string on success, otherwise the reason.
std::string ParseFile(const std::string& text, std::map<std::string, Value, std::less<>>& out) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return "not valid JSON";
    if (!root.is_object()) return "not a JSON object";
    auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer() || format->get<int64_t>() != FormatVersion)
        return "unknown format";
    auto prefs = root.find("prefs");
    if (prefs == root.end() || !prefs->is_object()) return "no \"prefs\" object";
    for (auto it = prefs->begin(); it != prefs->end(); ++it) {
        const nlohmann::json& entry = it.value();
        if (!entry.is_object() || entry.size() != 1) return "bad entry for key '" + it.key() + "'";
        auto [type, v] = *entry.items().begin();
        if (type == "int" && v.is_number_integer()) {
            int64_t i = v.get<int64_t>();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
                return "integer out of range for key '" + it.key() + "'";
            out[it.key()] = int(i);
        } else if (type == "float") {
            float f = 0;
            if (!FloatFromJson(v, f)) return "bad float for key '" + it.key() + "'";
            out[it.key()] = f;
        } else if (type == "text" && v.is_string()) {
            out[it.key()] = v.get<std::string>();
        } else {
            return "bad entry for key '" + it.key() + "'";
        }
    }
    return {};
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
    return root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void MoveAside(const std::string& path, const std::string& reason) {
    std::string base = path + ".corrupt-" + UtcStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(target, ec) && n < 1000; ++n)
        target = base + "." + std::to_string(n);
    if (std::rename(path.c_str(), target.c_str()) == 0) {
        Warn("cannot read '" + path + "' (" + reason + "); moved it to '" + target + "', using defaults");
    } else {
        Warn("cannot read '" + path + "' (" + reason + ") and cannot move it to '" + target + "' (" +
             ErrnoText(errno) + "); using defaults");
    }
}

void EnsureLoaded() {
    Store& s = S();
    if (s.loaded) return;
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.path = s.explicitPath.empty() ? DataPaths::File(Prefs::FileName) : s.explicitPath;

    std::error_code ec;
    auto status = std::filesystem::status(s.path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return; // first start
    std::ifstream in(s.path, std::ios::binary);
    std::string reason;
    std::map<std::string, Value, std::less<>> parsed;
    if (!in) {
        reason = "cannot open: " + ErrnoText(errno);
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad())
            reason = "read error";
        else
            reason = ParseFile(text.str(), parsed);
    }
    if (!reason.empty()) {
        MoveAside(s.path, reason);
        return;
    }
    s.values = std::move(parsed);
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

void Prefs::DeleteAll() {
    EnsureLoaded();
    Store& s = S();
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

bool Prefs::Flush() {
    Store& s = S();
    if (!s.loaded || !s.dirty) return true;
    std::string err = WriteFileAtomically(s.path, Serialise(s.values));
    if (!err.empty()) {
        if (!s.writeFailing) Warn(err + " (changes kept in memory, will retry)");
        s.writeFailing = true;
        return false;
    }
    if (s.writeFailing) Log::Info("prefs: wrote '" + s.path + "' again");
    s.writeFailing = false;
    s.dirty = false;
    return true;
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
