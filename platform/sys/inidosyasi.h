#pragma once

#include <QList>
#include <QString>

// A small INI file: sections, "key=value" lines, UTF-8 text with keys written literally
// (a key such as "hatırla" stays readable in the file). Section and key names match
// without regard to case, as the platform's INI functions did. Lines the class does not
// understand (comments, blank lines) are kept as they were when the file is saved.
class IniDosyasi
{
public:
    explicit IniDosyasi(QString path);

    const QString &Path() const { return path_; }

    // Reads the file; a missing file gives an empty set and returns false.
    bool Load(QString *error = nullptr);

    // Writes every line to a temporary file and renames it over the old one, readable and
    // writable by the owner only.
    bool Save(QString *error = nullptr) const;

    bool HasKey(const QString &section, const QString &key) const;
    QString ReadString(const QString &section, const QString &key, const QString &fallback = {}) const;
    // "1"/"true" and "0"/"false"; any other text gives the fallback.
    bool ReadBool(const QString &section, const QString &key, bool fallback) const;

    // A value is one line: line breaks become blanks.
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteBool(const QString &section, const QString &key, bool value); // written 1 / 0

private:
    struct Line
    {
        QString key;   // empty for a comment or blank line
        QString value; // the value, or the whole raw line when key is empty
    };
    struct Section
    {
        QString name; // empty for the lines before the first section header
        QList<Line> lines;
    };

    const Section *FindSection(const QString &name) const;
    const Line *FindLine(const QString &section, const QString &key) const;

    QString path_;
    QList<Section> sections_;
};
