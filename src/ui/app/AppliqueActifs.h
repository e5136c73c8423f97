#pragma once

#include <QMap>
#include <QString>

class IndexControles;
class QWidget;

// Enables each control (a widget or a menu item) named in `actifs` under `fenetre` (the window
// itself when it bears the name), as a form or the command rule decides; a name that does not
// exist stops the program.
void appliqueActifs(QWidget& fenetre, const QMap<QString, bool>& actifs);
// The same with the controls found through an index the caller keeps, for a rule applied often.
void appliqueActifs(IndexControles& controles, const QMap<QString, bool>& actifs);
