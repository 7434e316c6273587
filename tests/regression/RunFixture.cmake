# One stored-output fixture (CMakeLists.txt registers one test per fixture folder): runs the
# ledger runner on the fixture's case and record and compares its JSON with expected.json.
# With FINOVAR_REGRESSION_STORE=1 in the environment it writes the run's output as the new
# expected.json instead, for review before it is committed (store-output.sh).
#   -DRUNNER= -DCOMPARE= -DFIXTURE=<source folder> -DCASE=<compiled Bridge.f98> -DCONCEPT=
#   -DOUT=<folder for the run's output> [-DDATA_DIR=]
set(args --case ${CASE} --concept ${CONCEPT})
if(EXISTS ${FIXTURE}/record.json)
  list(APPEND args --record ${FIXTURE}/record.json)
endif()
if(DATA_DIR)
  list(APPEND args --data-dir ${DATA_DIR})
endif()
# arguments.txt: further arguments, one a line (--edition Belmora, --setting CapGainsIncRate=0.75).
if(EXISTS ${FIXTURE}/arguments.txt)
  file(STRINGS ${FIXTURE}/arguments.txt lines)
  foreach(line ${lines})
    if(NOT line MATCHES "^#" AND NOT line STREQUAL "")
      separate_arguments(words UNIX_COMMAND "${line}")
      list(APPEND args ${words})
    endif()
  endforeach()
endif()
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${RUNNER} ${args} OUTPUT_FILE ${OUT}/output.json ERROR_VARIABLE messages
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${RUNNER} ${args}\nended with ${status}:\n${messages}")
endif()
if("$ENV{FINOVAR_REGRESSION_STORE}" STREQUAL "1")
  file(COPY_FILE ${OUT}/output.json ${FIXTURE}/expected.json)
  message(STATUS "Stored ${FIXTURE}/expected.json: review it (git diff) before committing it")
  return()
endif()
if(NOT EXISTS ${FIXTURE}/expected.json)
  message(FATAL_ERROR "${FIXTURE} has no expected.json: tests/regression/store-output.sh writes one")
endif()
execute_process(COMMAND ${COMPARE} ${FIXTURE}/expected.json ${OUT}/output.json RESULT_VARIABLE same
                ERROR_VARIABLE differences)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "The run differs from ${FIXTURE}/expected.json (output in ${OUT}/output.json):\n${differences}")
endif()
