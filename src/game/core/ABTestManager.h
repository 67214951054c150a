#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"

#include <string>

// Reads the game's A/B test variable from the remote configuration. The first manager survives
// scene loads; later copies destroy their whole object at creation.
class ABTestManager : public MB {
public:
    static inline engine::Ref<ABTestManager> Instance;

    const std::string& TestABVariable() const { return testABVariable_; }

    void Awake() override;
    // TestABVariable = remote "ab_test_key", "default" when missing; logged.
    void Init();

private:
    std::string testABVariable_;
};
