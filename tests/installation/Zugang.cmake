# The window as a screen reader meets it, on a display and accessibility bus of the test's
# own (zugang_sitzung.sh): the toolkit's accessibility tree and its events, which reach a test
# only through a platform's active bridge, and the same tree read over AT-SPI.
find_package(Qt6 REQUIRED COMPONENTS Test)

set(ZUGANG_SITZUNG ${CMAKE_CURRENT_SOURCE_DIR}/zugang_sitzung.sh)

add_executable(zugang_baum_test zugang_baum_test.cpp)
target_include_directories(zugang_baum_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/fenster)
target_link_libraries(zugang_baum_test PRIVATE brimlo_start Qt6::Test)
set_target_properties(zugang_baum_test PROPERTIES AUTOMOC ON)
add_test(NAME zugang_baum COMMAND ${ZUGANG_SITZUNG} env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    $<TARGET_FILE:zugang_baum_test>)

add_executable(zugang_aufgabe_test zugang_aufgabe_test.cpp)
target_include_directories(zugang_aufgabe_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/fenster)
target_link_libraries(zugang_aufgabe_test PRIVATE brimlo_start Qt6::Test)
set_target_properties(zugang_aufgabe_test PROPERTIES AUTOMOC ON)
add_test(NAME zugang_aufgabe COMMAND ${ZUGANG_SITZUNG} env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    $<TARGET_FILE:zugang_aufgabe_test>)

add_test(NAME zugang_atspi COMMAND ${ZUGANG_SITZUNG} /usr/bin/python3
    ${CMAKE_CURRENT_SOURCE_DIR}/zugang_atspi.py $<TARGET_FILE:brimlo>)

add_test(NAME zugang_groesse COMMAND ${ZUGANG_SITZUNG} /usr/bin/python3
    ${CMAKE_CURRENT_SOURCE_DIR}/zugang_groesse.py $<TARGET_FILE:brimlo>)

# Each waits for the display, the buses and the window as long as they take on a busy machine,
# bounded well below this only against a hang; each has a display and buses of its own, so
# they run side by side.
set_tests_properties(zugang_baum zugang_aufgabe zugang_atspi zugang_groesse PROPERTIES TIMEOUT 600)
