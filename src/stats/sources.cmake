target_sources(coinbrook_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/changetracking.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numbertexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statistic.cpp
)
