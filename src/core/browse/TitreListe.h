#pragma once

#include <QString>

// A label whose "¤" marks a plural ending: removed below 2, "s" from 2 on.
QString accordePluriel(const QString& libelle, int nombre);

// The main window's caption: "<title> [ <entries> <label 403> / <selected> <label 404> ]".
QString titreListe(const QString& titre, int nbEntrees, const QString& libelle403,
                   int nbSelectionnes, const QString& libelle404);
