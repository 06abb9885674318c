target_sources(coinbrook_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clientarea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmmain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmmainload.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmmainsave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmsplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabmodel.cpp
)
