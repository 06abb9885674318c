set(sources
  frmdatapath.cpp
  frmfirst.cpp
  frmnumbers.cpp
  frmnumbers.ui
  frmuser.cpp
)
