set(sources
  picturerenderer.cpp
)
