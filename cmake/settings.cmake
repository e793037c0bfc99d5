# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(TESSIMAR_WARNINGS_AS_ERRORS "Fail the build on any warning" OFF)
set(TESSIMAR_SANITIZERS "" CACHE STRING "The argument of -fsanitize=, if any")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(TESSIMAR_SANITIZERS)
    add_compile_options(-fsanitize=${TESSIMAR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TESSIMAR_SANITIZERS})
endif()

add_library(tessimar_settings INTERFACE)
target_include_directories(tessimar_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(tessimar_settings INTERFACE GLM_FORCE_CTOR_INIT)
# Star counts depend on every float operation being rounded on its own.
target_compile_options(tessimar_settings INTERFACE -ffp-contract=off
    -Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${TESSIMAR_WARNINGS_AS_ERRORS}>:-Werror>
    # GCC 12 reports these inside the standard library's own string and vector code.
    -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)

# A library of all sources in FOLDERS but their main.cpp.
function(tessimar_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PRIVATE" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATE})
    if(LAYER_FOLDERS MATCHES "^tools/")
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    endif()
endfunction()

# A program made of a folder's main.cpp and one layer.
function(tessimar_program name folder layer)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${layer})
endfunction()
