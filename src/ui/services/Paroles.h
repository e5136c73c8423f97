#pragma once

#include <QString>

class Invite;

// Words: the labels of the language file, the program's message boxes, help pages and the seam
// through which every modal question reaches a person (or a test's script).
class Paroles {
public:
    virtual ~Paroles() = default;

    virtual QString Libelle(int n) const = 0;
    // The message box of label `n` (with `code` in its %s), of the kind `genre`; the answer.
    virtual int BoiteMessage(const QString& code, int n, int genre) = 0;
    // The plain box: the text, OK, the program's title.
    virtual void MessageSimple(const QString& texte) = 0;
    virtual void AfficheAide(int sujet) = 0;
    virtual Invite& invite() = 0;
};
