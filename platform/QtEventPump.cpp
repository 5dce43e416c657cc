// Processes pending events, at most once an interval when asked, and balances the override cursor.
#include "platform/QtEventPump.h"
#include <QApplication>
#include <QCursor>

void QtEventPump::processMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceProcessed.start();
}

void QtEventPump::processMessagesAtMostEvery(int intervalMs)
{
    if (!sinceProcessed.isValid() || sinceProcessed.elapsed() >= intervalMs)
        processMessages();
}

void QtEventPump::beginBusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtEventPump::endBusyCursor()
{
    // Balanced with beginBusyCursor; a stray end leaves the default cursor as it is.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
