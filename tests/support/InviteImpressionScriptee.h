#pragma once

// The print questions for tests: the printer chosen is a PDF file of the test's, and the
// preview draws its page into another one, so that no test waits on a print dialog.
#include "ui/impression/InviteImpression.h"

#include <QPrinter>
#include <QString>

#include <functional>

class InviteImpressionScriptee : public InviteImpression {
public:
    QString pdf;         // where "printing" writes
    QString pdfApercu;   // where the preview's page is drawn
    bool annule = false; // the print dialog is cancelled
    int imprimantesChoisies = 0;
    int apercus = 0;

    bool choisitImprimante(QPrinter& imprimante, QWidget*) override {
        ++imprimantesChoisies;
        if (annule)
            return false;
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        return true;
    }
    void apercu(QPrinter& imprimante, const std::function<void(QPrinter&)>& dessine,
                QWidget*) override {
        ++apercus;
        QPrinter page(QPrinter::HighResolution);
        page.setPageLayout(imprimante.pageLayout());
        page.setOutputFormat(QPrinter::PdfFormat);
        page.setOutputFileName(pdfApercu);
        dessine(page);
    }
};
