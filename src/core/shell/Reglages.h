#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

// Raised when a value cannot be stored.
class ErreurReglages : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the settings are kept: every value is a string under a section and a name.
class StockageReglages {
public:
    virtual ~StockageReglages() = default;
    virtual std::optional<QString> lit(const QString& section, const QString& nom) const = 0;
    // Throws ErreurReglages when the value cannot be stored.
    virtual void ecrit(const QString& section, const QString& nom, const QString& valeur) = 0;
    // Makes the written values durable; throws ErreurReglages on failure.
    virtual void termine() = 0;
};

// The settings store: text, integer and flag values of one section, each read with a default.
// Integers are decimal text (anything else reads as the default); flags are "0" or "1" and any
// integer other than 0 reads as true.
class Reglages {
public:
    explicit Reglages(std::unique_ptr<StockageReglages> stockage);

    void setSection(const QString& section) { section_ = section; }
    const QString& section() const { return section_; }

    QString lisTexte(const QString& nom, const QString& defaut) const;
    int lisEntier(const QString& nom, int defaut) const;
    bool lisDrapeau(const QString& nom, bool defaut) const;

    void ecrisTexte(const QString& nom, const QString& valeur);
    void ecrisEntier(const QString& nom, int valeur);
    void ecrisDrapeau(const QString& nom, bool valeur);

    void termine() { stockage_->termine(); }

private:
    std::unique_ptr<StockageReglages> stockage_;
    QString section_;
};
