/*
 * Sets the enabled state of named widgets or actions from a name-to-flag map, looking each name up
 * through an index.
 */
#include "AppliqueActifs.h"

#include "Relie.h"

#include <QAction>
#include <QWidget>

void appliqueActifs(QWidget& fenetre, const QMap<QString, bool>& actifs) {
    IndexControles index(fenetre);
    appliqueActifs(index, actifs);
}

void appliqueActifs(IndexControles& controles, const QMap<QString, bool>& actifs) {
    for (auto it = actifs.begin(); it != actifs.end(); ++it) {
        QObject* controle = controles.controle(it.key());
        // A control that is neither a widget nor an action keeps its state.
        if (auto* w = qobject_cast<QWidget*>(controle))
            w->setEnabled(it.value());
        else if (auto* a = qobject_cast<QAction*>(controle))
            a->setEnabled(it.value());
    }
}
