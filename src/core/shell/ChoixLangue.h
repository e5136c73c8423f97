#pragma once

#include <QString>
#include <QStringList>

// The language files offered by the chooser: the "*.lng" files of the program's folder.
QStringList fichiersLangue(const QString& dossierProgramme);

// Makes the chosen language file the one loaded from now on: it is copied as "libs.txt" into the
// program's folder, which the label load prefers to "français.lng". The copy is written beside
// the target and renamed over it, so a failure leaves the previous choice in place.
// Returns false when the file cannot be copied.
bool installeLangue(const QString& dossierProgramme, const QString& nomFichier);

// The file the label load reads: "libs.txt" once a language was chosen, else "français.lng".
QString fichierLangueActif(const QString& dossierProgramme);
