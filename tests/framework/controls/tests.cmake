# The controls' sound tests play sounds the sound maker's encoders make.
if(TARGET test_framework_controls)
  target_link_libraries(test_framework_controls PRIVATE vek_soundmaker)
endif()
