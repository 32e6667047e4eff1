if(TARGET test_framework_xml)
  # The element set's fixture document plays sounds the sound maker's encoders make.
  target_link_libraries(test_framework_xml PRIVATE vek_soundmaker)
  # A fixture screen draws its caption with the sheets the font-sheet maker renders.
  get_property(font_folder GLOBAL PROPERTY VEK_FONT_FOLDER)
  target_compile_definitions(test_framework_xml PRIVATE VEK_TEST_FONT_FOLDER="${font_folder}")
  add_dependencies(test_framework_xml vek_fonts)
endif()
