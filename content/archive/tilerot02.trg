<?xml version="1.0" encoding="UTF-8"?>
<!-- Tile rotation on three by three plain square pieces of 100 pixels. -->
<xui>
  <texture id="trmask" uri="pictures/puzzles/mask_square_100.png"/>
  <texture id="troutline" uri="pictures/puzzles/outline_100.png"/>
  <texture id="trshadow" uri="pictures/puzzles/shadow_80.png"/>
  <texture id="trselect" uri="pictures/puzzles/select_100.png"/>
  <ost:tilerotgameobjects id="tilerotobjects" rows="3" columns="3" mask="trmask" issquare="true">
    <container id="tilerotparts">
      <frame id="tile_background_overlay" x="240" y="110" w="300" h="300" color="rgba(0, 0, 0, 70)"/>
      <image id="tile_select" tex="trselect" flags="traverse"/>
    </container>
    <container id="shadows"/>
    <container id="objects"/>
    <container id="overlays">
      <image tex="troutline" flags="traverse"/>
      <image tex="troutline" flags="traverse"/>
      <image tex="troutline" flags="traverse"/>
      <image tex="troutline" flags="traverse"/>
      <image tex="troutline" flags="traverse"/>
      <image tex="troutline" flags="traverse"/>
      <image tex="troutline" flags="traverse"/>
      <image tex="troutline" flags="traverse"/>
      <image tex="troutline" flags="traverse"/>
    </container>
  </ost:tilerotgameobjects>
</xui>
