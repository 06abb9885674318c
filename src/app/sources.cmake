add_executable(coinbrook ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(coinbrook PRIVATE coinbrook_ui)

# The command-line report writer.
include(${CMAKE_CURRENT_LIST_DIR}/report.cmake)
