#pragma once
#include "platform/Screen.h"

class QtScreen : public Screen {
public:
    int width() override;
    double pixelsPerInch() override;
};
