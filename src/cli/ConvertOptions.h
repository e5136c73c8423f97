#pragma once

#include "imaging/SaveParameters.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The command line of `lumeo-cli convert`, checked.
struct ConvertOptions {
    QString format;    // jpg, bmp, pcx, png, tif or tga
    QString extension; // what the written files end with
    QString destination;
    imaging::SaveParameters parameters;
    bool replace = false;
    int jobs = 1;
    QStringList files;
};

// An option of a command built on convert's (resize, miniatures), with its value: answers
// whether it was taken; false with an empty `error` means an unknown option.
using ExtraOption =
    std::function<bool(const QString& option, const QString& value, QString& error)>;

// Reads the arguments after "convert" (or the command's name); on a usage error returns nothing
// and sets `error`. Options that take a value and that convert does not know go to `extra`.
std::optional<ConvertOptions> parseConvertOptions(const QStringList& arguments, QString& error,
                                                  const ExtraOption& extra = {});
