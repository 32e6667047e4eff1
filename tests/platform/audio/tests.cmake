# The audio tests make their sound files with the sound maker's encoders.
target_link_libraries(test_platform_audio PRIVATE vek_soundmaker)
