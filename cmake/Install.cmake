# The installation (cmake --install build --prefix DIR): one folder, DIR/FINOVAR, holds the
# programs, the resource libraries, the engine and the installed data, because the program
# reads one registry value ("Path") for both its program and its data directory. Running
# DIR/FINOVAR/finovar-setup afterwards writes the registry and makes the work directory.
set(FINOVAR_INSTALL_DIR FINOVAR)
foreach(t finovar finovar-setup English French Tapwell Spanwright SpanwrightEnglish SpanwrightFrench)
  if(TARGET ${t})
    install(TARGETS ${t} RUNTIME DESTINATION ${FINOVAR_INSTALL_DIR} LIBRARY DESTINATION ${FINOVAR_INSTALL_DIR})
  endif()
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/bin/finovar-fonts.conf DESTINATION ${FINOVAR_INSTALL_DIR} OPTIONAL)
# The build tree's data directory is also the binary folder of data/: leave CMake's own files.
install(DIRECTORY ${FINOVAR_DATA_OUT}/ DESTINATION ${FINOVAR_INSTALL_DIR}
  PATTERN CMakeFiles EXCLUDE PATTERN "*.cmake" EXCLUDE PATTERN CTestTestfile.cmake EXCLUDE
  PATTERN Makefile EXCLUDE)
