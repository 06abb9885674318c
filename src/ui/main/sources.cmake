set(sources
  clientarea.cpp
  frmmain.cpp
  frmmainload.cpp
  frmmainsave.cpp
  frmsplash.cpp
  tabmodel.cpp
)
