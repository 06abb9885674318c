target_sources(coinbrook_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/picturerenderer.cpp
)
