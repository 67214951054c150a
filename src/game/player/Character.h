#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/MB.h"
#include "game/ui/LeaderBoardData.h"

#include <memory>

class HWP;
namespace engine {
class Text3D;
}

// A runner on the track (the player or a bot): carries its leaderboard row and shows its name,
// through the screen markers or as a label that follows it through the world.
class Character : public MB {
public:
    std::shared_ptr<LeaderBoardData> data; // may be empty
    engine::Ref<HWP> hwp;                  // the screen marker on this object, when there is one
    engine::Ref<engine::Text3D> followTmp; // the text of the world name label, when one was made

    static constexpr const char* kFollowNamePath = "Main/FollowName";
    static constexpr const char* kAddScorePath = "Main/AddScore";
    // Arrow and font size as a fraction of the screen width.
    static constexpr float kMarkerScale = 0.06f;

    // Moves the character under the bot spawner.
    void Init();
    // Binds the row and shows the name as the game's follow type asks.
    void CreateName(std::shared_ptr<LeaderBoardData> lbd);
    // Empties the name texts; the label object stays.
    void RemoveName();
    // A "+dScore" pop-up at pos (the character itself when pos is zero) for time seconds.
    void AddScore(const engine::Vector3& pos = engine::Vector3::Zero(), int dScore = 1, float time = 1);

    // Hooks for subclasses.
    virtual void UpdatePlace(int place) { (void)place; }
    virtual void UpdateColor(const engine::Color& col) { (void)col; }

private:
    std::string DisplayName() const;
};
