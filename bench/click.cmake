# bench_click: times a plus click, a page switch, opening the copies editor and the recovery file's write after a
# change on the real widgets (offscreen),
# with the shipped catalogue and a collection in which every variant is counted.
add_executable(bench_click ${CMAKE_CURRENT_LIST_DIR}/click.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.cpp ${CMAKE_CURRENT_LIST_DIR}/fullcollection.cpp)
target_link_libraries(bench_click PRIVATE coinbrook_ui Qt6::Test)
target_compile_definitions(bench_click PRIVATE COINBROOK_BENCH_PROGRAM="${CMAKE_SOURCE_DIR}")
