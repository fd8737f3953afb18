// Qt's own translation (qtbase) for the locale, for the words Qt's dialogs bring themselves.
#include "platform/internal/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

void installToolkitTranslations() {
  // Never destroyed: the translator must not outlive the application in static destructors.
  static auto* toolkit = new QTranslator;
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (toolkit->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder))
    QCoreApplication::installTranslator(toolkit);
}

}  // namespace platform
