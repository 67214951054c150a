// Recorded runs: any body behind a valid prefix and checksum either decodes or is refused with
// one line, and a decoded recording writes back to bytes that decode to the same recording.
#include "FuzzCheck.h"

#include "engine/app/Recording.h"

#include <cstdint>
#include <string>

namespace {

// The input is taken as the body: the prefix and checksum are made valid around it, so the
// fuzzer reaches the field decoding instead of stopping at the checksum.
std::string Wrap(const std::uint8_t* data, std::size_t size) {
    std::string file = engine::Recording().Encode();
    std::string prefix = file.substr(0, 20);
    std::string body(reinterpret_cast<const char*>(data), size);
    std::uint64_t total = prefix.size() + body.size() + 8;
    for (int i = 0; i < 8; ++i) prefix[12 + i] = char(std::uint8_t(total >> (8 * i)));
    std::string out = prefix + body;
    std::uint64_t sum = engine::Recording::Fnv1a(out.data(), out.size());
    for (int i = 0; i < 8; ++i) out.push_back(char(std::uint8_t(sum >> (8 * i))));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto r = engine::Recording::Decode(Wrap(data, size), &error);
    if (!r) {
        FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos);
        return 0;
    }
    std::string once = r->Encode();
    auto again = engine::Recording::Decode(once, &error);
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->Encode() == once);
    FUZZ_CHECK(again->frames.size() == r->frames.size() && again->events.size() == r->events.size());
    return 0;
}
