#pragma once

#include "core/shell/Reglages.h"

#include <QMap>
#include <QStringList>

// Settings kept in memory; records the order of the writes and can fail at a chosen write.
class StockageMemoire : public StockageReglages {
public:
    QMap<QString, QString> valeurs; // "section/name" -> value
    QStringList ecritures;          // names in the order written
    int echecALEcriture = -1;       // zero-based index of the write that fails, -1 never
    bool echecTermine = false;

    std::optional<QString> lit(const QString& section, const QString& nom) const override {
        const auto it = valeurs.find(section + u'/' + nom);
        if (it == valeurs.end())
            return std::nullopt;
        return *it;
    }
    void ecrit(const QString& section, const QString& nom, const QString& valeur) override {
        if (ecritures.size() == echecALEcriture)
            throw ErreurReglages("simulated write failure");
        ecritures.append(nom);
        valeurs.insert(section + u'/' + nom, valeur);
    }
    void termine() override {
        if (echecTermine)
            throw ErreurReglages("simulated sync failure");
    }
};
