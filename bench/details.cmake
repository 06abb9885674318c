# bench_details: times the coin details panel and the years table on the real widgets (offscreen), with the
# shipped catalogue and a collection in which every variant is counted.
add_executable(bench_details ${CMAKE_CURRENT_LIST_DIR}/details.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.cpp ${CMAKE_CURRENT_LIST_DIR}/fullcollection.cpp)
target_link_libraries(bench_details PRIVATE coinbrook_ui Qt6::Test)
target_compile_definitions(bench_details PRIVATE COINBROOK_BENCH_PROGRAM="${CMAKE_SOURCE_DIR}")
