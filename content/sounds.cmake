# The synthesized effects and music, made by tools/sounds at build time into sounds/.
set(VEK_SOUND_FILES click.wav hover.wav success.wav wrong.wav music_meadow.ogg music_marsh.ogg)
set(vek_sound_outputs)
foreach(name ${VEK_SOUND_FILES})
  list(APPEND vek_sound_outputs ${VEK_CONTENT_GENERATED}/sounds/${name})
endforeach()
add_custom_command(
  OUTPUT ${vek_sound_outputs}
  COMMAND vek_sounds ${VEK_CONTENT_GENERATED}/sounds
  DEPENDS vek_sounds
  COMMENT "Synthesizing the sounds"
  VERBATIM)
add_custom_target(vek_content_sounds ALL DEPENDS ${vek_sound_outputs})
set_property(GLOBAL APPEND PROPERTY VEK_CONTENT_OUTPUTS ${vek_sound_outputs})
