# Reads the field map's state file with .NET's BinaryFormatter under Mono, through the map state
# check program of the map tests, and expects the crate emptied in the first run (collect point 2)
# to be recorded as collected.
#   cmake -DMONO_SOURCES=<dir> -DWORK=<dir> -DSTATE=<file> -P check_state.cmake
file(MAKE_DIRECTORY ${WORK})
foreach(step
    "mcs;-nologo;-target:library;-out:${WORK}/Assembly-CSharp.dll;${MONO_SOURCES}/MapRecords.cs"
    "mcs;-nologo;-out:${WORK}/map_state_check.exe;-r:${WORK}/Assembly-CSharp.dll;${MONO_SOURCES}/MapStateCheck.cs")
  execute_process(COMMAND ${step} RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${step} failed: ${error}")
  endif()
endforeach()
execute_process(COMMAND mono ${WORK}/map_state_check.exe dump ${STATE}
  OUTPUT_VARIABLE dump ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Mono could not read ${STATE}: ${error}")
endif()
if(NOT dump MATCHES "\ncollect [0-9.]+ [^\n]* True -1 -1 2[ \n]")
  message(FATAL_ERROR "${STATE} does not hold the emptied crate; Mono read:\n${dump}")
endif()
