set(sources
  frmdatapath.cpp
  frmfirst.cpp
  frmuser.cpp
)
