# The browser build (WebAssembly + WebGL 2 through emscripten). SDL2 and Bullet come from a prefix
# built for the browser by scripts/web-setup.sh (FR_WEB_PREFIX); header-only libraries are taken
# from the machine's own include folder, one library at a time, so no host header leaks in.
if(NOT FR_WEB_PREFIX OR NOT EXISTS "${FR_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "FR_WEB_PREFIX must name the prefix scripts/web-setup.sh built (run scripts/web-build.sh)")
endif()

set(fr_web_include ${PROJECT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${fr_web_include})
foreach(lib nlohmann stb)
    if(NOT EXISTS ${fr_web_include}/${lib})
        file(CREATE_LINK /usr/include/${lib} ${fr_web_include}/${lib} SYMBOLIC)
    endif()
endforeach()

# Exceptions are on everywhere: the game and its libraries throw and catch.
add_compile_options(-fexceptions)
# The coroutine shim (compat/coroutine) uses the toolchain's experimental coroutines on purpose.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_library(fr_platform INTERFACE)
# Searched before the compiler's own SDL 1 headers, which <SDL.h> would find otherwise.
target_include_directories(fr_platform INTERFACE ${FR_WEB_PREFIX}/include/SDL2)
# compat/ fills the gaps of the browser's C++ library (coroutines, floating-point from_chars).
target_include_directories(fr_platform SYSTEM INTERFACE ${PROJECT_SOURCE_DIR}/web/compat ${fr_web_include}
                                                        ${FR_WEB_PREFIX}/include ${FR_WEB_PREFIX}/include/bullet)
target_link_libraries(fr_platform INTERFACE ${FR_WEB_PREFIX}/lib/libSDL2.a ${FR_WEB_PREFIX}/lib/libBulletSoftBody.a
                                            ${FR_WEB_PREFIX}/lib/libBulletDynamics.a
                                            ${FR_WEB_PREFIX}/lib/libBulletCollision.a
                                            ${FR_WEB_PREFIX}/lib/libLinearMath.a)
target_link_options(fr_platform INTERFACE -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
                                          -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1
                                          -sENVIRONMENT=web -sEXIT_RUNTIME=0
                                          # settings whose '$' CMake's link scripts would double
                                          @${PROJECT_SOURCE_DIR}/web/link-flags.txt)
set(fr_engine_deps fr_platform)

# The program's extra files in the browser: its pages and the bundled font.
set(fr_web_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${fr_web_font})
    message(FATAL_ERROR "${fr_web_font} is missing (Debian package fonts-dejavu-core)")
endif()
find_program(FR_NODE node REQUIRED)
function(fr_web_program target)
    set_target_properties(${target} PROPERTIES SUFFIX ".js")
    target_link_options(${target} PRIVATE "--embed-file=${fr_web_font}@/fonts/DejaVuSans.ttf"
                                          "--pre-js=${PROJECT_SOURCE_DIR}/web/storage.js"
                                          "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','UTF8ToString']")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/storage.js
                                                              ${PROJECT_SOURCE_DIR}/web/link-flags.txt
                                                              ${PROJECT_SOURCE_DIR}/web/index.html
                                                              ${PROJECT_SOURCE_DIR}/web/sw.js
                                                              ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest
                                                              ${PROJECT_SOURCE_DIR}/web/icons.cjs)
    # The page, its installable app's manifest and icons (drawn by web/icons.cjs) and the
    # offline worker, all named by the build's hash (web/stamp.cmake).
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${FR_NODE} ${PROJECT_SOURCE_DIR}/web/icons.cjs $<TARGET_FILE_DIR:${target}>
                       COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/web -DOUT=$<TARGET_FILE_DIR:${target}>
                               -P ${PROJECT_SOURCE_DIR}/web/stamp.cmake)
endfunction()
