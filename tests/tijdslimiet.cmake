# Read by CTest, not by CMake: every test gets a time limit, so that one that hangs (a window
# waiting for an event, a device that never plays, a pipe) fails on its own in place of holding up
# the run. The slowest test takes under 10 s in the dev build; the sanitizers make it several
# times slower.
#
# The limit is set where CTest adds a test, because gtest_discover_tests adds its tests only
# here, at test time, where no step at configure time reaches them. A TIMEOUT that a test sets
# afterwards would take its place.
include_guard(GLOBAL)

function(add_test naam)
    # Passed on one by one in brackets: an empty argument or one with a ';' stays as it was.
    set(argumenten "")
    math(EXPR laatste "${ARGC} - 1")
    foreach(i RANGE ${laatste})
        string(APPEND argumenten " [==[${ARGV${i}}]==]")
    endforeach()
    cmake_language(EVAL CODE "_add_test(${argumenten})")
    set_tests_properties("${naam}" PROPERTIES TIMEOUT 180)
endfunction()
