# The pictures of the sample content, drawn by tools/pictures from content/pictures.txt.
set(vek_picture_table ${CMAKE_CURRENT_SOURCE_DIR}/pictures.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vek_picture_table})
file(STRINGS ${vek_picture_table} vek_picture_lines REGEX "^[^#]")
set(vek_picture_outputs)
foreach(line ${vek_picture_lines})
  string(REGEX MATCH "^[^ \t]+" name "${line}")
  if(name)
    list(APPEND vek_picture_outputs ${VEK_CONTENT_GENERATED}/${name})
  endif()
endforeach()
add_custom_command(
  OUTPUT ${vek_picture_outputs}
  COMMAND vek_pictures ${vek_picture_table} ${VEK_CONTENT_GENERATED}
  DEPENDS vek_pictures ${vek_picture_table}
  COMMENT "Drawing the pictures"
  VERBATIM)
add_custom_target(vek_content_pictures ALL DEPENDS ${vek_picture_outputs})
set_property(GLOBAL APPEND PROPERTY VEK_CONTENT_OUTPUTS ${vek_picture_outputs})
