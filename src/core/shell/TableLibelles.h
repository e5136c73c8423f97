#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The numbered texts of the interface. Line k of the language file is label k; every caption,
// message and several settings names are taken from here, so that translating the program
// means writing another file with the same line numbers.
class TableLibelles {
public:
    static constexpr int LongueurMax = 200;

    enum class Echec { Aucun, FichierAbsent, LigneVide };
    struct Chargement {
        Echec echec = Echec::Aucun;
        int indexLigneVide = -1; // zero-based line index of the empty line
    };

    // Splits the decoded file text into lines: CR LF, a lone CR or a lone LF ends a line, the
    // last line needs no line end, and a NUL ends the text.
    static QStringList decoupeLignes(const QString& texte);

    // Turns one line into its label: trailing blanks removed, cut at 200 characters (and
    // trimmed again), a line starting with ";" (a reserved line) or with a character below
    // code 10 gives an empty label.
    static QString transformeLigne(const QString& ligne);

    // True for a line that would stop the load: empty or nothing but blanks.
    static bool estLigneVide(const QString& ligne);

    // Reads the Windows-1252 file and replaces the table. On failure the table is unchanged.
    Chargement charge(const QString& chemin);
    Chargement chargeTexte(const QString& texte);

    // Label n (from 1), with every "§" turned into CR. Beyond the table the overflow handler
    // is told "Lecture de libellés au-delà de fin de fichier... n / count" and the result is
    // empty.
    QString Libelle(int n) const;

    int nombre() const { return static_cast<int>(libelles_.size()); }

    void setSurDepassement(std::function<void(const QString&)> surDepassement) {
        surDepassement_ = std::move(surDepassement);
    }

private:
    QStringList libelles_;
    std::function<void(const QString&)> surDepassement_;
};

// Field `index` of `texte` cut at `separateur`. Without any separator the whole text, whatever
// the index; index 0 is the text before the first separator; index k the text after the k-th
// separator up to the next one, or empty when there are fewer than k separators.
QString ChampSepare(const QString& texte, QChar separateur, int index);
