# bench_backups: saves the long-time collector's collection 100 times, one count changed each time, and prints
# the time of a save and what backups/ then holds.
add_executable(bench_backups ${CMAKE_CURRENT_LIST_DIR}/backups.cpp ${CMAKE_CURRENT_LIST_DIR}/fullcollection.cpp)
target_link_libraries(bench_backups PRIVATE coinbrook_core)
target_compile_definitions(bench_backups PRIVATE COINBROOK_BENCH_PROGRAM="${CMAKE_SOURCE_DIR}")
