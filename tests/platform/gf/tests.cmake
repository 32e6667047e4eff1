# Display libraries that lack one entry each, for the binding's tests of a missing entry.
set(gf_left_out_entries SDLInitialize gfSDLDrawGeometry gfSDLRemoveTimer)
foreach(entry ${gf_left_out_entries})
  set(stub gf_without_${entry})
  add_library(${stub} SHARED ${CMAKE_CURRENT_LIST_DIR}/stub/gfStubLibrary.cpp)
  target_include_directories(${stub} PRIVATE ${PROJECT_SOURCE_DIR}/framework/platform)
  target_compile_definitions(${stub} PRIVATE ${entry}=gfLeftOutEntry)
  set_target_properties(${stub} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                           CXX_VISIBILITY_PRESET hidden)
  if(TARGET test_framework_platform)
    add_dependencies(test_framework_platform ${stub})
  endif()
endforeach()

# The library's tests feed SDL events in and read the window back through SDL itself.
if(TARGET test_platform_gf)
  target_link_libraries(test_platform_gf PRIVATE PkgConfig::SDL2)
endif()
if(TARGET test_platform_gf)
  target_link_libraries(test_platform_gf PRIVATE PkgConfig::SDL2_IMAGE)
endif()
# The picture-header reader, the picture's fit in a window and the renderer check are tested on
# their own, beside the library that hides them.
if(TARGET test_platform_gf)
  target_sources(test_platform_gf PRIVATE ${PROJECT_SOURCE_DIR}/platform/gf/gfPictureHeader.cpp
                                          ${PROJECT_SOURCE_DIR}/platform/gf/gfPictureFit.cpp
                                          ${PROJECT_SOURCE_DIR}/platform/gf/gfRendererKind.cpp)
  target_include_directories(test_platform_gf PRIVATE ${PROJECT_SOURCE_DIR}/platform/gf)
endif()
