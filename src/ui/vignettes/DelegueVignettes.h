#pragma once

#include <QStyledItemDelegate>

// One cell of the thumbnail view: the thumbnail centred in its square (a light frame until it
// is made), the file's name under it, and a blue frame 3 pixels wide around the selected one.
class DelegueVignettes : public QStyledItemDelegate {
public:
    DelegueVignettes(int taille, QObject* parent) : QStyledItemDelegate(parent), taille_(taille) {}

    // Every cell has this size, so that the view lays out thousands of files at once.
    QSize taillesCellule(const QFontMetrics& police) const;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    static constexpr int kMarge = 6;
    int taille_;
};
