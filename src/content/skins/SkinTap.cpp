/*
 * Turns a press into a SkinShop call: kOpen and kClose have their own, anything else goes to Pick
 * as an index.
 */
#include "content/skins/SkinTap.h"

#include "content/skins/SkinShop.h"
#include "game/audio/Sfx.h"

namespace content {

void SkinTap::OnPointerDown(const engine::PointerEventData&) {
    SkinShop* s = shop.Get();
    if (!s) return;
    Sfx::Play(Cue::Button);
    if (what == kOpen)
        s->Open();
    else if (what == kClose)
        s->Close();
    else
        s->Pick(what);
}

} // namespace content
