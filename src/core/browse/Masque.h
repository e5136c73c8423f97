#pragma once

#include <QString>
#include <QSet>
#include <QStringList>

#include <vector>

// Wildcard patterns separated by ";" ("*.jpg;*.png", "a*.png"), matched without regard to case.
// Matching runs once per file of a folder that may hold tens of thousands, so the common form
// "*.ext" is a plain suffix test and the rest a small glob matcher, never a regular expression.
class Masque {
public:
    explicit Masque(const QString& motifs);
    explicit Masque(const QStringList& motifs);

    bool accepte(QStringView nom) const;
    const QStringList& motifs() const { return motifs_; }

private:
    struct Motif {
        QString texte;     // folded to lower case
        bool suffixe;      // "*" followed by a text without wildcards
    };
    QStringList motifs_;
    QSet<QString> extensions_;  // "*.ext" patterns: the folded extension, looked up directly
    std::vector<Motif> compiles_; // every other pattern
    bool tout_ = false; // a "*" pattern: every name
};

// True when `nom` matches the glob `motif` ("*" any run, "?" one character, or none at the
// end of the pattern), both already folded to lower case.
bool correspondGlob(QStringView nom, QStringView motif);
