#pragma once

#include <QString>
#include <QStringList>

// The language files offered by the chooser: the "*.lng" files of the program's resources.
QStringList fichiersLangue(const QString& dossierRessources);

// Makes the chosen language file of the resources the one loaded from now on: it is copied as
// "libs.txt" into the program's writable folder, which the label load prefers to
// "français.lng". The copy is written beside the target and renamed over it, so a failure
// leaves the previous choice in place. Returns false when the file cannot be copied.
bool installeLangue(const QString& dossierRessources, const QString& dossierProgramme,
                    const QString& nomFichier);

// The file the label load reads: "libs.txt" of the writable folder once a language was
// chosen, else "français.lng" of the resources.
QString fichierLangueActif(const QString& dossierProgramme, const QString& dossierRessources);
