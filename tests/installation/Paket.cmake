# The icons and the file type as the build writes them, then a real install into a temporary
# prefix and a real package, each checked with the tools the desktops and Debian use.
# The limits are for a hang only: on a busy machine listing a test program's tests takes more
# than the default 5 s, and cpack and lintian several minutes where they take half a minute alone.
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_executable(installation_symbole Symbole_test.cpp)
target_link_libraries(installation_symbole PRIVATE brimlo_start GTest::gtest GTest::gtest_main)
target_compile_definitions(installation_symbole PRIVATE
    BRIMLO_SYMBOLORDNER="${PROJECT_BINARY_DIR}/daten/hicolor")
add_dependencies(installation_symbole brimlo_daten)
gtest_discover_tests(installation_symbole DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)

add_executable(installation_dateityp Dateityp_test.cpp)
target_link_libraries(installation_dateityp PRIVATE Qt6::Core GTest::gtest GTest::gtest_main)
target_compile_definitions(installation_dateityp PRIVATE
    BRIMLO_MIMEDATEI="${PROJECT_SOURCE_DIR}/daten/de.brimlo.Brimlo.xml")
gtest_discover_tests(installation_dateityp DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)

add_test(NAME installation_prefix
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/installation.sh
        ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
set_tests_properties(installation_prefix PROPERTIES TIMEOUT 600)

# A sanitizer build is no package to ship: its binary needs the sanitizer runtimes.
if(NOT BRIMLO_SANITIZE)
    add_test(NAME installation_paket
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/paket.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
    set_tests_properties(installation_paket PROPERTIES TIMEOUT 1200)
endif()
