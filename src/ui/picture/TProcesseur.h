#pragma once

#include "PagesProcesseur.h"

#include <QDialog>

#include <memory>

class ApercuEnFond;
class CopieApercu;
class QLabel;
class QTabWidget;
class QWidget;

// The processor's preview dialog: pages of adjustments or effects, each change previewed at
// once on a reduced copy of the picture (the preview cannot be turned off). Confirming gives
// the current page's operation for the caller to apply to the picture; cancelling gives none.
class TProcesseur : public QDialog {
    Q_OBJECT
public:
    explicit TProcesseur(QWidget* parent);
    ~TProcesseur() override;

    // Before each showing: the pages and the picture they work on.
    void prepare(std::vector<PageProcesseur> pages, const QImage& image);

    // The current page's operation with the values set, for the picture at its own size.
    std::function<QImage(const QImage&)> operation() const;
    QImage apercu() const; // the preview as it shows now
    ApercuEnFond& calcul() { return *calcul_; }

    void done(int resultat) override; // closing lets the picture go

private:
    QWidget* construitPage(const PageProcesseur& page);
    std::vector<int> valeurs() const;
    void previsualise();
    static void montre(QLabel* vue, const QImage& image);

    std::vector<PageProcesseur> pages_;
    std::shared_ptr<CopieApercu> copie_;
    ApercuEnFond* calcul_ = nullptr;
    QTabWidget* onglets_ = nullptr;
    QLabel* avant_ = nullptr;
    QLabel* apres_ = nullptr;
};
