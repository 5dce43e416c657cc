// PageFixtureHost, what a page's Print needs of a window, over a page fixture's fakes.
#pragma once
#include "PageFixture.h"
#include "printing/PrintJobHost.h"
#include "printing/Printmsg.h"
#include <QStringList>

// The fixture's services and job state, a progress dialog of its own, and the errors it
// was told instead of message boxes.
struct PageFixtureHost : PrintJobHost {
    explicit PageFixtureHost(PageFixture& f) : fixture(f) {}
    PageFixture& fixture;
    TfrmPrinting dialog{nullptr, fixture.layout};
    QStringList errors;
    Platform& services() override { return fixture.services; }
    PrintJobState& jobState() override { return fixture.session.printJob; }
    TfrmPrinting& progress() override { return dialog; }
    QWidget* dialogParent() override { return fixture.tab.get(); }
    QString settingsPath() const override { return "/settings/GLYPHARA.INI"; }
    void showError(const QString& message) override { errors << message; }
};
