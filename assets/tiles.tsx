<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="tiles" tilewidth="80" tileheight="80" tilecount="1025" columns="25">
 <image source="../build/assets/tileset.png" width="2000" height="3280"/>
</tileset>
