// Session, the state the pages share and the services they reach, handed to every page by the frame.
#pragma once
#include "platform/Platform.h"
#include "session/FontIndex.h"
#include "session/FontSelection.h"
#include "session/Places.h"
#include "session/PrintJobState.h"
#include "session/SampleStyle.h"
#include "session/SampleTexts.h"
#include "session/SampleVariation.h"

struct Session {
    explicit Session(Platform& services) : platform(services) {}
    Platform& platform;
    FontSelection selection;
    SampleStyle style;
    SampleTexts texts;
    SampleVariation variation;
    Places places;
    PrintJobState printJob;
    // Every installed face's languages, class and format, for the filters.
    FontIndex index;
};
