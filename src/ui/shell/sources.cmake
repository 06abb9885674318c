set(sources
  errorbox.cpp
  help.cpp
  messagebox.cpp
  session.cpp
  startup.cpp
  widgethelpers.cpp
)
