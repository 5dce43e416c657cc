#include "TestPlatform.h"
#include "platform/IniProfileFile.h"
#include "settings/SettingsKeys.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
QStringList keysOf(const FakeProfileFile& profile, const QString& path)
{
    QStringList keys;
    for (const auto& e : profile.entries)
        if (e.path == path)
            keys << e.key;
    return keys;
}

QStringList defaultKeyNames()
{
    QStringList names;
    for (const auto& key : SettingsKeys::keys())
        names << key.name;
    return names;
}

void save(TfrmMain* w)
{
    QTest::mouseClick(w->cmdSaveText, Qt::LeftButton);
}
}

TEST(Settings, FirstStartWritesTheFifteenDefaultsInOrder)
{
    TestPlatform p;
    TestWindow w(p);
    const QString path = w->AppDir + "GLYPHARA.INI";
    EXPECT_EQ(keysOf(p.profile, path), defaultKeyNames());
    EXPECT_EQ(keysOf(p.profile, path).size(), 15);
    EXPECT_EQ(w->txt8Pt->text(), "This is 8-point type - not easy to read!");
    EXPECT_EQ(w->txt60pt->text(), "60-point is huge!");
    EXPECT_EQ(w->txtSample->text(), "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w->txtPara->toPlainText().size(), 502);
    EXPECT_TRUE(w->txtPara->toPlainText().startsWith("When Gutenberg printed his 42-line Bible in 1456,"));
    EXPECT_EQ(w->txtTitle->text(), "");
    EXPECT_EQ(w->HeadingFontName, "Arial");
    EXPECT_EQ(w->SampleLines[2], "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w->memLargeSample->toPlainText().split('\n').size(), 4);
}

TEST(Settings, ExistingFileIsReadNotCompleted)
{
    TestPlatform p;
    TestWindow w(p, false);
    const QString path = w->AppDir + "GLYPHARA.INI";
    p.profile.writeString(path, "glyphara", "DEFSAMPLE", "  \"Quoted sample\"  ");
    p.profile.writeString(path, "Glyphara", "def9", "nine");
    const int writesBefore = p.profile.writeCount;
    w.show();
    EXPECT_EQ(p.profile.writeCount, writesBefore);
    EXPECT_EQ(w->txtSample->text(), "Quoted sample");
    EXPECT_EQ(w->txt9Pt->text(), "nine");
    EXPECT_EQ(w->txt8Pt->text(), "");
    EXPECT_EQ(w->HeadingFontName, "");
}

TEST(Settings, SaveWritesTheBoxesAndReadsThemBack)
{
    TestPlatform p;
    TestWindow w(p);
    w->txt8Pt->setText("   padded   ");
    w->txt9Pt->setText("'single quoted'");
    w->txt10Pt->setText(QString(1100, 'x'));
    save(w.window.get());
    EXPECT_EQ(w->txt8Pt->text(), "padded");
    EXPECT_EQ(w->txt9Pt->text(), "single quoted");
    EXPECT_EQ(w->txt10Pt->text(), QString(1023, 'x'));
}

TEST(Settings, SaveAfterTheFileWasDeletedWritesFourteenKeys)
{
    TestPlatform p;
    TestWindow w(p);
    const QString path = w->AppDir + "GLYPHARA.INI";
    p.profile.removeFile(path);
    save(w.window.get());
    QStringList expected = defaultKeyNames();
    expected.removeLast();
    EXPECT_EQ(keysOf(p.profile, path), expected);
    EXPECT_EQ(w->HeadingFontName, "");
}

TEST(Settings, UnwritableFileShowsTheErrorAndKeepsTheBoxes)
{
    TestPlatform p;
    TestWindow w(p);
    const QString path = w->AppDir + "GLYPHARA.INI";
    w->txt8Pt->setText("  edited  ");
    p.profile.failWritesAfter(p.profile.writeCount + 3);
    save(w.window.get());
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, "Unable to write to " + path);
    EXPECT_EQ(p.dialogs.shown[0].type, MsgType::Error);
    EXPECT_EQ(w->txt8Pt->text(), "  edited  ");
}

TEST(Settings, FirstStartThatCannotWriteGoesOnWithTheDefaults)
{
    TestPlatform p;
    p.profile.failWritesAfter(0);
    TestWindow w(p);
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_TRUE(p.dialogs.shown[0].text.startsWith("Unable to write to "));
    EXPECT_EQ(w->txtSample->text(), "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w->HeadingFontName, "Arial");
    EXPECT_EQ(w->lblSample->text(), "Sample: Arial");
}

TEST(Settings, ParagraphLineBreaksSurviveSaveAndRestart)
{
    QTemporaryDir dir;
    IniProfileFile real;
    TestPlatform p;
    Platform services = p.bundle();
    services.profile = &real;
    const QString text = "First line\nSecond line\n\nAfter a blank line";
    {
        TfrmMain w(services);
        w.AppDir = dir.path() + "/";
        w.show();
        w.txtPara->setPlainText(text);
        w.cmdSaveTextClick();
        EXPECT_EQ(w.txtPara->toPlainText(), text);
    }
    QFile file(dir.path() + "/GLYPHARA.INI");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 16) << bytes.constData();
    EXPECT_TRUE(bytes.startsWith("[Glyphara]\r\nDef8=This is 8-point type - not easy to read!\r\n"));
    TfrmMain again(services);
    again.AppDir = dir.path() + "/";
    again.show();
    EXPECT_EQ(again.txtPara->toPlainText(), text);
}

TEST(Settings, ParagraphTakesAtMostSixHundredTypedCharacters)
{
    TestPlatform p;
    TestWindow w(p);
    w->txtPara->setPlainText(QString(598, 'a'));
    w->txtPara->setFocus();
    w->txtPara->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->txtPara, "bcdef");
    EXPECT_EQ(w->txtPara->toPlainText(), QString(598, 'a') + "bc");
    QTest::keyClick(w->txtPara, Qt::Key_Return);
    EXPECT_EQ(w->txtPara->toPlainText().size(), 600);
    QTest::keyClick(w->txtPara, Qt::Key_Backspace);
    QTest::keyClick(w->txtPara, Qt::Key_Return);
    EXPECT_EQ(w->txtPara->toPlainText().size(), 599);
}

TEST(Settings, LineBreakEncodingLeavesPlainValuesAlone)
{
    EXPECT_EQ(SettingsKeys::encodeLineBreaks("a\r\nb\nc"), QString("a") + QChar(0x2029) + "b" + QChar(0x2029) + "c");
    EXPECT_EQ(SettingsKeys::decodeLineBreaks("plain \\n text"), "plain \\n text");
    EXPECT_EQ(SettingsKeys::decodeLineBreaks(SettingsKeys::encodeLineBreaks("x\ny")), "x\ny");
}
