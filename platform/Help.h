// The help window as a service: show the help file's contents, close it at the end.
#pragma once
#include <QString>

class Help {
public:
    virtual ~Help() = default;
    virtual void showContents(const QString& helpFile) = 0;
    // Closes the help window, if one is open; the program's end does so.
    virtual void closeWindow() = 0;
};
