#pragma once

#include <QString>
#include <QStringList>

// A list of lines kept in the user's locale order, without regard to case, as the link and
// favourite lists show them. Lines that compare equal keep the order in which they came.
class ListeTriee {
public:
    ListeTriee() = default;
    explicit ListeTriee(const QStringList& lignes) { remplace(lignes); }

    // Every line, sorted.
    void remplace(const QStringList& lignes);
    // Puts the line in its place; returns its index.
    int ajoute(const QString& ligne);
    // The line at `index` becomes `ligne` and keeps its place until the list is sorted again.
    void change(int index, const QString& ligne);
    void retire(int index);

    const QStringList& lignes() const { return lignes_; }
    int taille() const { return static_cast<int>(lignes_.size()); }
    const QString& ligne(int index) const { return lignes_.at(index); }

private:
    QStringList lignes_;
};

// The locale's order without regard to case: true when `a` comes before `b`.
bool avantSansCasse(const QString& a, const QString& b);
