include(CMakeParseArguments)

# tessaline_add_library(<name> SOURCES ... [LIBS ...] [WIDGETS])
# Models are built without WIDGETS and may not link QtWidgets, which keeps them testable
# without a display; page libraries pass WIDGETS.
function(tessaline_add_library name)
    cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_WIDGETS)
        foreach(lib IN LISTS ARG_LIBS)
            if(lib MATCHES "Widgets|_pages$|tessaline_ui$")
                message(FATAL_ERROR "${name} is a model library and may not link ${lib}")
            endif()
        endforeach()
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    tessaline_target_warnings(${name})
endfunction()

# tessaline_add_test(<name> SOURCES ... [LIBS ...] [GUI])
# One executable per test file group, registered with CTest. GUI tests get a QApplication
# on the offscreen platform; every test can find the shipped data through TESSALINE_DATA_DIR.
function(tessaline_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE tessaline_test_qtmain ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock ${ARG_LIBS})
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    tessaline_target_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSALINE_DATA_DIR=${PROJECT_SOURCE_DIR}/data;TESSALINE_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp"
        TIMEOUT 300)
endfunction()
