<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Hauptseite</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Glyphara</source>
        <translation>Über Glyphara</translation>
    </message>
</context>
</TS>
