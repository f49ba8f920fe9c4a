# Helpers that keep each folder's CMakeLists.txt to a line or two.

set(PROJECT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)

function(project_warnings target)
  target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
  if(WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# add_project_subdirectories(root): add_subdirectory for every folder below root that has a
# CMakeLists.txt, outermost first; a folder whose parent has one is left to that parent.
function(add_project_subdirectories root)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${root})
    return()
  endif()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    get_filename_component(parent ${dir} DIRECTORY)
    if(EXISTS ${parent}/CMakeLists.txt AND NOT parent STREQUAL CMAKE_SOURCE_DIR)
      continue()
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# folder_library(NAME name [RECURSE] [DEPS ...] [PRIVATE_DEPS ...]): a static library of every
# .cpp in the calling folder (not below it; with RECURSE, also in every folder below it, for a
# subsystem split into folders by concept that still links as one library). Headers are
# included as "engine/core/object.hpp" from the source root.
function(folder_library)
  cmake_parse_arguments(ARG "RECURSE" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    # A folder that so far has only headers.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${sources})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^(engine|framework|player|world|combat|screens|story)(/|$)")
    set_property(GLOBAL APPEND PROPERTY PROJECT_LIBRARIES ${ARG_NAME})
  endif()
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  project_warnings(${ARG_NAME})
endfunction()

# link_whole(target lib ...): links every object of the given project libraries, so that
# components that register themselves by a static object are present even when no code names them.
function(link_whole target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE ${lib})
    get_target_property(kind ${lib} TYPE)
    if(NOT kind STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    # One option per library: CMake drops repeated options, so the switches must not stand alone.
    target_link_options(${target} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${lib}>,--no-whole-archive")
  endforeach()
endfunction()

# link_whole_game(target): links every library of the engine and the game whole: the game program, and tests that
# need every component of the content pack (opening every view, loading every map).
function(link_whole_game target)
  get_property(libs GLOBAL PROPERTY PROJECT_LIBRARIES)
  link_whole(${target} ${libs})
endfunction()

# folder_program(name [GAME] LIBS ... DEPS ...): an executable of every .cpp in the calling
# folder, linked whole with the project libraries (GAME: with every library of the engine and the
# game). Returns FALSE in ${name}_made when the folder has no sources yet.
function(folder_program name)
  cmake_parse_arguments(ARG "GAME" "" "LIBS;DEPS;RUNTIME" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(${name}_made FALSE PARENT_SCOPE)
    return()
  endif()
  add_executable(${name} ${sources})
  if(ARG_GAME)
    link_whole_game(${name})
  endif()
  link_whole(${name} ${ARG_LIBS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${ARG_RUNTIME})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE SOURCE_ROOT="${CMAKE_SOURCE_DIR}")
  project_warnings(${name})
  set(${name}_made TRUE PARENT_SCOPE)
endfunction()

# folder_tests(NAME name [GAME] LIBS ...): one GoogleTest program of every .cpp in the calling
# folder, registered with CTest case by case. Tests run with the source root as working directory.
function(folder_tests)
  cmake_parse_arguments(ARG "GAME" "NAME" "LIBS;DEPS" ${ARGN})
  set(game)
  if(ARG_GAME)
    set(game GAME)
  endif()
  folder_program(${ARG_NAME} ${game} LIBS ${ARG_LIBS} DEPS ${ARG_DEPS} RUNTIME GTest::gtest GTest::gmock GTest::gtest_main)
  if(${ARG_NAME}_made)
    gtest_discover_tests(${ARG_NAME} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()

# folder_bench(NAME name LIBS ...): one Google Benchmark program of every .cpp in the folder.
function(folder_bench)
  cmake_parse_arguments(ARG "GAME" "NAME" "LIBS;DEPS" ${ARGN})
  set(game)
  if(ARG_GAME)
    set(game GAME)
  endif()
  folder_program(${ARG_NAME} ${game} LIBS ${ARG_LIBS} DEPS ${ARG_DEPS} RUNTIME benchmark::benchmark benchmark::benchmark_main)
endfunction()
