#include "AttenteFil.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QWidget>

#include <memory>

void attendsSurUnFil(QWidget& bloquee, const std::function<void()>& travail) {
    // Restored afterwards, so a window that was already disabled stays disabled.
    const bool active = bloquee.isEnabled();
    bloquee.setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::unique_ptr<QThread> fil(QThread::create(travail));
    QEventLoop boucle;
    QObject::connect(fil.get(), &QThread::finished, &boucle, &QEventLoop::quit);
    fil->start();
    boucle.exec();
    // Waits until the thread has fully ended before the pointer destroys it.
    fil->wait();
    QApplication::restoreOverrideCursor();
    bloquee.setEnabled(active);
}
