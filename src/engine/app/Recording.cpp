/*
 * Turns a recorded run into one self-checking byte string and back, and moves that string to and
 * from disk. Encode writes through Writer and Decode reads the same fields in the same order
 * through Reader, so a change to one side needs the same change to the other and a new
 * kFormatVersion. Both walk the frames with a running delta and screen size, which is how a frame
 * can leave out what did not change. Neither Load nor Decode compares the program version or
 * build: the caller has to ask Mismatch.
 */
#include "engine/app/Recording.h"

#include "engine/app/StoredResults.h"
#include "engine/platform/BoundedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

#ifndef FR_VERSION
// Used when the build defines no version. Such builds share this one, so only the id from
// ThisBuild can tell them apart.
#define FR_VERSION "0"
#endif

namespace engine {

namespace {

// A copy that rewrites line endings alters these bytes, so the file is turned down at the first
// check.
constexpr char kMagic[8] = {'F', 'R', 'R', 'U', 'N', '\r', '\n', '\x1a'};
// 8 + 4 + 8 = 20 bytes, and the body starts right after them.
constexpr std::size_t kPrefix = sizeof(kMagic) + 4 + 8; // magic, format version, total length
constexpr std::size_t kChecksum = 8;

// These flags fill bits 0 to 2 of a frame's first byte and leave bits 3 to 7 for the event count.
// A fourth flag would need a narrower count and a smaller kInlineEvents.
enum FrameBits : std::uint8_t { kDelta = 1, kSize = 2, kCheck = 4 };
// Five bits hold 0 to 31, and 31 itself means that the rest of the count follows. A count of 30 is
// stored inline; 31 is stored as 31 and then Var(0).
constexpr int kInlineEvents = 31; // event counts below this fit the frame's first byte

// Builds the file image in memory. Integers are written by shifting, lowest byte first, so the
// result does not depend on the machine's own byte order.
class Writer {
public:
    std::string out;
    void U8(std::uint8_t v) { out.push_back(char(v)); }
    void Fixed(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) U8(std::uint8_t(v >> (8 * i)));
    }
    // Seven bits a byte, lowest group first, with the top bit set while more follow. 300 gives
    // 0xAC (its low seven bits, 0x2C, plus 0x80) and then 0x02.
    void Var(std::uint64_t v) {
        while (v >= 0x80) {
            U8(std::uint8_t(v | 0x80));
            v >>= 7;
        }
        U8(std::uint8_t(v));
    }
    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. A plain cast would make -1 take ten bytes.
    void Signed(std::int64_t v) { Var((std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63)); }
    // Copies the bit pattern instead of a rounded number, so a replayed delta or pointer position
    // equals the recorded one exactly.
    void Float(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Fixed(bits, 4);
    }
    void Str(const std::string& s) {
        Var(s.size());
        out += s;
    }
    // An empty file is written as Kind::Bytes with length 0, which keeps it apart from a missing
    // one.
    void Stored(const Recording::StoredFile& f) {
        U8(std::uint8_t(f.kind));
        if (f.kind == Recording::StoredFile::Kind::Bytes) Str(f.bytes);
    }
};

// Every read is checked; the first read past the end or of a bad value marks the body corrupt.
class Reader {
public:
    // Covers the bytes from `begin` up to, not including, `end`. The string is held by reference
    // and must outlive the Reader.
    Reader(const std::string& s, std::size_t begin, std::size_t end) : s_(s), at_(begin), end_(end) {}
    // Nothing sets this back to true, so a caller may make several reads and test it once. Values
    // read after a failure mean nothing.
    bool ok = true;
    std::size_t Left() const { return end_ - at_; }
    std::uint8_t U8() {
        if (at_ >= end_) return ok = false, 0;
        return std::uint8_t(s_[at_++]);
    }
    std::uint64_t Fixed(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t(U8()) << (8 * i);
        return v;
    }
    std::uint64_t Var() {
        std::uint64_t v = 0;
        // The shifts run 0, 7, ... 63, ten bytes at most. A tenth byte that still announces
        // another one ends the loop and fails.
        for (int shift = 0; shift < 64 && ok; shift += 7) {
            std::uint8_t b = U8();
            v |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        return ok = false, 0;
    }
    // Undoes Writer::Signed: 3 gives 1 ^ -1, which is -2.
    std::int64_t Signed() {
        std::uint64_t v = Var();
        return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
    }
    // `max` has to fit an int, or the cast would not keep the value.
    int Int(std::uint64_t max) {
        std::uint64_t v = Var();
        if (v > max) ok = false;
        return ok ? int(v) : 0;
    }
    float Float() {
        std::uint32_t bits = std::uint32_t(Fixed(4));
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    std::string Str() {
        std::uint64_t n = Var();
        // The length is compared with what is left before at_ moves, so at_ stays at or below end_
        // and Left() cannot wrap.
        if (n > Left()) return ok = false, std::string();
        std::string v = s_.substr(at_, n);
        at_ += n;
        return v;
    }
    Recording::StoredFile Stored() {
        Recording::StoredFile f;
        std::uint8_t k = U8();
        // Tested before the cast, so `kind` holds only values the enum names.
        if (k > std::uint8_t(Recording::StoredFile::Kind::Bytes)) return ok = false, f;
        f.kind = Recording::StoredFile::Kind(k);
        if (f.kind == Recording::StoredFile::Kind::Bytes) f.bytes = Str();
        return f;
    }

private:
    const std::string& s_;
    std::size_t at_, end_;
};

// Encode and Decode both choose an event's payload with this test and HasCode, so moving a kind
// between the groups changes the file format. Apart from Text, a kind in neither group is stored
// as its kind byte alone.
bool IsPointer(InputEvent::Kind k) {
    return k == InputEvent::Kind::PointerDown || k == InputEvent::Kind::PointerMove ||
           k == InputEvent::Kind::PointerUp;
}
bool HasCode(InputEvent::Kind k) {
    using K = InputEvent::Kind;
    return k == K::ButtonDown || k == K::ButtonUp || k == K::KeyDown || k == K::KeyRepeat || k == K::KeyUp;
}

std::string Hex(std::uint64_t v) {
    char buf[19];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

} // namespace

const char* Recording::ProgramVersion() {
    return FR_VERSION;
}

std::uint64_t Recording::ThisBuild() {
    // What changes the arithmetic of a run: the compiler, the optimisation, the checks built in.
    static const std::uint64_t id = [] {
        // The static is filled on the first call and reused. A change to any part, or to their
        // order, gives another id, and recordings made under the old one then fail Mismatch().
        std::string what = std::string(FR_VERSION) + "|" + __VERSION__;
#ifdef __OPTIMIZE__
        what += "|opt";
#endif
#ifdef NDEBUG
        what += "|ndebug";
#endif
#ifdef __FAST_MATH__
        what += "|fast-math";
#endif
#if defined(__SANITIZE_ADDRESS__)
        what += "|asan";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        what += "|asan";
#endif
#endif
#if defined(__x86_64__)
        what += "|x86_64";
#elif defined(__aarch64__)
        what += "|aarch64";
#endif
        // The pointer size still separates 32-bit and 64-bit builds where neither architecture
        // above applies.
        what += "|" + std::to_string(sizeof(void*));
        return Fnv1a(what.data(), what.size());
    }();
    return id;
}

// Each byte is mixed in before the multiply, which wraps modulo 2^64. Passing an earlier result as
// `hash` continues it, so two blocks hashed in turn give the hash of both joined. Size 0 returns
// `hash` unchanged.
std::uint64_t Recording::Fnv1a(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= p[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

// The frames' event counts must not add up to more than events.size(): the loop below takes events
// from the shared list in order and relies on the counts to stop.
std::string Recording::Encode() const {
    Writer w;
    w.out.reserve(64 + frames.size() * 2 + events.size() * 10 + text.size() + prefs.bytes.size() +
                  remoteConfig.bytes.size());
    w.out.append(kMagic, sizeof kMagic);
    w.Fixed(kFormatVersion, 4);
    w.Fixed(0, 8); // total length, filled in below

    w.Str(programVersion);
    w.Fixed(build, 8);
    w.Var(seed);
    w.Var(std::uint64_t(width));
    w.Var(std::uint64_t(height));
    w.Str(startScene);
    w.U8(hasRemoteConfig ? 1 : 0);
    w.Stored(remoteConfig);
    w.Stored(prefs);

    w.Var(frames.size());
    // The running values start at what a reader already knows: delta 0 and the header's screen
    // size. Decode must start from the same ones, or frames without those fields would come back
    // wrong.
    float delta = 0;
    int fw = width, fh = height;
    std::size_t next = 0;
    for (const Frame& f : frames) {
        std::uint8_t bits = 0;
        // Compared by bits because == would take 0 and -0 for the same value, and the replay would
        // then get the wrong one.
        if (std::memcmp(&f.delta, &delta, sizeof delta) != 0) bits |= kDelta;
        if (f.width != fw || f.height != fh) bits |= kSize;
        if (f.check) bits |= kCheck;
        int inlineCount = f.events < std::uint32_t(kInlineEvents) ? int(f.events) : kInlineEvents;
        // A frame with a new delta and two events gives 1 | (2 << 3) = 17. One with 40 events and
        // no flags gives 31 << 3 = 248, followed by Var(9).
        w.U8(std::uint8_t(bits | (inlineCount << 3)));
        if (inlineCount == kInlineEvents) w.Var(f.events - kInlineEvents);
        if (bits & kDelta) w.Float(delta = f.delta);
        if (bits & kSize) {
            w.Var(std::uint64_t(fw = f.width));
            w.Var(std::uint64_t(fh = f.height));
        }
        if (bits & kCheck) w.Fixed(f.hash, 8);
        for (std::uint32_t i = 0; i < f.events; ++i) {
            const Event& e = events[next++];
            w.U8(std::uint8_t(e.kind));
            if (IsPointer(e.kind)) {
                w.Float(e.x);
                w.Float(e.y);
            } else if (HasCode(e.kind)) {
                w.Signed(e.code);
            } else if (e.kind == InputEvent::Kind::Text) {
                w.Str(text.substr(e.textStart, e.textSize));
            }
        }
    }

    w.Var(scenes.size());
    for (const SceneLoad& s : scenes) {
        w.Var(s.frame);
        w.Str(s.scene);
        w.Fixed(s.fingerprint, 8);
    }
    w.Fixed(finalState, 8);
    w.Fixed(storedResults, 8);

    // The total includes the checksum that is still to come. It is patched in before hashing,
    // since the hash covers the prefix too.
    std::uint64_t total = w.out.size() + kChecksum;
    for (int i = 0; i < 8; ++i) w.out[sizeof kMagic + 4 + i] = char(std::uint8_t(total >> (8 * i)));
    w.Fixed(Fnv1a(w.out.data(), w.out.size()), 8);
    // `out` is a member, so returning it without the move would copy the whole image.
    return std::move(w.out);
}

std::optional<Recording> Recording::Decode(const std::string& bytes, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // A file shorter than the magic counts as truncated if it agrees as far as it goes, such as
    // the five bytes FRRUN.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return bytes.size() < sizeof kMagic && std::memcmp(bytes.data(), kMagic, bytes.size()) == 0 &&
                       !bytes.empty()
                   ? fail("truncated (" + std::to_string(bytes.size()) + " bytes)")
                   : fail(bytes.empty() ? "empty file: not a recording" : "not a recording");
    if (bytes.size() < kPrefix) return fail("truncated (" + std::to_string(bytes.size()) + " bytes)");
    Reader prefix(bytes, sizeof kMagic, kPrefix);
    // Judged before length and checksum, so that a file in another format is reported as that and
    // not as damaged.
    auto version = std::uint32_t(prefix.Fixed(4));
    std::uint64_t total = prefix.Fixed(8);
    if (version != kFormatVersion)
        return fail("recording format " + std::to_string(version) + ", this program reads format " +
                    std::to_string(kFormatVersion));
    if (bytes.size() < total)
        return fail("truncated (" + std::to_string(bytes.size()) + " of " + std::to_string(total) +
                    " bytes)");
    // Past this test bytes.size() equals total and total is at least 20 + 8 = 28, so `total -
    // kChecksum` below cannot wrap or fall before the body.
    if (bytes.size() > total || total < kPrefix + kChecksum)
        return fail("corrupt (" + std::to_string(bytes.size()) + " bytes where the header says " +
                    std::to_string(total) + ")");
    Reader sum(bytes, total - kChecksum, total);
    if (sum.Fixed(8) != Fnv1a(bytes.data(), total - kChecksum)) return fail("corrupt (checksum mismatch)");

    Recording r;
    Reader in(bytes, kPrefix, total - kChecksum);
    r.programVersion = in.Str();
    r.build = in.Fixed(8);
    r.seed = std::uint32_t(in.Var());
    // Screen sides above 1048576 fail the body, here and in the frame records.
    r.width = in.Int(1 << 20);
    r.height = in.Int(1 << 20);
    r.startScene = in.Str();
    r.hasRemoteConfig = in.U8() != 0;
    r.remoteConfig = in.Stored();
    r.prefs = in.Stored();

    std::uint64_t count = in.Var();
    if (count > in.Left()) return fail("corrupt (frame count)"); // each frame takes a byte at least
    r.frames.resize(count);
    float delta = 0;
    int fw = r.width, fh = r.height;
    for (Frame& f : r.frames) {
        std::uint8_t head = in.U8();
        std::uint64_t n = head >> 3;
        if (n == std::uint64_t(kInlineEvents)) n += in.Var();
        // An event takes at least its kind byte, so a count above the bytes left cannot be right.
        if (n > in.Left()) return fail("corrupt (event count)");
        if (head & kDelta) delta = in.Float();
        if (head & kSize) {
            fw = in.Int(1 << 20);
            fh = in.Int(1 << 20);
        }
        // Filled in even when the record left them out, so each decoded frame is complete and can
        // be played without looking back.
        f.delta = delta;
        f.width = fw;
        f.height = fh;
        f.check = head & kCheck;
        if (f.check) f.hash = in.Fixed(8);
        f.events = std::uint32_t(n);
        for (std::uint64_t i = 0; i < n && in.ok; ++i) {
            Event e;
            std::uint8_t kind = in.U8();
            if (kind >= std::uint8_t(InputEvent::Kind::Count)) return fail("corrupt (input event)");
            e.kind = InputEvent::Kind(kind);
            if (IsPointer(e.kind)) {
                e.x = in.Float();
                e.y = in.Float();
            } else if (HasCode(e.kind)) {
                e.code = int(in.Signed());
            } else if (e.kind == InputEvent::Kind::Text) {
                // The file holds only the text's length; the offsets are made anew. Texts of 2 and
                // 1 bytes get start 0, size 2 and then start 2, size 1.
                std::string t = in.Str();
                e.textStart = std::uint32_t(r.text.size());
                e.textSize = std::uint32_t(t.size());
                r.text += t;
            }
            r.events.push_back(e);
        }
        // Tested after each frame, so a bad record ends the loop there.
        if (!in.ok) return fail("corrupt (frame records)");
    }
    count = in.Var();
    if (count > in.Left()) return fail("corrupt (scene count)");
    r.scenes.resize(count);
    for (SceneLoad& s : r.scenes) {
        s.frame = in.Var();
        s.scene = in.Str();
        s.fingerprint = in.Fixed(8);
    }
    r.finalState = in.Fixed(8);
    r.storedResults = in.Fixed(8);
    // The scene and end fields are read without tests of their own and rely on this one. Bytes
    // left over fail as well: the body must be used up exactly.
    if (!in.ok || in.Left() != 0) return fail("corrupt (body)");
    return r;
}

std::string Recording::Mismatch() const {
    // The build id includes the version, so the second test would catch this too; testing the
    // version first gives the plainer message.
    if (programVersion != ProgramVersion())
        return "made by forge-runner " + programVersion + ", this is " + ProgramVersion();
    if (build != ThisBuild())
        return "made by another build of forge-runner " + programVersion + " (build " + Hex(build) +
               ", this is " + Hex(ThisBuild()) + ")";
    return {};
}

bool Recording::Save(const std::string& path, std::string* error) const {
    namespace fs = std::filesystem;
    std::string bytes = Encode();
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The temporary name sits beside the target, which keeps the rename within one folder, and the
    // process id keeps two programs from sharing it.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    {
        // The block closes the stream before the rename. The flush comes before the test so that a
        // failed write shows while `path` still has its old content.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + tmp;
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        if (error) *error = "cannot write " + path + ": " + ec.message();
        // The message is built first because this call overwrites `ec`.
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

std::string Recording::CheckWritable(const std::string& path, const std::string& dataDir,
                                     const std::vector<std::string>& inputs) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto type = fs::status(path, ec).type();
    if (type == fs::file_type::directory) return path + " is a directory";
    // `none` means the status could not be read; the trial write below then decides.
    if (type != fs::file_type::not_found && type != fs::file_type::regular && type != fs::file_type::none)
        return path + " is not a regular file";
    if (std::string file = StoredResults::Written(path, dataDir); !file.empty()) return path + " is " + file;
    for (const std::string& input : inputs) {
        std::error_code a, b;
        // Compares the files themselves, not the spelling of their paths, so a link to an input is
        // found too. An error while comparing counts as a different file.
        if (!input.empty() && fs::exists(input, a) && fs::equivalent(path, input, b) && !b)
            return path + " is the run's input '" + input + "'";
    }
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    // The unnamed stream is closed at the end of this statement, before the remove. Folders
    // created above stay.
    bool ok = static_cast<bool>(std::ofstream(tmp, std::ios::binary | std::ios::trunc));
    fs::remove(tmp, ec);
    return ok ? std::string() : "cannot write beside " + path;
}

std::optional<Recording> Recording::Load(const std::string& path, std::string* error) {
    std::string bytes;
    const BoundedFile::Result r = BoundedFile::Read(path, MaxFileBytes, bytes);
    std::string why;
    switch (r.status) {
    case BoundedFile::Status::Ok:
        return Decode(bytes, error);
    case BoundedFile::Status::Directory:
        why = "is a directory, not a recording";
        break;
    case BoundedFile::Status::NotRegular:
        why = "is not a regular file, not a recording";
        break;
    case BoundedFile::Status::TooLarge:
        // With a negative size the message names only the limit.
        why = (r.size >= 0 ? "is " + BoundedFile::Megabytes(r.size) : std::string("is larger")) +
              ", above the " + BoundedFile::Megabytes(MaxFileBytes) + " a recording may have";
        break;
    default:
        why = std::string("cannot be read: ") + std::strerror(r.error);
        break;
    }
    if (error) *error = why;
    return std::nullopt;
}

Recording::StoredFile Recording::ReadStored(const std::string& path, long long maxBytes) {
    StoredFile f;
    const BoundedFile::Result r = BoundedFile::Read(path, maxBytes, f.bytes);
    // Only a file that does not exist counts as Missing, the default kind; other failures become
    // Unreadable.
    if (r.status == BoundedFile::Status::CannotOpen && r.error == ENOENT) return f;
    f.kind = r.Ok() ? StoredFile::Kind::Bytes : StoredFile::Kind::Unreadable;
    if (!r.Ok()) f.bytes.clear();
    return f;
}

} // namespace engine
