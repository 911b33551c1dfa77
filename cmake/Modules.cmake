# starstair_module(NAME [USES module...] [PRIVATE library...])
#
# Makes a static library of the sources in the current folder. Headers are included by their
# folder ("engine/scene/Node.h", "state/CGameConfig.h"), and a module sees only its own folder and
# those of the modules it uses, so an include that points the wrong way does not build.
function(starstair_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} STATIC ${sources})

  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# starstair_tests(NAME USES module... [PRIVATE library...])
#
# Makes the GoogleTest program NAME_tests of the sources in the current folder.
function(starstair_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${arg_USES} ${arg_PRIVATE} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                                   ASSET_DIR="${PROJECT_BINARY_DIR}/assets")
  add_dependencies(${name}_tests assets)
  # The sanitized build keeps its optimisation; elsewhere tests compile much faster without.
  if(NOT STARSTAIR_SANITIZE)
    target_compile_options(${name}_tests PRIVATE -O0)
  endif()
  gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# starstair_without_sanitizers()
#
# Builds the targets that follow, in the current folder and below, as the ordinary build does.
function(starstair_without_sanitizers)
  foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_directory_property(options ${property})
    list(FILTER options EXCLUDE REGEX "sanitize")
    set_directory_properties(PROPERTIES ${property} "${options}")
  endforeach()
  set(CMAKE_CXX_FLAGS_RELEASE "-O2" PARENT_SCOPE)
endfunction()
