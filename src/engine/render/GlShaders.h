#pragma once

#include <string>

namespace engine {

// GLSL bodies of the GL backend's programs. They are written in the common subset of GLSL 3.30
// core and GLSL ES 3.00: Prelude() puts the right #version (and ES precisions) in front, so
// the same source serves desktop GL now and phones later.
struct GlShaders {
    static std::string Prelude(bool es);

    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kShadowVertex;
    static const char* const kShadowFragment;
    static const char* const kLineVertex;
    static const char* const kLineFragment;
    static const char* const kQuadVertex;
    static const char* const kQuadFragment;
};

} // namespace engine
