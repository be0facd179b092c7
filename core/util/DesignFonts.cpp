/*
 * Maps a design font name to an installed family by walking a fixed list of candidates for each
 * known name and taking the first family the font database lists, with the last candidate as the
 * fallback. Results are cached under the trimmed, lowercased name. designFont builds a QFont from
 * the result at a pixel size.
 */
#include "core/util/DesignFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace pinvale {

namespace {

struct Mapping
{
    const char* design;
    std::initializer_list<const char*> candidates; // first installed one wins; the last is the fallback
    int stretchWhenFallback;
};

const Mapping kMappings[] = {
    {"arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}, QFont::Unstretched},
    {"arial narrow", {"Liberation Sans Narrow", "Liberation Sans"}, QFont::Condensed},
    {"arial black", {"Liberation Sans"}, QFont::Unstretched},
    {"times new roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}, QFont::Unstretched},
    {"courier new", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}, QFont::Unstretched},
    {"ms sans serif", {"DejaVu Sans", "Liberation Sans"}, QFont::Unstretched},
    {"tahoma", {"DejaVu Sans", "Liberation Sans"}, QFont::Unstretched},
    {"palatino linotype",
     {"TeX Gyre Pagella", "URW Palladio L", "Liberation Serif", "DejaVu Serif"},
     QFont::Unstretched},
};

bool isInstalled(const QString& family)
{
    if (!QGuiApplication::instance())
        return true; // without a GUI application there is no font database to ask
    // The family list is read once, on the first call made while an application exists, so fonts
    // added later are not seen.
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

} // namespace

InstalledFont installedFontFor(const QString& designFamily)
{
    static QHash<QString, InstalledFont> cache;
    const QString key = designFamily.trimmed().toLower();
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    // Names with no mapping come back trimmed, with their case kept and no stretch.
    InstalledFont result{designFamily.trimmed(), QFont::Unstretched};
    for (const Mapping& m : kMappings) {
        if (key != QLatin1String(m.design))
            continue;
        // The last candidate is taken even when it is not installed either.
        const char* chosen = *(m.candidates.end() - 1);
        bool first = true;
        for (const char* candidate : m.candidates) {
            if (isInstalled(QString::fromLatin1(candidate))) {
                chosen = candidate;
                break;
            }
            first = false;
        }
        result.family = QString::fromLatin1(chosen);
        // A narrow design face that fell back to a regular face is drawn condensed so texts keep their widths.
        result.stretch = first ? QFont::Unstretched : m.stretchWhenFallback;
        break;
    }
    cache.insert(key, result);
    return result;
}

QFont designFont(const QString& designFamily, int pixels, bool bold, bool italic)
{
    const InstalledFont installed = installedFontFor(designFamily);
    QFont font(installed.family);
    // Stretch is set only when it differs, leaving the family's default otherwise.
    if (installed.stretch != QFont::Unstretched)
        font.setStretch(installed.stretch);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont arial(int pixels, bool bold, bool italic)
{
    return designFont(QStringLiteral("Arial"), pixels, bold, italic);
}

} // namespace pinvale
