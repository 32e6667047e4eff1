# The sample fonts: glyph strips and metrics documents rendered from DejaVu by the font-sheet
# maker into ${VEK_CONTENT_GENERATED}/fonts, packed into the archive under "fonts/".
set(VEK_FONT_SOURCE_FOLDER /usr/share/fonts/truetype/dejavu)
set(VEK_FONT_FOLDER ${VEK_CONTENT_GENERATED}/fonts)
file(MAKE_DIRECTORY ${VEK_FONT_FOLDER})
# Tests that draw real glyphs find the sheets here.
set_property(GLOBAL PROPERTY VEK_FONT_FOLDER ${VEK_FONT_FOLDER})

# name|font file|pixel size
set(vek_fonts
  "body|DejaVuSans.ttf|16"
  "title|DejaVuSans-Bold.ttf|24"
  "debug|DejaVuSansMono.ttf|11")

set(vek_font_outputs)
foreach(entry ${vek_fonts})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 file)
  list(GET fields 2 size)
  set(png ${VEK_FONT_FOLDER}/${name}.png)
  set(xml ${VEK_FONT_FOLDER}/${name}.xml)
  add_custom_command(
    OUTPUT ${png} ${xml}
    COMMAND fontsheet --font ${VEK_FONT_SOURCE_FOLDER}/${file} --size ${size} --id ${name}
            --png ${png} --xml ${xml}
    DEPENDS fontsheet ${VEK_FONT_SOURCE_FOLDER}/${file}
    COMMENT "Rendering the ${name} font sheet"
    VERBATIM)
  list(APPEND vek_font_outputs ${png} ${xml})
endforeach()
set_property(GLOBAL APPEND PROPERTY VEK_CONTENT_OUTPUTS ${vek_font_outputs})
add_custom_target(vek_fonts ALL DEPENDS ${vek_font_outputs})
