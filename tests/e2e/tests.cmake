# The end-to-end run of the real program in a virtual X display.
add_test(NAME EndToEnd.PlayTheRealProgram
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/playGame.sh ${VEK_GAME_DIR} "")
set_tests_properties(EndToEnd.PlayTheRealProgram PROPERTIES TIMEOUT 600)
