#include "AppliqueActifs.h"

#include "Relie.h"

#include <QWidget>

void appliqueActifs(QWidget& dialogue, const QMap<QString, bool>& actifs) {
    for (auto it = actifs.begin(); it != actifs.end(); ++it)
        if (auto* controle = qobject_cast<QWidget*>(controleNomme(&dialogue, it.key())))
            controle->setEnabled(it.value());
}
