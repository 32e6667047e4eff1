<?xml version="1.0" encoding="UTF-8"?>
<!-- Tile rotation on four by four pieces of 80 pixels, shaped by a mask with round corners. -->
<xui>
  <texture id="trmask" uri="pictures/puzzles/mask_round_80.png"/>
  <texture id="troutline" uri="pictures/puzzles/outline_80.png"/>
  <texture id="trshadow" uri="pictures/puzzles/shadow_80.png"/>
  <texture id="trselect" uri="pictures/puzzles/select_80.png"/>
  <ost:tilerotgameobjects id="tilerotobjects" rows="4" columns="4" mask="trmask">
    <container id="tilerotparts">
      <frame id="tile_background_overlay" x="240" y="110" w="320" h="320" color="rgba(0, 0, 0, 70)"/>
      <image id="tile_select" tex="trselect" flags="traverse"/>
    </container>
    <container id="shadows">
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
      <image tex="trshadow" flags="traverse"/>
    </container>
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
