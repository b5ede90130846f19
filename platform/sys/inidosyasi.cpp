/*
 * Keeps an INI file in memory as an ordered list of sections, each an ordered list of lines, so
 * that Save can write them back in the same order. Load rebuilds the list from disk and puts the
 * lines above the first header into an unnamed leading section. Each line is either a key with its
 * decoded value or a raw line kept verbatim. Reads go through FindSection and FindLine, which take
 * the first case-insensitive match. Writes change only the in-memory list until Save is called.
 */
#include "platform/sys/inidosyasi.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>

#include <algorithm>

namespace {

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Surrounding blanks or quotes would be lost when read back, so such values are quoted.
QString EncodeValue(const QString &value)
{
    // A value ' a' is saved as '" a"', and a value '"x"' is saved as '""x""', which DecodeValue
    // strips back to '"x"'.
    const bool needsQuotes = !value.isEmpty()
        && (value.front().isSpace() || value.back().isSpace() || value.front() == u'"'
            || value.front() == u'\'');
    return needsQuotes ? u'"' + value + u'"' : value;
}

QString DecodeValue(QString raw)
{
    // Blanks are dropped first, so only a pair of matching outer quotes, double or single, is
    // removed: '"ab"' gives 'ab', while '"ab' stays as it is.
    raw = raw.trimmed();
    if (raw.size() >= 2 && (raw.front() == u'"' || raw.front() == u'\'') && raw.back() == raw.front())
        return raw.mid(1, raw.size() - 2);
    return raw;
}

QString OneLine(QString value)
{
    // CRLF is replaced first so that one line break gives one blank, not two.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

IniDosyasi::IniDosyasi(QString path)
    : path_(std::move(path))
{
}

bool IniDosyasi::Load(QString *error)
{
    // The list is cleared before the existence check, so a missing file leaves no sections at all.
    sections_.clear();
    QFile file(path_);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // Lines above the first header belong to this unnamed section, and Save writes them without a
    // header.
    sections_.append(Section{});
    while (!in.atEnd()) {
        const QString raw = in.readLine();
        const QString text = raw.trimmed();
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            sections_.append(Section{text.mid(1, text.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = text.indexOf(u'=');
        // A line whose first '=' is at position 0, such as '=x', has no key and is kept raw, like
        // comments and blank lines.
        if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#') || eq <= 0) {
            sections_.last().lines.append(Line{{}, raw});
            continue;
        }
        // For 'Name = "a b" ' the key is 'Name' and the value is 'a b'.
        sections_.last().lines.append(Line{text.left(eq).trimmed(), DecodeValue(text.mid(eq + 1))});
    }
    return true;
}

bool IniDosyasi::Save(QString *error) const
{
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The mode is set on the temporary file before any data is written to it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray out;
    for (const Section &section : sections_) {
        if (!section.name.isEmpty())
            out += '[' + section.name.toUtf8() + "]\n";
        for (const Line &line : section.lines) {
            if (line.key.isEmpty())
                out += line.value.toUtf8() + '\n';
            else
                out += line.key.toUtf8() + '=' + EncodeValue(line.value).toUtf8() + '\n';
        }
    }
    // After a short write or a failed commit, QSaveFile discards its temporary file instead of
    // renaming it over the old one.
    if (file.write(out) != out.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The renamed file may keep the mode of an older file on some file systems.
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

const IniDosyasi::Section *IniDosyasi::FindSection(const QString &name) const
{
    for (const Section &section : sections_) {
        // Sections with an empty name are skipped, so the leading unnamed section is never found
        // by name. When headers repeat, the first one wins.
        if (!section.name.isEmpty() && SameName(section.name, name))
            return &section;
    }
    return nullptr;
}

const IniDosyasi::Line *IniDosyasi::FindLine(const QString &section, const QString &key) const
{
    const Section *found = FindSection(section);
    if (!found)
        return nullptr;
    for (const Line &line : found->lines) {
        if (!line.key.isEmpty() && SameName(line.key, key))
            return &line;
    }
    return nullptr;
}

bool IniDosyasi::HasKey(const QString &section, const QString &key) const
{
    return FindLine(section, key) != nullptr;
}

QString IniDosyasi::ReadString(const QString &section, const QString &key, const QString &fallback) const
{
    const Line *line = FindLine(section, key);
    return line ? line->value : fallback;
}

bool IniDosyasi::ReadBool(const QString &section, const QString &key, bool fallback) const
{
    // A missing key reads as an empty string, which matches neither set of words and so gives the
    // fallback.
    const QString value = ReadString(section, key).trimmed();
    if (value == u"1" || SameName(value, QStringLiteral("true")))
        return true;
    if (value == u"0" || SameName(value, QStringLiteral("false")))
        return false;
    return fallback;
}

void IniDosyasi::WriteString(const QString &section, const QString &key, const QString &value)
{
    const QString text = OneLine(value);
    auto sectionIt = std::find_if(sections_.begin(), sections_.end(), [&](const Section &s) {
        return !s.name.isEmpty() && SameName(s.name, section);
    });
    if (sectionIt == sections_.end()) {
        // An unknown section is added at the end of the file, after all existing sections.
        sections_.append(Section{section, {}});
        sectionIt = sections_.end() - 1;
    }
    for (Line &line : sectionIt->lines) {
        // Only the first matching key is changed; any later duplicates keep their old values.
        if (!line.key.isEmpty() && SameName(line.key, key)) {
            line.value = text;
            return;
        }
    }
    // New keys go after the section's last key, before trailing blank lines.
    qsizetype at = sectionIt->lines.size();
    // For lines [a=1, comment, blank, blank] the walk steps back over the two blanks, stops at the
    // comment, and the new key goes in at index 2, right after the comment.
    while (at > 0 && sectionIt->lines[at - 1].key.isEmpty() && sectionIt->lines[at - 1].value.trimmed().isEmpty())
        --at;
    sectionIt->lines.insert(at, Line{key, text});
}

void IniDosyasi::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
