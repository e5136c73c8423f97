/*
 * Keeps the type-ahead buffer and finds the first name that starts with it.
 */
#include "Frappe.h"

const QString& Frappe::ajoute(QChar c) {
    // The buffer is full at 8 characters, so a ninth character replaces it with itself alone.
    if (tampon_.size() > LongueurMax - 1)
        tampon_ = c;
    else
        tampon_ += c;
    return tampon_;
}

int Frappe::premierIndex(const QStringList& noms) const {
    for (qsizetype i = 0; i < noms.size(); ++i)
        if (noms.at(i).startsWith(tampon_, Qt::CaseSensitive))
            return static_cast<int>(i);
    return -1;
}
