# The end-to-end runs of the real program in a virtual X display, one test a scenario of
# play.py, each with a per-user folder of its own. They take turns, so that the pace a player
# keeps is not lost to the others on a busy machine.
set(vek_e2e_scenarios menu firstlevel finale finale-quit spotdiff seekandfind matchthree tilerot tileswap
    matchtwo jigsaw blocks placeobjects placelocation marsh matchbonus tileswap2 story
    fullscreen boxsignals nomaindocument)
foreach(scenario ${vek_e2e_scenarios})
  add_test(NAME EndToEnd.${scenario}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/playGame.sh ${VEK_GAME_DIR} ${scenario})
  set_tests_properties(EndToEnd.${scenario} PROPERTIES TIMEOUT 900 RESOURCE_LOCK virtual_display)
endforeach()
# The whole story, from a new player to the second story, takes a player about thirteen minutes.
set_tests_properties(EndToEnd.story PROPERTIES TIMEOUT 1500)
