/*
 * Places itself at the target plus the offset in LateUpdate, aiming one unit above its origin.
 */
#include "content/demo/DemoFollow.h"

namespace content::demo {

void DemoFollow::LateUpdate() {
    engine::Transform* t = target.Get();
    if (!t) return;
    tf().SetPosition(t->Position() + offset);
    tf().LookAt(t->Position() + engine::Vector3(0, 1, 0));
}

} // namespace content::demo
