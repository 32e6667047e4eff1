if(TARGET test_framework_resources)
  # The font tests draw with the sheets the font-sheet maker renders at build time.
  get_property(font_folder GLOBAL PROPERTY VEK_FONT_FOLDER)
  target_compile_definitions(test_framework_resources PRIVATE VEK_TEST_FONT_FOLDER="${font_folder}")
  add_dependencies(test_framework_resources vek_fonts)
  # The audio resource tests make their sound files with the sound maker's encoders.
  target_link_libraries(test_framework_resources PRIVATE vek_soundmaker)
endif()
