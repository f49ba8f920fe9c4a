# Dumps a player file with the savefile tool and compares it with the expected dump; the save
# time, which each save stamps anew, is left out of both.
#   cmake -DSAVEFILE=<tool> -DFILE=<gamedata.assets> -DEXPECTED=<dump.json> -P compare_dump.cmake
execute_process(COMMAND ${SAVEFILE} dump ${FILE} OUTPUT_VARIABLE actual ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "savefile dump ${FILE} failed: ${error}")
endif()
file(READ ${EXPECTED} expected)
string(REGEX REPLACE "[^\n]*\"saveTime\"[^\n]*\n" "" actual "${actual}")
string(REGEX REPLACE "[^\n]*\"saveTime\"[^\n]*\n" "" expected "${expected}")
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "${FILE} differs from ${EXPECTED}; it holds:\n${actual}")
endif()
