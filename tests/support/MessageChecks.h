// Checks on the message boxes the fake dialogs showed; a failure lists every box that was shown.
#pragma once
#include "FakeDialogs.h"
#include <gtest/gtest.h>
#include <string>

inline bool operator==(const FakeDialogs::Shown& a, const FakeDialogs::Shown& b)
{
    return a.text == b.text && a.type == b.type && a.buttons == b.buttons;
}

inline std::string describe(const FakeDialogs::Shown& box)
{
    static const char* const types[] = {"Information", "Warning", "Error", "Confirmation"};
    static const char* const buttons[] = {" Ok", " Yes/No", " Yes/No (No by default)"};
    return std::string(types[int(box.type)]) + buttons[int(box.buttons)] + " \"" + box.text.toStdString() + "\"";
}

// Whether exactly these boxes were shown, in this order, each with its text, type and buttons.
inline ::testing::AssertionResult showedMessages(const FakeDialogs& dialogs, const QList<FakeDialogs::Shown>& expected)
{
    if (dialogs.shown == expected)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "expected " << expected.size() << " message box(es):";
    for (const FakeDialogs::Shown& box : expected)
        failure << "\n  " << describe(box);
    failure << "\nshown " << dialogs.shown.size() << ":";
    for (const FakeDialogs::Shown& box : dialogs.shown)
        failure << "\n  " << describe(box);
    return failure;
}

inline ::testing::AssertionResult showedNoMessage(const FakeDialogs& dialogs)
{
    return showedMessages(dialogs, {});
}
