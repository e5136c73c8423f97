/*
 * Keeps the resize dialog's two size texts in step. Typing into one field parses it, puts both
 * back on bad input and, with the ratio kept, recomputes the other side with exact whole-number
 * rounding. The chosen size comes only from the texts, and only when it differs from the picture's
 * own.
 */
#include "FormeRedimension.h"

#include <cstdint>
#include <cstdlib>

int arrondiProportion(int valeur, int numerateur, int denominateur) {
    if (denominateur == 0)
        return 0;
    // The product is taken in 64 bits, so two int factors cannot overflow before the division.
    std::int64_t n = std::int64_t{valeur} * numerateur;
    std::int64_t d = denominateur;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Whole numbers only: a half is told apart exactly, whatever the sizes.
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) { // floor division, so that the remainder lies in [0, d)
        --q;
        r += d;
    }
    // Half to even: 3×1/2 gives q 1 and r 1, a half with q odd, so the result is 2. For 5×1/2, q
    // is 2 and r is 1, so the result stays 2.
    if (2 * r > d || (2 * r == d && (q & 1) != 0))
        ++q;
    return static_cast<int>(q);
}

void FormeRedimension::origine() {
    largeur = QString::number(largeurImage);
    hauteur = QString::number(hauteurImage);
}

FormeRedimension::Suite FormeRedimension::saisie(Cote cote, const QString& texte) {
    (cote == Cote::Largeur ? largeur : hauteur) = texte;
    if (inhibe)
        return {};
    bool nombre = false;
    const int valeur = texte.toInt(&nombre);
    // Only values above the limit are refused here; the caller still sees a zero size through
    // tailleSaisie.
    if (!nombre || valeur > Limite) {
        origine();
        return {true, true};
    }
    if (!conserveRatio)
        return {};
    if (cote == Cote::Largeur)
        hauteur = QString::number(arrondiProportion(valeur, hauteurImage, largeurImage));
    else
        largeur = QString::number(arrondiProportion(valeur, largeurImage, hauteurImage));
    return {false, true};
}

bool FormeRedimension::changeActif() const {
    return largeur != QString::number(largeurImage) || hauteur != QString::number(hauteurImage);
}

std::optional<QSize> FormeRedimension::tailleSaisie() const {
    const QSize taille(largeur.toInt(), hauteur.toInt());
    if (taille.width() <= 0 || taille.height() <= 0)
        return std::nullopt;
    return taille;
}

std::optional<QSize> FormeRedimension::tailleChoisie() const {
    const std::optional<QSize> taille = tailleSaisie();
    if (!taille || *taille == QSize(largeurImage, hauteurImage))
        return std::nullopt;
    return taille;
}
