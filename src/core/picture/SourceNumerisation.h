#pragma once

#include <QString>
#include <QStringList>

class Reglages;

// The scanner the scan command uses: the one chosen in the options while the system still lists
// it, else the first one listed (the chosen one may be unplugged); empty when none is listed.
QString appareilNumerisation(const QStringList& appareils, const QString& choisi);

// The choice of the options' "Source TWAIN...", kept in the settings as soon as it is made.
QString lisSourceNumerisation(const Reglages& reglages);
// Throws ErreurReglages when the value cannot be stored.
void ecrisSourceNumerisation(Reglages& reglages, const QString& appareil);
