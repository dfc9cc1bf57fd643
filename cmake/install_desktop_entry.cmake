# Run at install time (app/CMakeLists.txt): installs the desktop entry with
# Exec naming the binary where it was installed, so that a prefix whose
# bin/ is not on the desktop's PATH (~/.local) still starts the game.
# Given ENTRY (the source entry), OUT (a scratch file), APP_ID, BINDIR and
# DATADIR; CMAKE_INSTALL_PREFIX is the prefix of this install.
set(binary "${CMAKE_INSTALL_PREFIX}/${BINDIR}/vexmo")
if(binary MATCHES "[^A-Za-z0-9/._+-]")
  # Quoted as the desktop entry format asks: \, ", ` and $ escaped inside
  # the quotes, and the backslashes of that escaped again as a string's.
  string(REPLACE "\\" "\\\\\\\\" binary "${binary}")
  string(REPLACE "\"" "\\\\\"" binary "${binary}")
  string(REPLACE "`" "\\\\`" binary "${binary}")
  string(REPLACE "$" "\\\\$" binary "${binary}")
  set(binary "\"${binary}\"")
endif()
# A percent sign is a field code unless doubled.
string(REPLACE "%" "%%" binary "${binary}")
file(READ "${ENTRY}" entry)
string(REPLACE "\nExec=vexmo\n" "\nExec=${binary}\n" entry "${entry}")
file(WRITE "${OUT}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${DATADIR}/applications" TYPE FILE
  RENAME "${APP_ID}.desktop" FILES "${OUT}")
