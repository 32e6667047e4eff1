# The tool's commands are tested in-process through its library.
if(TARGET test_tools_archive)
  target_link_libraries(test_tools_archive PRIVATE vekarchivetool)
endif()
