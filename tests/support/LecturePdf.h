#pragma once

// A small reading of a PDF file for the print tests: how many pages it has, and where the
// pictures drawn on them are placed (the page content run through its placement operators),
// without any PDF library. Enough for the files Qt writes: compressed streams are inflated,
// and text, paths and colours are passed over.

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QStack>
#include <QTransform>

#include <zlib.h>

struct LecturePdf {
    int pages = 0;
    QList<QRectF> images; // in points, from the page's bottom-left corner

    static LecturePdf lis(const QByteArray& pdf) {
        LecturePdf l;
        l.pages = static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
        if (l.pages < 0)
            l.pages = 0;
        qsizetype debut = 0;
        while ((debut = pdf.indexOf("stream", debut)) >= 0) {
            if (debut >= 3 && pdf.mid(debut - 3, 3) == "end") {
                debut += 6;
                continue;
            }
            qsizetype donnees = debut + 6;
            if (pdf.mid(donnees, 2) == "\r\n")
                donnees += 2;
            else if (pdf.at(donnees) == '\n')
                donnees += 1;
            const qsizetype fin = pdf.indexOf("endstream", donnees);
            if (fin < 0)
                break;
            const qsizetype dictionnaire = pdf.lastIndexOf("<<", debut);
            const QByteArray entete = pdf.mid(dictionnaire, debut - dictionnaire);
            QByteArray contenu = pdf.mid(donnees, fin - donnees);
            if (entete.contains("/FlateDecode"))
                contenu = inflate(contenu);
            // A picture's own data is no page content.
            if (!entete.contains("/Subtype /Image"))
                l.parcourt(contenu);
            debut = fin + 9;
        }
        return l;
    }

private:
    static QByteArray inflate(const QByteArray& compresse) {
        QByteArray sortie;
        z_stream z{};
        if (inflateInit(&z) != Z_OK)
            return {};
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compresse.constData()));
        z.avail_in = static_cast<uInt>(compresse.size());
        char morceau[65536];
        int statut = Z_OK;
        while (statut == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(morceau);
            z.avail_out = sizeof morceau;
            statut = ::inflate(&z, Z_NO_FLUSH);
            sortie.append(morceau, qsizetype(sizeof morceau - z.avail_out));
        }
        inflateEnd(&z);
        return sortie;
    }

    // The placement in force at each picture drawn ("/Im1 Do"): the unit square it fills.
    void parcourt(const QByteArray& contenu) {
        QTransform courante;
        QStack<QTransform> pile;
        QList<double> nombres;
        QByteArray nom;
        for (const QByteArray& mot : contenu.simplified().split(' ')) {
            bool nombre = false;
            const double valeur = mot.toDouble(&nombre);
            if (nombre) {
                nombres.append(valeur);
                continue;
            }
            if (mot.startsWith('/')) {
                nom = mot;
                continue;
            }
            if (mot == "q") {
                pile.push(courante);
            } else if (mot == "Q" && !pile.isEmpty()) {
                courante = pile.pop();
            } else if (mot == "cm" && nombres.size() >= 6) {
                const auto m = nombres.mid(nombres.size() - 6);
                courante = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * courante;
            } else if (mot == "Do" && nom.startsWith("/Im")) {
                images.append(courante.mapRect(QRectF(0, 0, 1, 1)));
            }
            nombres.clear();
        }
    }
};
