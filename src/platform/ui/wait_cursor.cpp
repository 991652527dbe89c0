#include "platform/ui/wait_cursor.h"

#include <QApplication>
#include <QCursor>

namespace {

bool haveGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

CWaitCursor::CWaitCursor()
{
    if (haveGui())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    if (haveGui() && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    if (haveGui())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
}
