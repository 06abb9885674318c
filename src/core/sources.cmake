target_sources(coinbrook_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programpaths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texthelpers.cpp
)
target_sources(coinbrook_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
)
target_sources(coinbrook_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/messagebox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session.cpp
)
