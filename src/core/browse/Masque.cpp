/*
 * The constructor sorts each pattern into one of three forms: the match-all flag, the set of plain
 * extensions, or the compiled list of suffixes and full globs. accepte then tries these forms in
 * order of cost.
 */
#include "Masque.h"

namespace {

bool sansJoker(QStringView texte) {
    return !texte.contains(u'*') && !texte.contains(u'?');
}

} // namespace

Masque::Masque(const QString& motifs) : Masque(motifs.split(u';', Qt::SkipEmptyParts)) {}

Masque::Masque(const QStringList& motifs) : motifs_(motifs) {
    for (const QString& brut : motifs) {
        // Patterns are folded once here, so that accepte needs to fold only the name.
        const QString motif = brut.trimmed().toCaseFolded();
        if (motif.isEmpty())
            continue;
        if (motif == QStringLiteral("*"))
            tout_ = true;
        // "*.jpg" goes into the set. "*.tar.gz" has a second dot and "*.jp?" has a wildcard, so
        // both stay compiled patterns.
        if (motif.startsWith(QStringLiteral("*.")) && sansJoker(QStringView(motif).mid(2)) &&
            !motif.mid(2).contains(u'.')) {
            extensions_.insert(motif.mid(2));
            continue;
        }
        // "*_petit" is a suffix test; "a*.png" needs the full glob.
        const bool suffixe = motif.startsWith(u'*') && sansJoker(QStringView(motif).mid(1));
        compiles_.push_back({suffixe ? motif.mid(1) : motif, suffixe});
    }
}

bool Masque::accepte(QStringView nom) const {
    if (tout_)
        return true;
    if (!extensions_.isEmpty()) {
        const qsizetype point = nom.lastIndexOf(u'.');
        // Only the last extension is looked up: "x.tar.gz" is looked up as "gz".
        if (point >= 0 && extensions_.contains(nom.mid(point + 1).toString().toCaseFolded()))
            return true;
    }
    QString minuscule; // folded only when a full glob is needed
    for (const Motif& m : compiles_) {
        if (m.suffixe) {
            // A case-blind endsWith spares folding the whole name.
            if (nom.endsWith(m.texte, Qt::CaseInsensitive))
                return true;
            continue;
        }
        if (minuscule.isNull())
            minuscule = nom.toString().toCaseFolded();
        if (correspondGlob(minuscule, m.texte))
            return true;
    }
    return false;
}

bool correspondGlob(QStringView nom, QStringView motif) {
    // Iterative matcher with one back-tracking point: linear in practice.
    qsizetype n = 0, m = 0, etoile = -1, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && (motif[m] == u'?' || motif[m] == nom[n])) {
            ++n;
            ++m;
        } else if (m < motif.size() && motif[m] == u'*') {
            etoile = m++;
            reprise = n;
        } else if (etoile >= 0) {
            // After a mismatch, the star takes one more character of the name, and matching
            // resumes just after the star.
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    // Past the end of the name, trailing "*" match nothing, and so do trailing "?", as in the
    // masks users know: "*.htm?" lists both page.htm and page.html.
    while (m < motif.size() && (motif[m] == u'*' || motif[m] == u'?'))
        ++m;
    return m == motif.size();
}
