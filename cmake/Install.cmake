# The installation (cmake --install build --prefix DIR): one folder, DIR/FINOVAR, holds the
# programs, the shared libraries (ours, the resource libraries, the engine) and the
# installed data, because the program reads one registry value ("Path") for both its
# program and its data directory. Running DIR/FINOVAR/finovar-setup afterwards writes the
# registry and makes the work directory.
set(FINOVAR_INSTALL_DIR FINOVAR)

function(_finovar_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _finovar_targets_below(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every program and shared library of the product; test helpers and build-time tools stay out.
_finovar_targets_below(${PROJECT_SOURCE_DIR} _finovar_all_targets)
foreach(t ${_finovar_all_targets})
  get_target_property(type ${t} TYPE)
  get_target_property(src ${t} SOURCE_DIR)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
  # finovar-ledger is a tool of the product's users, installed beside the program.
  if((rel MATCHES "^(tests|tools)(/|$)" AND NOT t STREQUAL "finovar-ledger") OR t STREQUAL "finovar-sample")
    continue()
  endif()
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    # Everything lies in one folder: the programs find their shared libraries beside them.
    set_target_properties(${t} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${t} RUNTIME DESTINATION ${FINOVAR_INSTALL_DIR} LIBRARY DESTINATION ${FINOVAR_INSTALL_DIR})
  endif()
endforeach()

install(FILES ${CMAKE_BINARY_DIR}/bin/finovar-fonts.conf DESTINATION ${FINOVAR_INSTALL_DIR} OPTIONAL)
# The build tree's data directory is also the binary folder of data/: leave CMake's own files.
install(DIRECTORY ${FINOVAR_DATA_OUT}/ DESTINATION ${FINOVAR_INSTALL_DIR}
  PATTERN CMakeFiles EXCLUDE PATTERN "*.cmake" EXCLUDE PATTERN CTestTestfile.cmake EXCLUDE
  PATTERN Makefile EXCLUDE PATTERN topics.stamp EXCLUDE)
# The bridge data editor's help topics, one folder per language beside the program.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/SNW98English ${CMAKE_BINARY_DIR}/bin/SNW98French
  DESTINATION ${FINOVAR_INSTALL_DIR} OPTIONAL)
# The program's picture for the desktop entry that finovar-setup installs.
install(FILES ${PROJECT_SOURCE_DIR}/resources/art/icon-main.svg DESTINATION ${FINOVAR_INSTALL_DIR} RENAME finovar.svg)
