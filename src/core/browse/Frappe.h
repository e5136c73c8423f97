#pragma once

#include <QString>
#include <QStringList>

// Type-ahead in the file list: the characters typed build a buffer of at most 8 characters
// (the ninth starts a new buffer), and the first name beginning with it is chosen.
class Frappe {
public:
    static constexpr int LongueurMax = 8;

    // Adds a typed character and returns the buffer.
    const QString& ajoute(QChar c);
    void vide() { tampon_.clear(); }
    const QString& tampon() const { return tampon_; }

    // Index of the first name beginning with the buffer, compared exactly; -1 when none.
    int premierIndex(const QStringList& noms) const;

private:
    QString tampon_;
};
