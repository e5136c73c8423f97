#include "Execution.h"

#include "TMain.h"

#include <QApplication>
#include <QTimer>

void demandeFinFatale(QObject* principale) {
    QTimer::singleShot(0, principale, [principale] {
        if (QApplication::activeModalWidget()) {
            // A question is still open: its own loop runs, and ending now would end it
            // instead. Look again shortly, without spinning.
            QTimer::singleShot(50, principale, [principale] { demandeFinFatale(principale); });
            return;
        }
        QCoreApplication::exit(1);
    });
}

int executeProgramme(TMain& principale) {
    principale.show();
    // A fatal start has been shown and answered already, before any loop of ours ran.
    if (principale.finFatale())
        return 1;
    return QApplication::exec();
}
