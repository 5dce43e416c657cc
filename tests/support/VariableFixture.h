// A small variable font built by fontTools for the test that asks for it, and static instances to compare with.
#pragma once
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The builder script lives beside the tests; the tests' CMakeLists gives its folder.
namespace VariableFixture {
inline QString python()
{
    // The system's interpreter carries fontTools; a user's own one may not.
    return QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

inline bool runScript(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(python(), QStringList{QStringLiteral(GLYPHARA_TEST_FIXTURES "/variable_font.py")} + arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// Writes the variable font (axes wght 100-900 through avar, slnt -10-0; instances Thin,
// Black, Black Italic; features zero and a named ss01) to the path.
inline bool build(const QString& path)
{
    return runScript({path}) && QFile::exists(path);
}

// fontTools' instancer's static font of the variable one at the location ("wght=500").
inline bool instance(const QString& variable, const QString& path, const QStringList& location)
{
    return runScript(QStringList{"--instance", variable, path} + location) && QFile::exists(path);
}

// The advance width of every character a static font maps, by character.
inline QHash<char32_t, int> advances(const QString& path)
{
    QByteArray text;
    QHash<char32_t, int> widths;
    if (!runScript({"--advances", path}, &text))
        return widths;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            widths.insert(char32_t(fields[0].toUInt()), fields[1].toInt());
    }
    return widths;
}
}

// A test whose suite shares the fixture font, built once: fontTools takes a second or two.
class VariableFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        path = folder->filePath("varia.ttf");
        built = VariableFixture::build(path);
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override
    {
        if (!built)
            GTEST_SKIP() << "fontTools could not build the variable fixture";
    }
    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline QString path;
    static inline bool built = false;
};
