# bench_reports: times every report type and style on the large collection that bench_load writes.
# The reports page is timed too, on the offscreen platform unless another is chosen.
add_executable(bench_reports ${CMAKE_CURRENT_LIST_DIR}/reports.cpp ${CMAKE_CURRENT_LIST_DIR}/reportspage.cpp)
target_link_libraries(bench_reports PRIVATE coinbrook_ui)
target_include_directories(bench_reports PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(bench_reports PRIVATE
  COINBROOK_BENCH_TRANSLATIONS="${CMAKE_SOURCE_DIR}/tests/fixtures/reportcatalogue/data")
add_dependencies(bench_reports bench_load)
