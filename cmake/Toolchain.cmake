# Compiler settings, and the helpers every CMakeLists.txt here is written with.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# g++ 12 raises these for sound code: inside std::string, and for the coroutines of a united file.
set(FALSE_ALARMS -Wno-restrict)
if(CMAKE_UNITY_BUILD)
  list(APPEND FALSE_ALARMS -Wno-stringop-overflow -Wno-subobject-linkage)
endif()
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers ${FALSE_ALARMS})
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL FMT_SHARED)
include_directories(${PROJECT_SOURCE_DIR}/src)
if(DUNMARROWFELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
  link_libraries($<TARGET_OBJECTS:sanitizer_defaults>)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Links Debian libraries by their pkg-config names.
function(use_packages target)
  foreach(package ${ARGN})
    if(NOT TARGET PkgConfig::${package})
      pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::${package})
  endforeach()
endfunction()

# The sources in these folders and below. With CMAKE_UNITY_BUILD each folder is compiled as one file, which is several
# times quicker from clean; so a name that is private to a .cpp file must be unique within its folder.
function(sources_in variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
  foreach(source ${found})
    cmake_path(RELATIVE_PATH source OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "in/${folder}" group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  cmake_language(DEFER CALL unite_by_group)
endfunction()

function(unite_by_group)
  get_directory_property(targets BUILDSYSTEM_TARGETS)
  set_property(TARGET ${targets} PROPERTY UNITY_BUILD_MODE GROUP)
endfunction()

# Classes register themselves from their own files, so a library is linked whole.
function(link_whole target)
  foreach(library ${ARGN})
    target_link_libraries(${target} PRIVATE ${library})
  endforeach()
endfunction()

set(STANDARD_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
