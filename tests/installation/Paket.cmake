# The icons and the file type as the build writes them, then a real install into a temporary
# prefix and a real package, each checked with the tools the desktops and Debian use.
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_executable(installation_symbole Symbole_test.cpp)
target_link_libraries(installation_symbole PRIVATE brimlo_start GTest::gtest GTest::gtest_main)
target_compile_definitions(installation_symbole PRIVATE
    BRIMLO_SYMBOLORDNER="${PROJECT_BINARY_DIR}/daten/hicolor")
add_dependencies(installation_symbole brimlo_daten)
gtest_discover_tests(installation_symbole PROPERTIES TIMEOUT 60)

add_executable(installation_dateityp Dateityp_test.cpp)
target_link_libraries(installation_dateityp PRIVATE Qt6::Core GTest::gtest GTest::gtest_main)
target_compile_definitions(installation_dateityp PRIVATE
    BRIMLO_MIMEDATEI="${PROJECT_SOURCE_DIR}/daten/de.brimlo.Brimlo.xml")
gtest_discover_tests(installation_dateityp PROPERTIES TIMEOUT 60)

add_test(NAME installation_prefix
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/installation.sh
        ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
set_tests_properties(installation_prefix PROPERTIES TIMEOUT 120)

# A sanitizer build is no package to ship: its binary needs the sanitizer runtimes.
if(NOT BRIMLO_SANITIZE)
    add_test(NAME installation_paket
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/paket.sh
            ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
    set_tests_properties(installation_paket PROPERTIES TIMEOUT 300)
endif()
