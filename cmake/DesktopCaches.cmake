# Brings the desktop's caches up to date for the installed entry and icons, so that the
# program is offered for font files at once. A staged install (DESTDIR set, as a package
# build does) leaves that to the package's own scripts. Tools that are not there are
# skipped: the caches are a convenience of desktops that have them.
# Expects GLYPHARA_DATA_DIR: the installed data folder (…/share).
if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
find_program(GLYPHARA_UPDATE_DESKTOP_DATABASE update-desktop-database)
if(GLYPHARA_UPDATE_DESKTOP_DATABASE AND IS_DIRECTORY "${GLYPHARA_DATA_DIR}/applications")
  execute_process(COMMAND "${GLYPHARA_UPDATE_DESKTOP_DATABASE}" -q "${GLYPHARA_DATA_DIR}/applications")
endif()
find_program(GLYPHARA_UPDATE_ICON_CACHE gtk-update-icon-cache)
if(GLYPHARA_UPDATE_ICON_CACHE AND IS_DIRECTORY "${GLYPHARA_DATA_DIR}/icons/hicolor")
  execute_process(COMMAND "${GLYPHARA_UPDATE_ICON_CACHE}" -q -t -f "${GLYPHARA_DATA_DIR}/icons/hicolor")
endif()
