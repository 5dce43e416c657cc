<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>CairoCanvas</name>
    <message>
        <source>no font file for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This face cannot be printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CairoCanvas::Face</name>
    <message>
        <source>cairo cannot draw the face</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckResultsDialog</name>
    <message>
        <source>Checking font files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged font files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ots-sanitize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking %1 font files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no problem found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with problems, listed below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 font file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 font files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled after %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>CupsQueues</name>
    <message>
        <source>The printer %1 is not available: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 did not accept the page: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoryList</name>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font and its copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable the &amp;Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch off every other copy of the font, keeping the chosen copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the chosen copy from your fonts folder to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No font is installed more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts installed more than once: %1. &quot;used&quot; marks the copy programs get when they ask for the font by its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the copy of %1 to keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to disable the other copies: %1. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in your fonts folder (%2): only the copies installed there can be moved to the trash. Disable the others instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move %1 to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditSampleTextPage</name>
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
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slab serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monospace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrueType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenType/CFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters wait for the font index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least coverage, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This family&apos;s class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the collection to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name to save under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexing the fonts: %1 of %2 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n faces indexed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For every user (system)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(every font)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the collection first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name and select the fonts to keep in the collection first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Collections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No family holds &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontCommands</name>
    <message>
        <source>Fo&amp;nt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font &amp;Details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uninstall...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its files are in your fonts folder: it can be uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no font file on this computer, so it cannot be uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a system font (%2): only fonts in your fonts folder can be uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is uninstalled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to uninstall font %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fonts registry could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in a folder linked into your fonts folder from elsewhere (%2): only fonts kept in your fonts folder itself can be uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of your own fonts, but outside your fonts folder %2 (%3): only fonts in that folder can be uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall the font &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files will be deleted from your fonts folder:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These fonts are in the same files and are uninstalled with them:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps its other fonts, which stay installed:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to uninstall font %1: %2 changed while you were asked, so nothing was uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written again without its faces: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be deleted or written again: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontFileChecks</name>
    <message>
        <source>the file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s font list leaves it out, though it opens: its configuration may refuse such fonts (bitmap fonts, say)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s font list skipped it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontMapPage</name>
    <message>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Character:  %1  %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontSwitchCommands</name>
    <message>
        <source>Di&amp;sable...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fonts chosen have no font file on this computer to disable: choose installed fonts in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled fonts stay on this computer, but programs no longer offer them (other programs from their next start or font reload). Disable these faces:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to disable the fonts: %1. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and every other face of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No font is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These fonts are disabled. Enable the ones ticked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to enable the fonts: %1. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontconfigFaceCheck</name>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read, or is larger than a font can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font reader could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its face %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its face %1 is not one the font list can read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreeTypeFaceCheck</name>
    <message>
        <source>it is in no format FreeType knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an offset points outside the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType cannot open it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType cannot open font %1 of it: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the help file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyphara Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniProfileFile</name>
    <message>
        <source>Another copy of the program kept the file locked for %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LargeSamplePage</name>
    <message>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryCommands</name>
    <message>
        <source>Du&amp;plicates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Fonts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Fonts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hea&amp;ding Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This font does not have an equivalent screen font<byte value="xd"/>
and cannot be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Resident</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrueType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Type 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current heading font is %1.<byte value="xd"/>Change it to %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some faces switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some faces of this family are switched off; Enable... switches them on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switched off: no program offers it until Enable... switches it on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is switched off: no program offers it until it is switched on again.<byte value="xd"/>
Enable... switches it on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtsSanitizer</name>
    <message>
        <source>sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PainterCanvas</name>
    <message>
        <source>This face cannot be printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfEngine</name>
    <message>
        <source>Unable to start a print file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start a print file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfJoin</name>
    <message>
        <source>the joined file does not hold every page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF joiner could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewInstallPage</name>
    <message>
        <source>The font &quot;%1&quot; is already installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to install font %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed %1 font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed %1 fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file or folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files or folders do not exist:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Si&amp;ze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prin&amp;t Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview and Install Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory/Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Files: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Fonts: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Fonts: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading drive %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to install font %1 from %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of one folder open together; these were not opened:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chec&amp;k Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the font files of this folder for damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Font Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These font files could not be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no font this program can read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintFace</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType cannot read face %1 of the file (error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the face gives no size for its em</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the face has neither outlines nor bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FreeType cannot size the face&apos;s bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintFaces</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintOptionsPanel</name>
    <message>
        <source>Print Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sample Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Character Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ull Page Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text Paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Paragraph Point Sizes </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPreviewDialog</name>
    <message>
        <source>Print Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;hole Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintedFileMessage</name>
    <message>
        <source>1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>The page that failed is left out; the %1 finished before it went to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing was cancelled. The %1 finished before it went to<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1 to<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Size: %1 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Charts Printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Pages Printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples Printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected any print options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected any point<byte value="xd"/>sizes for the text paragraphs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Paragraphs Printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the name of %1 holds characters that a fontconfig file cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open F&amp;older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleTextSettings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowAllSelectedPage</name>
    <message>
        <source>Selected Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Missing: %1 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>List missing &amp;characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>A print job is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the pages in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the pages as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find a free file name in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page is already being printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create a print file in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page is being printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the print file in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer cannot be changed while a page is being printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1: %2</source>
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
    <name>TfrmFontDetails</name>
    <message>
        <source>Font Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;aces:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Designer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;endor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;haracters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cop&amp;yright:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;License:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License &amp;URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No font file of this name is installed on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable (default instance)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis %1 (%2): %3 to %4, default %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instance %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Va&amp;riations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature&amp;s:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmInstalling</name>
    <message>
        <source>Fonts Selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts Selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
        <source>The currently selected font does not have an equivalent screen font,<byte value="xd"/>
so the large sample and font map are not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPrinting</name>
    <message>
        <source>Fonts Selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts Selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These faces could not be printed; their pages say so in their place:</source>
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
<context>
    <name>UnicodePage</name>
    <message>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloc&amp;k:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>euro sign, U+20AC, 8364 or €</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C or a double click copies the character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters: %1 in %2 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters: %1 in %2 blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This font maps no characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1 to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin&amp;d:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnicodeSearch</name>
    <message>
        <source>This font has no %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Unicode character code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No character of this font is named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariationPanel</name>
    <message>
        <source>I&amp;nstance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between instances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fea&amp;tures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script and language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
