# The audio resource tests make their sound files with the sound maker's encoders.
target_link_libraries(test_framework_resources PRIVATE vek_soundmaker)
