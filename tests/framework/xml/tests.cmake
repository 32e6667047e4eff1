# The element set's fixture document plays sounds the sound maker's encoders make.
if(TARGET test_framework_xml)
  target_link_libraries(test_framework_xml PRIVATE vek_soundmaker)
endif()
