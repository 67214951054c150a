/*
 * Checks debug shapes through the store they draw into: each case empties DebugLines, draws,
 * compares the line count and copies the vertices out to look at their colour. The store is
 * static, so lines left by one case would add to the next count. A last part checks a coloured
 * cube's corners and how long it lives.
 */
#include "toolkit/Dbg.h"

#include "engine/render/DebugLines.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vector3;

namespace {

TEST(Dbg, ShapesDrawTheirLineCountsInBlackByDefault) {
    struct Case {
        const char* name;
        void (*draw)();
        std::size_t lines;
    };
    const Case cases[] = {
        {"line", [] { Dbg::Line(Vector3(0, 0, 0), Vector3(1, 0, 0)); }, 1},
        {"sphere", [] { Dbg::Sphere(Vector3(0, 0, 0), 1); }, 30},
        {"cylinder", [] { Dbg::Cylinder(Vector3(0, 0, 0), 1, 2); }, 30},
        {"cube", [] { Dbg::Cube(Vector3(0, 0, 0), Vector3(1, 2, 3)); }, 12},
        {"curve",
         [] {
             // Three points give 2 joining lines and 30 more per point: 2 + 3 * 30 = 92.
             Dbg::Curve({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)}, {}, 0, true, 0.2f);
         },
         2 + 3 * 30},
    };
    for (const Case& c : cases) {
        engine::DebugLines::Clear();
        c.draw();
        EXPECT_EQ(engine::DebugLines::Count(), c.lines) << c.name;
        std::vector<engine::LineVertex> v;
        engine::DebugLines::AppendTo(v);
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v[0].color.r + v[0].color.g + v[0].color.b, 0) << c.name;
        EXPECT_EQ(v[0].color.a, 1) << c.name;
    }
    engine::DebugLines::Clear();
    Dbg::Cube(Vector3(1, 1, 1), Vector3(2, 2, 2), engine::Color(1, 0, 0, 1), 3);
    std::vector<engine::LineVertex> v;
    engine::DebugLines::AppendTo(v);
    for (const auto& p : v) {
        EXPECT_EQ(p.color.r, 1);
        EXPECT_EQ(p.color.g, 0);
        // The second vector is the full size: centre 1, size 2, corners at 0 and 2.
        EXPECT_TRUE(p.x == 0 || p.x == 2);
    }
    engine::DebugLines::Age(2.9f);
    EXPECT_EQ(engine::DebugLines::Count(), 12u);
    engine::DebugLines::Clear();
}

} // namespace
