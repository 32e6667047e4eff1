# Packs the content folder and the generated content into the archive beside the program,
# again whenever a content file or a generated file changes.
set(VEK_ARCHIVE ${VEK_GAME_DIR}/Vellmarsh.z)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${VEK_CONTENT_SOURCE}/*)
get_property(generated_files GLOBAL PROPERTY VEK_CONTENT_OUTPUTS)
add_custom_command(
  OUTPUT ${VEK_ARCHIVE}
  COMMAND vekarchive pack ${VEK_ARCHIVE} ${VEK_CONTENT_SOURCE} ${VEK_CONTENT_GENERATED}
  DEPENDS vekarchive ${content_files} ${generated_files}
  COMMENT "Packing the content into Vellmarsh.z"
  VERBATIM)
add_custom_target(vek_content_archive ALL DEPENDS ${VEK_ARCHIVE})
