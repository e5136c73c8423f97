#pragma once

#include "core/shell/Reglages.h"

#include <QSettings>

// Settings kept in an INI file, every value a string, written atomically by QSettings.
class StockageIni : public StockageReglages {
public:
    explicit StockageIni(const QString& chemin);

    // The user's settings file: <XDG config>/Sorelle/Logiciels.ini.
    static QString cheminUtilisateur();

    std::optional<QString> lit(const QString& section, const QString& nom) const override;
    void ecrit(const QString& section, const QString& nom, const QString& valeur) override;
    void termine() override;

private:
    mutable QSettings settings_;
};
