// Child-path texts: walking a text path reaches the same object as walking the indexes its runs
// of digits name, and a path leads nowhere as soon as one index has no child.
#include "FuzzCheck.h"

#include "engine/app/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "toolkit/ChildPath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A small tree: the root has 3 children, each of those 2, each of those 1.
engine::Transform* Root() {
    static engine::Engine engine;
    static engine::Transform* root = [] {
        engine::SceneObject* r = engine::SceneObject::Create("root");
        for (int a = 0; a < 3; ++a) {
            engine::SceneObject* ca = engine::SceneObject::Create("a", &r->GetTransform());
            for (int b = 0; b < 2; ++b) {
                engine::SceneObject* cb = engine::SceneObject::Create("b", &ca->GetTransform());
                engine::SceneObject::Create("c", &cb->GetTransform());
            }
        }
        return &r->GetTransform();
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Transform* root = Root();
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::Transform* byText = ChildPath(text).Walk(root);

    // The same walk by hand: every run of digits is one index.
    engine::Transform* t = root;
    std::vector<int> indexes;
    bool huge = false;
    for (std::size_t k = 0; k < text.size() && t;) {
        if (text[k] < '0' || text[k] > '9') {
            ++k;
            continue;
        }
        long long i = 0;
        for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
            i = i * 10 + (text[k] - '0');
            if (i > 1000000) i = 1000000, huge = true;
        }
        indexes.push_back(int(i));
        t = std::size_t(i) < t->ChildCount() ? t->GetChild(std::size_t(i)) : nullptr;
    }
    FUZZ_CHECK(byText == t);
    if (!huge && indexes.size() <= ChildPath::kInline) FUZZ_CHECK(ChildPath(indexes).Walk(root) == t);
    return 0;
}
