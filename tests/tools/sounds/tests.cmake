# The sound maker's synthesis and encoders, checked through the audio layer's decoders.
target_link_libraries(test_tools_sounds PRIVATE vek_soundmaker)
