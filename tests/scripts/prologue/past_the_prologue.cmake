# Dumps a player file with the savefile tool and checks that it holds a player past the prologue:
# no longer a new player, the field outside the cave unlocked, and the lessons of the prologue
# finished (move, collect, equip, eat, attack, durability, change map, minimap, bag).
#   cmake -DSAVEFILE=<tool> -DFILE=<gamedata.assets> -P past_the_prologue.cmake
cmake_minimum_required(VERSION 3.19)
execute_process(COMMAND ${SAVEFILE} dump ${FILE} OUTPUT_VARIABLE dump ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "savefile dump ${FILE} failed: ${error}")
endif()
string(JSON newPlayer GET "${dump}" m_isNewPlayer)
if(newPlayer)
  message(FATAL_ERROR "${FILE} still holds a new player:\n${dump}")
endif()
string(JSON maps GET "${dump}" m_curUnlockMap)
if(NOT maps MATCHES "\"Prefabs/map/CaveOutSide\"")
  message(FATAL_ERROR "${FILE} has not unlocked Prefabs/map/CaveOutSide: ${maps}")
endif()
string(JSON lessons GET "${dump}" m_teachedValue)
foreach(lesson 0 1 2 3 4 7 8 10 14)
  math(EXPR bit "(${lessons} >> ${lesson}) & 1")
  if(NOT bit EQUAL 1)
    message(FATAL_ERROR "lesson ${lesson} is not finished in ${FILE} (lessons ${lessons})")
  endif()
endforeach()
