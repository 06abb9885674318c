target_sources(coinbrook_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/collectionfolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmdatapath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmfirst.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmuser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/languagefont.cpp
)
