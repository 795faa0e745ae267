<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<!-- The Czech of the few toolkit texts that the game can show: a text box's
     context menu with its shortcuts, and the message box's button. The test
     tst_translation lists every text Qt asks for while showing them and fails
     on any that is missing here. -->
<TS version="2.1" language="cs_CZ">
<context>
    <name>QGuiApplication</name>
    <!-- Czech is written from left to right. -->
    <message><source>QT_LAYOUT_DIRECTION</source><translation>LTR</translation></message>
</context>
<context>
    <name>QLineEdit</name>
    <message><source>&amp;Undo</source><translation>&amp;Zpět</translation></message>
    <message><source>&amp;Redo</source><translation>&amp;Znovu</translation></message>
    <message><source>Cu&amp;t</source><translation>&amp;Vyjmout</translation></message>
    <message><source>&amp;Copy</source><translation>&amp;Kopírovat</translation></message>
    <message><source>&amp;Paste</source><translation>&amp;Vložit</translation></message>
    <message><source>Delete</source><translation>Smazat</translation></message>
    <message><source>Select All</source><translation>Vybrat vše</translation></message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>OK</translation></message>
</context>
<context>
    <name>QShortcut</name>
    <message><source>Ctrl</source><translation>Ctrl</translation></message>
    <message><source>Shift</source><translation>Shift</translation></message>
    <message><source>+</source><translation>+</translation></message>
</context>
</TS>
