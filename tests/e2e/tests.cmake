# The end-to-end runs of the real program, one test a scenario of play.py. Each starts a virtual X
# display and a per-user folder of its own, so several run at once: each counts as two of CTest's
# parallel slots (the game and its display), so that `ctest -j <cores>` runs half as many
# scenarios as the machine has cores beside the unit tests, and a player's pace is kept.
set(vek_e2e_scenarios menu firstlevel finale finale-quit spotdiff seekandfind matchthree tilerot tileswap
    matchtwo jigsaw blocks placeobjects placelocation marsh matchbonus tileswap2 story
    fullscreen boxsignals nomaindocument)
foreach(scenario ${vek_e2e_scenarios})
  add_test(NAME EndToEnd.${scenario}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/playGame.sh ${VEK_GAME_DIR} ${scenario})
  set_tests_properties(EndToEnd.${scenario} PROPERTIES TIMEOUT 900 PROCESSORS 2)
endforeach()
# The whole story, from a new player to the second story, takes a player about thirteen minutes:
# it starts first, so that the run does not wait for it at the end.
set_tests_properties(EndToEnd.story PROPERTIES TIMEOUT 1500 COST 10000)
