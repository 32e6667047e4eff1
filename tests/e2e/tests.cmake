# The end-to-end runs of the real program in a virtual X display, one test a scenario of
# play.py, each with a per-user folder of its own so that they run side by side.
foreach(scenario menu story finale-quit spotdiff seekandfind)
  add_test(NAME EndToEnd.${scenario}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/playGame.sh ${VEK_GAME_DIR} ${scenario})
endforeach()
set_tests_properties(EndToEnd.menu EndToEnd.finale-quit EndToEnd.spotdiff EndToEnd.seekandfind PROPERTIES TIMEOUT 600)
set_tests_properties(EndToEnd.story PROPERTIES TIMEOUT 1800)
