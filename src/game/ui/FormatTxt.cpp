/*
 * Writes a number into a text through its format; without a text nothing happens.
 */
#include "game/ui/FormatTxt.h"

#include "engine/math/NumberText.h"
#include "engine/ui/Text.h"
#include "game/ui/A.Format.h"

void FormatTxt::Data(float data) {
    if (!txt) return;
    const std::string number = engine::NumberText::General(data);
    txt->text = A::Format(format, {"(data)", number});
}
