# Scenario tests drive the game program headless. A chain of them shares one data folder: each
# step runs only after the one before it, and not at all when that one failed.
set(HEADLESS_ENV "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# scenario_chain(FIRST [NEXT...]): the tests in this order, each headless.
function(scenario_chain first)
  set_tests_properties(${first} PROPERTIES FIXTURES_SETUP ${first} ENVIRONMENT "${HEADLESS_ENV}")
  set(previous ${first})
  foreach(step ${ARGN})
    set_tests_properties(${step} PROPERTIES FIXTURES_REQUIRED ${previous} FIXTURES_SETUP ${step}
      ENVIRONMENT "${HEADLESS_ENV}")
    set(previous ${step})
  endforeach()
endfunction()
