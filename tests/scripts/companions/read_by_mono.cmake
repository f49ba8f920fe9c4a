# Reads the companion's file with .NET's BinaryFormatter under Mono, through the NRBF tests' C#
# program, and expects the record the game wrote: the HP our own dump of it holds (KEPT), her
# power, the weapon made for her at recruitment (instance 122) and the day she joined.
#   cmake -DMONO_SOURCES=<dir> -DWORK=<dir> -DFILE=<file> -DKEPT=<dump.json> -P read_by_mono.cmake
file(MAKE_DIRECTORY ${WORK})
foreach(step
    "mcs;-nologo;-target:library;-out:${WORK}/Assembly-CSharp.dll;${MONO_SOURCES}/Records.cs"
    "mcs;-nologo;-out:${WORK}/nrbf_check.exe;-r:${WORK}/Assembly-CSharp.dll;${MONO_SOURCES}/Program.cs")
  execute_process(COMMAND ${step} RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${step} failed: ${error}")
  endif()
endforeach()
execute_process(COMMAND mono ${WORK}/nrbf_check.exe dump ${FILE}
  OUTPUT_VARIABLE dump ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Mono could not read ${FILE}: ${error}")
endif()
file(READ ${KEPT} kept)
string(REGEX MATCH "\"name\": \"m_curHp\",[^}]*\"value\": (-?[0-9]+)" found "${kept}")
set(expected "TeammateSerizlizaData{m_curHp=Int32(${CMAKE_MATCH_1}); m_curPower=Int32(80); m_curUsedWeaponIdx=Int32(122);")
string(FIND "${dump}" "${expected}" at)
if(at EQUAL -1 OR NOT dump MATCHES "m_lastRewardDay=Int32\\(24\\)")
  message(FATAL_ERROR "${FILE} is not the scout's record; Mono read:\n${dump}")
endif()
