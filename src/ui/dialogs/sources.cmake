set(sources
  frmdatapath.cpp
  frmdatapath.ui
  frmfirst.cpp
  frmfirst.ui
  frmuser.cpp
  frmuser.ui
)
