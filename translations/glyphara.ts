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
        <source>Uninstall the font &quot;%1&quot;? These files will be deleted from your fonts folder:
%2</source>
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
        <source>These files could not be deleted: %1</source>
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
        <source>Paper size</source>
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
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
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
</TS>
