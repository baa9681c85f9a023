# How a folder under src/ becomes a library, and its twin under tests/ a test program.

include(GoogleTest)

# frellow_floor(<folder> [ON <lower floors>...] [USES <libraries>...])
# The library is named after its folder: offers/game is offers_game_floor.
function(frellow_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "ON;USES")
    string(REPLACE "/" "_" name "${folder}_floor")
    list(TRANSFORM ARG_ON APPEND _floor)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC frellow_options ${ARG_ON} PRIVATE ${ARG_USES})
endfunction()

# frellow_tests(<folder> [FLOOR <floor>] [SUPPORT <lower test folders>...] [USES <libraries>...])
# What lies in the folder's support/ is also offered to the tests of the floors above.
function(frellow_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FLOOR" "SUPPORT;USES")
    string(REPLACE "/" "_" name "${folder}")
    list(TRANSFORM ARG_FLOOR APPEND _floor)
    list(TRANSFORM ARG_SUPPORT APPEND _support)

    file(GLOB_RECURSE support CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/support/*.cpp")
    if(support)
        add_library(${name}_support STATIC ${support})
        set(scope PUBLIC)
    else()
        add_library(${name}_support INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name}_support ${scope} "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name}_support ${scope} ${ARG_FLOOR} ${ARG_SUPPORT} ${ARG_USES} GTest::gmock)

    file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp")
    list(FILTER tests EXCLUDE REGEX "/support/")
    if(tests)
        add_executable(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE ${name}_support GTest::gmock_main)
        add_dependencies(${name}_tests assets)
        gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." TEST_FILTER "-DISABLED_*"
                             DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
