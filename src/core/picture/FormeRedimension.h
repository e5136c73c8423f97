#pragma once

#include <QSize>
#include <QString>

#include <optional>

// What the resize dialog shows, apart from its widgets: the two size fields kept in
// proportion, their limit, when "Change taille!" may be pressed and the size it asks for.
struct FormeRedimension {
    static constexpr int Limite = 4000; // pixels, for each side

    enum class Cote { Largeur, Hauteur };

    // What typing into a size field asks of the dialog, besides keeping the text.
    struct Suite {
        bool bip = false;   // the text was refused: both fields went back to the picture's size
        bool autre = false; // the other field takes a new text
        bool operator==(const Suite&) const = default;
    };

    int largeurImage = 0; // the picture's own size (W, H)
    int hauteurImage = 0;
    QString largeur; // the fields' texts
    QString hauteur;
    bool conserveRatio = true;
    // On while the dialog sets a field itself: the fields then do not update each other.
    bool inhibe = false;

    // Both fields back to the picture's own size.
    void origine();
    // `texte` typed into the field `cote`. A text that is no whole number or is above the limit
    // puts both fields back to the picture's size with a beep; otherwise, with the ratio kept,
    // the other field follows (rounded half to even). Nothing but the text while inhibited.
    Suite saisie(Cote cote, const QString& texte);
    // "Change taille!" may be pressed: a field's text differs from the picture's size.
    bool changeActif() const;
    // The typed size, when both sides are above 0; the sides that are not numbers count 0.
    std::optional<QSize> tailleSaisie() const;
    // The size OK resamples to: typed, and not the picture's own.
    std::optional<QSize> tailleChoisie() const;
};

// `valeur` × `numerateur` / `denominateur`, rounded to the nearest whole number, a half to the
// even one; 0 when the denominator is 0.
int arrondiProportion(int valeur, int numerateur, int denominateur);
