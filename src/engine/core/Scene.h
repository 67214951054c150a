#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct Cloner;
}

class SceneObject;

// A set of root objects. Loaded scenes run; the template store is a scene that never does.
class Scene {
public:
    explicit Scene(std::string name, bool runs = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const noexcept { return name_; }
    // True while the scene is loaded and fully built: its objects' components may be live.
    bool IsLive() const noexcept { return runs_ && built_; }
    std::size_t RootCount() const noexcept { return roots_.size(); }
    SceneObject* Root(std::size_t i) const noexcept { return roots_[i].get(); }

private:
    friend class SceneObject;
    friend class Transform;
    friend class SceneManager;
    friend class Runtime;
    friend struct detail::Cloner;

    void AdoptRoot(std::unique_ptr<SceneObject> obj, std::size_t index);
    std::unique_ptr<SceneObject> ReleaseRoot(const SceneObject& obj);

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool runs_;
    bool built_ = true;
};

} // namespace engine
