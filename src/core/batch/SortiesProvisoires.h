#pragma once

#include <QString>
#include <QStringView>

// The hidden files a run of pictures writes before each output takes its name. They carry the
// writing process's number, so that a run ended by a signal or a crash leaves files that a
// later run recognises and removes, while the hidden files of a run still going on in another
// process are left alone.

// A hidden name in the target's folder, ".lumeo-<process>-<random><extension>", keeping the
// target's extension (the writer picks the format by it). It does not grow with the target's
// name, so a target whose name is near the system's limit still has a hidden name.
QString nomProvisoire(const QString& cible);

// Whether a bare file name is such a hidden output (or the writer's temporary file of one).
bool estSortieProvisoire(QStringView nom);

// Removes from `dossier` the hidden outputs whose process no longer runs (a run that ended
// without cleaning up). Returns how many went.
int nettoieSortiesAbandonnees(const QString& dossier);
