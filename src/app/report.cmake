# coinbrook-report: writes one report of a collection to a file or to standard output, without the window.
add_executable(coinbrook-report ${CMAKE_CURRENT_LIST_DIR}/coinbrook_report.cpp ${CMAKE_CURRENT_LIST_DIR}/reportimport.cpp)
target_link_libraries(coinbrook-report PRIVATE coinbrook_core)
