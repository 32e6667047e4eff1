# The pictures of the sample content, drawn by tools/pictures from the recipe tables in
# content/pictures/ (one table per part of the game, so that each part keeps its own).
file(GLOB vek_picture_tables CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pictures/*.txt)
list(SORT vek_picture_tables)
set(vek_all_picture_outputs)
foreach(table ${vek_picture_tables})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines REGEX "^[^#]")
  set(outputs)
  foreach(line ${lines})
    string(REGEX MATCH "^[^ \t]+" name "${line}")
    if(name)
      list(APPEND outputs ${VEK_CONTENT_GENERATED}/${name})
    endif()
  endforeach()
  get_filename_component(table_name ${table} NAME_WE)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND vek_pictures ${table} ${VEK_CONTENT_GENERATED}
    DEPENDS vek_pictures ${table}
    COMMENT "Drawing the ${table_name} pictures"
    VERBATIM)
  list(APPEND vek_all_picture_outputs ${outputs})
endforeach()
add_custom_target(vek_content_pictures ALL DEPENDS ${vek_all_picture_outputs})
set_property(GLOBAL APPEND PROPERTY VEK_CONTENT_OUTPUTS ${vek_all_picture_outputs})
