/*
 * Reads and writes typed values as strings under the current section, through the StockageReglages
 * it owns.
 */
#include "Reglages.h"

Reglages::Reglages(std::unique_ptr<StockageReglages> stockage) : stockage_(std::move(stockage)) {}

QString Reglages::lisTexte(const QString& nom, const QString& defaut) const {
    return stockage_->lit(section_, nom).value_or(defaut);
}

int Reglages::lisEntier(const QString& nom, int defaut) const {
    const auto texte = stockage_->lit(section_, nom);
    if (!texte)
        return defaut;
    bool ok = false;
    // Surrounding blanks are ignored, so " 42 " reads 42. "4.5", "abc" or a number beyond int
    // gives the default.
    const int valeur = texte->trimmed().toInt(&ok);
    return ok ? valeur : defaut;
}

bool Reglages::lisDrapeau(const QString& nom, bool defaut) const {
    // Built on lisEntier, so "2" reads true and text that does not parse gives the default flag.
    return lisEntier(nom, defaut ? 1 : 0) != 0;
}

void Reglages::ecrisTexte(const QString& nom, const QString& valeur) {
    stockage_->ecrit(section_, nom, valeur);
}

void Reglages::ecrisEntier(const QString& nom, int valeur) {
    stockage_->ecrit(section_, nom, QString::number(valeur));
}

void Reglages::ecrisDrapeau(const QString& nom, bool valeur) {
    stockage_->ecrit(section_, nom, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}
