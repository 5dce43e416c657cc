<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>glyphara: %1
Try &apos;glyphara --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: glyphara [FILE-OR-FOLDER...]
View, print and install fonts.

Given a font file or a folder, Glyphara starts on its Preview/Install page with
the fonts of that folder (a font file&apos;s folder, with that file&apos;s entry chosen).

  -h, --help   show this help and leave
  --version    show the version and leave
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Glyphara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Glyphara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ont Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Sample Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview/&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unicode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected font does not have an equivalent screen font,<byte value="xd"/>
so the large sample and font map are not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Maximum of 600 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lines specified for the different point sizes are used on the Full Page Sample printout.  
The line labeled &apos;Sample Text&apos; is used in the screen display and on the Sample Text printout.  
The line labeled &apos;Sample Title&apos; is used as the page heading on the Sample Text printout.
The text in the &apos;Paragraph Text&apos; box is used on the Text Paragraphs printout.
Changes will take effect when the Save button is clicked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
