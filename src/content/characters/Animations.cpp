/*
 * Builds the characters' animation in code: key lists become curves, curves go into clips, and
 * clips become the states of a controller whose transitions react to a speed, a spin flag and
 * triggers. Several clips start from Stride for the legs and add arms and body on top. Character
 * builds the controller once and keeps it. Sword wraps that same controller and swaps five clips
 * by name, so both share the states and transitions.
 */
#include "content/characters/Animations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "game/forging/SlashState.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace content {

namespace {
using engine::AnimationChannel;
using engine::AnimationClip;
using engine::Curve;
using engine::CurveKey;

// Smooth keys through (time, value) pairs: tangents from the neighbours (flat at the ends).
Curve Keys(std::initializer_list<std::pair<float, float>> kv) {
    std::vector<std::pair<float, float>> k(kv);
    std::vector<CurveKey> keys;
    // Times have to rise from key to key, because the slope divides by the time between the
    // neighbours. For the slash's key (0.12, -170), with -60 at 0 and -40 at 0.3 beside it, the
    // slope is 20 / 0.3, about 67. A list of two equal values simply holds the pose.
    for (std::size_t i = 0; i < k.size(); ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < k.size())
            slope = (k[i + 1].second - k[i - 1].second) / (k[i + 1].first - k[i - 1].first);
        keys.push_back({k[i].first, k[i].second, slope, slope});
    }
    return Curve(std::move(keys));
}

// A small builder around a shared clip: each call sets one curve and returns the builder, so calls
// can be chained. The clip functions return only the shared pointer, which outlives the builder.
struct Clip {
    std::shared_ptr<AnimationClip> clip;
    Clip(const char* name, float length) : clip(std::make_shared<AnimationClip>(name, length)) {}
    // Takes any channel despite its name; PosY uses it for a height.
    Clip& Rot(const char* path, AnimationChannel ch, std::initializer_list<std::pair<float, float>> kv) {
        clip->SetCurve(path, ch, Keys(kv));
        return *this;
    }
    Clip& X(const char* path, std::initializer_list<std::pair<float, float>> kv) {
        return Rot(path, AnimationChannel::RotationX, kv);
    }
    Clip& Y(const char* path, std::initializer_list<std::pair<float, float>> kv) {
        return Rot(path, AnimationChannel::RotationY, kv);
    }
    Clip& Z(const char* path, std::initializer_list<std::pair<float, float>> kv) {
        return Rot(path, AnimationChannel::RotationZ, kv);
    }
    Clip& PosY(const char* path, std::initializer_list<std::pair<float, float>> kv) {
        return Rot(path, AnimationChannel::PositionY, kv);
    }
};

// A path names each bone on the way down, so renaming a bone in the rig breaks its own path and
// those of the bones below it.
constexpr const char* Hips = "Hips";
constexpr const char* Spine = "Hips/Spine";
constexpr const char* Head = "Hips/Spine/Head";
constexpr const char* ArmL = "Hips/Spine/ArmL";
constexpr const char* ForeL = "Hips/Spine/ArmL/ForeArmL";
constexpr const char* ArmR = "Hips/Spine/ArmR";
constexpr const char* ForeR = "Hips/Spine/ArmR/ForeArmR";
constexpr const char* LegL = "Hips/LegL";
constexpr const char* ShinL = "Hips/LegL/ShinL";
constexpr const char* LegR = "Hips/LegR";
constexpr const char* ShinR = "Hips/LegR/ShinR";

// Legs and hips of a running stride over length L.
void Stride(Clip& c, float L, bool arms) {
    // The legs run half a stride apart: one starts at -40 and the other at 35, and at L / 2 they
    // have swapped; the shins are shifted the same way. The hips rise from 0.95 to 1 twice, once
    // per step. First and last keys are equal, so the stride repeats without a jump. L has to be
    // the length of the clip.
    c.X(LegL, {{0, -40}, {L / 2, 35}, {L, -40}})
        .X(LegR, {{0, 35}, {L / 2, -40}, {L, 35}})
        .X(ShinL, {{0, 10}, {L / 4, 70}, {L / 2, 15}, {3 * L / 4, 20}, {L, 10}})
        .X(ShinR, {{0, 15}, {L / 4, 20}, {L / 2, 10}, {3 * L / 4, 70}, {L, 15}})
        .PosY(Hips, {{0, 0.95f}, {L / 4, 1.0f}, {L / 2, 0.95f}, {3 * L / 4, 1.0f}, {L, 0.95f}})
        .X(Spine, {{0, 12}, {L, 12}});
    // Without arms, the arm curves are left to the caller, which then sets its own pose on those
    // channels.
    if (arms) {
        c.X(ArmL, {{0, 40}, {L / 2, -40}, {L, 40}})
            .X(ArmR, {{0, -40}, {L / 2, 40}, {L, -40}})
            .X(ForeL, {{0, -50}, {L, -50}})
            .X(ForeR, {{0, -50}, {L, -50}});
    }
}

std::shared_ptr<AnimationClip> IdleClip() {
    Clip c("Idle", 2);
    // One slow breath: the hips sink by 0.02 and return. The arms mirror each other through
    // opposite signs about z.
    c.PosY(Hips, {{0, 0.95f}, {1, 0.93f}, {2, 0.95f}})
        .Z(ArmL, {{0, -8}, {1, -12}, {2, -8}})
        .Z(ArmR, {{0, 8}, {1, 12}, {2, 8}})
        .X(Head, {{0, 0}, {1, 4}, {2, 0}});
    return c.clip;
}
std::shared_ptr<AnimationClip> RunClip() {
    Clip c("Run", 0.6f);
    Stride(c, 0.6f, true);
    return c.clip;
}
std::shared_ptr<AnimationClip> SpinClip() {
    Clip c("Spin", 0.6f);
    Stride(c, 0.6f, false);
    // Equal first and last keys hold both arms out for the whole clip while the legs keep running.
    c.Z(ArmL, {{0, -80}, {0.6f, -80}}).Z(ArmR, {{0, 80}, {0.6f, 80}});
    return c.clip;
}
std::shared_ptr<AnimationClip> JumpClip() {
    Clip c("Jump", 0.6f);
    // Only limbs move here; the hips have no height curve, so the rise of the body has to come
    // from elsewhere.
    c.X(LegL, {{0, 0}, {0.3f, -70}, {0.6f, 0}})
        .X(LegR, {{0, 0}, {0.3f, -60}, {0.6f, 0}})
        .X(ShinL, {{0, 0}, {0.3f, 100}, {0.6f, 0}})
        .X(ShinR, {{0, 0}, {0.3f, 90}, {0.6f, 0}})
        .Z(ArmL, {{0, 0}, {0.3f, -120}, {0.6f, 0}})
        .Z(ArmR, {{0, 0}, {0.3f, 120}, {0.6f, 0}});
    return c.clip;
}
// An overhead chop with the right arm.
std::shared_ptr<AnimationClip> SlashClip(const char* name) {
    Clip c(name, 0.45f);
    Stride(c, 0.45f, false);
    // The arm winds up to -170 by 0.12 s, strikes down to -40 by 0.3 s and returns to its start,
    // while the spine twists back and then follows through.
    c.X(ArmR, {{0, -60}, {0.12f, -170}, {0.3f, -40}, {0.45f, -60}})
        .X(ForeR, {{0, -30}, {0.12f, -40}, {0.3f, 0}, {0.45f, -30}})
        .Y(Spine, {{0, 0}, {0.12f, -20}, {0.3f, 25}, {0.45f, 0}})
        .X(ArmL, {{0, 30}, {0.45f, 30}});
    return c.clip;
}
// A flat sweep across the body.
std::shared_ptr<AnimationClip> ComboClip(const char* name) {
    Clip c(name, 0.45f);
    Stride(c, 0.45f, false);
    // The sweep goes from 80 to -70 about y between 0.12 and 0.3 s. It ends at 0 instead of the
    // starting 60, and the blend into the next state covers the difference.
    c.X(ArmR, {{0, -80}, {0.45f, -80}})
        .Y(ArmR, {{0, 60}, {0.12f, 80}, {0.3f, -70}, {0.45f, 0}})
        .Y(Spine, {{0, 20}, {0.12f, 30}, {0.3f, -35}, {0.45f, 0}})
        .Z(ArmL, {{0, -30}, {0.45f, -30}});
    return c.clip;
}
std::shared_ptr<AnimationClip> ThrowClip() {
    Clip c("Throw", 0.5f);
    // The clip ends leaning forward, not in a neutral pose; the 0.2 blend to Idle straightens the
    // body.
    c.X(ArmR, {{0, -40}, {0.2f, -170}, {0.35f, -70}, {0.5f, -60}})
        .X(Spine, {{0, 0}, {0.2f, -15}, {0.35f, 25}, {0.5f, 15}})
        .X(LegL, {{0, 0}, {0.35f, -30}, {0.5f, -25}})
        .X(LegR, {{0, 0}, {0.35f, 20}, {0.5f, 15}});
    return c.clip;
}
std::shared_ptr<AnimationClip> FlyClip() {
    Clip c("Fly", 0.5f);
    c.Z(ArmL, {{0, -120}, {0.25f, -150}, {0.5f, -120}})
        .Z(ArmR, {{0, 120}, {0.25f, 150}, {0.5f, 120}})
        .X(LegL, {{0, -40}, {0.25f, 30}, {0.5f, -40}})
        .X(LegR, {{0, 30}, {0.25f, -40}, {0.5f, 30}})
        .X(Spine, {{0, -25}, {0.5f, -25}});
    return c.clip;
}
std::shared_ptr<AnimationClip> DieClip() {
    Clip c("Die", 1.0f);
    // The hips tip over to -90 and drop from 0.95 to 0.25, and the last keys leave the body lying
    // down.
    c.X(Hips, {{0, 0}, {0.5f, -85}, {1, -90}})
        .PosY(Hips, {{0, 0.95f}, {0.5f, 0.35f}, {1, 0.25f}})
        .Z(ArmL, {{0, 0}, {0.5f, -90}, {1, -95}})
        .Z(ArmR, {{0, 0}, {0.5f, 90}, {1, 95}});
    return c.clip;
}
std::shared_ptr<AnimationClip> GrabClip() {
    Clip c("Grab", 0.4f);
    Stride(c, 0.4f, false);
    c.X(ArmR, {{0, -20}, {0.2f, -95}, {0.4f, -80}}).X(ForeR, {{0, -40}, {0.2f, 0}, {0.4f, -10}});
    return c.clip;
}

// With a sword: the arm held forward so the blade points down the track.
std::shared_ptr<AnimationClip> IdleSwordClip() {
    Clip c("IdleSword", 2);
    c.PosY(Hips, {{0, 0.95f}, {1, 0.93f}, {2, 0.95f}})
        .X(ArmR, {{0, -75}, {1, -72}, {2, -75}})
        .X(ForeR, {{0, -10}, {2, -10}})
        .Z(ArmL, {{0, -10}, {2, -10}});
    return c.clip;
}
std::shared_ptr<AnimationClip> RunSwordClip() {
    Clip c("RunSword", 0.6f);
    Stride(c, 0.6f, false);
    // The sword arm sways by just 6 degrees, which keeps the blade steady while the free arm
    // swings through 80.
    c.X(ArmR, {{0, -78}, {0.3f, -72}, {0.6f, -78}})
        .X(ForeR, {{0, -8}, {0.6f, -8}})
        .X(ArmL, {{0, -40}, {0.3f, 40}, {0.6f, -40}})
        .X(ForeL, {{0, -50}, {0.6f, -50}});
    return c.clip;
}
std::shared_ptr<AnimationClip> SpinSwordClip() {
    Clip c("SpinSword", 0.6f);
    Stride(c, 0.6f, false);
    c.Z(ArmR, {{0, 88}, {0.6f, 88}}).Z(ArmL, {{0, -70}, {0.6f, -70}});
    return c.clip;
}
} // namespace

std::shared_ptr<engine::AnimatorController> Animations::Character() {
    // Kept for the rest of the program, so callers share one controller and a change to it reaches
    // them all.
    static std::shared_ptr<engine::AnimatorController> built;
    if (built) return built;
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddFloat("speed");
    c->AddBool("spin");
    // Parameters are plain text here, in the transitions below and in the code that sets them, so
    // the spelling has to agree everywhere.
    for (const char* t : {"jump", "slash", "combo", "throw", "fly", "die", "grab"}) c->AddTrigger(t);

    // The returned indices are the handles for the transitions below, while Sword refers to the
    // states' clips by name. Idle, Run, Spin and Fly keep the default arguments, and their clips
    // end on the pose they start with.
    int idle = c->AddState("Idle", IdleClip());
    int run = c->AddState("Run", RunClip());
    int spin = c->AddState("Spin", SpinClip());
    int jump = c->AddState("Jump", JumpClip(), 1, false);
    int slash = c->AddState("Slash", SlashClip("Slash"), 1, false);
    int combo = c->AddState("Combo", ComboClip("Combo"), 1, false);
    int thr = c->AddState("Throw", ThrowClip(), 1, false);
    int fly = c->AddState("Fly", FlyClip());
    int die = c->AddState("Die", DieClip(), 1, false);
    int grab = c->AddState("Grab", GrabClip(), 1, false);

    // Outcomes first: they win over everything else.
    c->AddAnyStateTransition(die).When("die").Duration(0.1f);
    c->AddAnyStateTransition(fly).When("fly").Duration(0.1f);
    c->AddAnyStateTransition(thr).When("throw").Duration(0.05f);
    c->AddAnyStateTransition(slash).When("slash").Duration(0.05f);
    c->AddAnyStateTransition(combo).When("combo").Duration(0.05f);
    c->AddAnyStateTransition(grab).When("grab").Duration(0.05f);
    c->AddAnyStateTransition(jump).When("jump").Duration(0.05f);

    c->AddTransition(idle, run).WhenGreater("speed", 0.1f).Duration(0.15f);
    c->AddTransition(run, idle).WhenLess("speed", 0.1f).Duration(0.2f);
    c->AddTransition(idle, spin).WhenBool("spin", true).Duration(0.1f);
    c->AddTransition(run, spin).WhenBool("spin", true).Duration(0.1f);
    // Spin leads back to Run even if the character has stopped; from there a low speed takes it on
    // to Idle.
    c->AddTransition(spin, run).WhenBool("spin", false).Duration(0.15f);
    for (int s : {jump, slash, combo, grab}) {
        // Added before the plain way to Run, which has no condition and would otherwise be taken
        // even while spin is still set. Both wait for the end of the clip.
        c->AddTransition(s, spin).WhenBool("spin", true).ExitTime(1).Duration(0.1f);
        c->AddTransition(s, run).ExitTime(1).Duration(0.1f);
    }
    // A throw ends in Idle. Fly and Die have no such way out, so they last until a trigger starts
    // another state.
    c->AddTransition(thr, idle).ExitTime(1).Duration(0.2f);

    // The slashes carry the runner forward in the middle of the swing.
    for (int s : {slash, combo}) {
        SlashState& push = c->AddBehaviour<SlashState>(s);
        // The push grows from 0 to 1 at 0.35 and is back to 0 at 0.7; the peak is flat, as its
        // neighbours are equal. Each of the two states has its own SlashState, so both need the
        // curve.
        push.curve = Keys({{0, 0}, {0.35f, 1}, {0.7f, 0}});
    }
    built = c;
    return built;
}

std::shared_ptr<engine::AnimatorOverrideController> Animations::Sword() {
    static std::shared_ptr<engine::AnimatorOverrideController> built;
    auto base = Character();
    // The stored override is reused only while it still wraps the controller that Character
    // returns; otherwise a new one is built around the current base.
    if (built && built->Base() == base) return built;
    auto o = std::make_shared<engine::AnimatorOverrideController>(base);
    // The names have to match those used in Character. Jump, Throw, Fly, Die and Grab are not
    // replaced and play as they do without a sword.
    o->Override("Idle", IdleSwordClip());
    o->Override("Run", RunSwordClip());
    o->Override("Spin", SpinSwordClip());
    o->Override("Slash", SlashClip("SlashSword"));
    o->Override("Combo", ComboClip("ComboSword"));
    built = o;
    return built;
}

} // namespace content
