/*
 * Makes short-lived world texts and animates them. Text builds the object and schedules its
 * removal, Dress adds the script with the values of a style, and Update then drives size, height
 * and alpha from the pop's age.
 */
#include "content/feel/Pop.h"

#include "content/art/Palette.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Text3D.h"
#include "game/camera/CamRot.h"

#include <algorithm>

namespace content {

namespace {
struct Look {
    engine::Color color;
    float size, rise, life;
};

Look LookOf(Pop::Style s) {
    switch (s) {
    case Pop::Style::Gain:
        return {palette::Gold, 0.9f, 1.6f, 0.8f};
    case Pop::Style::Loss:
        return {palette::Rgb(255, 82, 82), 0.9f, 1.2f, 0.9f};
    case Pop::Style::Multiplier:
        return {palette::Rgb(255, 241, 118), 3.2f, 0.3f, 2.6f};
    case Pop::Style::Alarm:
        return {palette::Rgb(255, 82, 82), 1.3f, 0.4f, 2.0f};
    }
    // Reached only by a value outside the enum. Its life of 1 keeps the division in Update valid.
    return {engine::Color::White(), 1, 1, 1};
}
} // namespace

Pop* Pop::Text(const engine::Vector3& pos, const std::string& words, Style style) {
    auto* obj = engine::SceneObject::Create("Pop");
    obj->GetTransform().SetPosition(pos);
    auto* t = obj->AddComponent<engine::Text3D>();
    t->SetText(words);
    t->SetFontPixelSize(96);
    t->castShadows = false;
    obj->AddComponent<CamRot>();
    // The Text3D has to be on the object by now, since Dress colours and sizes the one it finds.
    Pop* pop = Dress(*obj, style);
    engine::Object::Destroy(obj, pop->life);
    return pop;
}

// Schedules no removal: whoever dresses an object of its own also has to remove it.
Pop* Pop::Dress(engine::SceneObject& obj, Style style) {
    const Look look = LookOf(style);
    auto* pop = obj.AddComponent<Pop>();
    pop->color = look.color;
    pop->size = look.size;
    pop->rise = look.rise;
    pop->life = look.life;
    if (auto* t = obj.GetComponent<engine::Text3D>()) {
        t->SetColor(look.color);
        // Half size is where the growth curve starts at age 0, so the text does not flash at full
        // size before its first Update.
        t->SetSize(look.size * 0.5f);
    }
    return pop;
}

void Pop::Update() {
    const float dt = engine::Time::DeltaTime();
    age += dt;
    auto* text = GetComponent<engine::Text3D>();
    if (!text) return;
    // Out to 1.2 of the size in the first 0.1 s, back to 1 by 0.2 s.
    const float grow = age < 0.1f ? 0.5f + 7.0f * age : (age < 0.2f ? 1.2f - 2.0f * (age - 0.1f) : 1.0f);
    text->SetSize(size * grow);
    GetTransform().SetPosition(GetTransform().Position() + engine::Vector3(0, rise * dt, 0));
    // Stays at 1 until the last 35% of the life: a Gain of 0.8 s starts to fade at 0.52 s and
    // reaches 0 at 0.8 s.
    const float fade = std::clamp((life - age) / (0.35f * life), 0.0f, 1.0f);
    text->SetColor(engine::Color(color.r, color.g, color.b, color.a * fade));
}

} // namespace content
