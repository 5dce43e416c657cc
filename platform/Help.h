#pragma once
#include <QString>

class Help {
public:
    virtual ~Help() = default;
    virtual void showContents(const QString& helpFile) = 0;
};
