// The translations: the program's own (vantrel-toolbar_LANG.qm, installed beside the program in
// share/vantrel-toolbar/translations, or built into translations/ beside it) and Qt's qtbase for
// its dialogs. Sentences are looked up in the program's through the picture library's lookup.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/codecs/sentences.h"
#include "platform/internal/toolkit_translations.h"

namespace platform {
namespace {

struct TranslationState {
  QTranslator program;
  QTranslator toolkit;
};

// Never destroyed: the translators must not outlive the application in static destructors.
TranslationState& state() {
  static TranslationState* translations = new TranslationState;
  return *translations;
}

// Installed (PREFIX/bin/vantrel-toolbar and PREFIX/share/...) first, then the build tree.
QStringList programTranslationFolders() {
  const QString programFolder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
  return {QDir(programFolder).filePath(QStringLiteral("../" VANTREL_TRANSLATIONS_FOLDER)),
          QDir(programFolder).filePath(QStringLiteral("translations"))};
}

std::string found(const QString& translation) { return translation.toStdString(); }

std::string find(const char* context, const char* english) {
  return found(state().program.translate(context, english));
}

std::string findForCount(const char* context, const char* englishPlural, const char* englishSingular, int count) {
  return found(state().program.translate(context, englishPlural, englishSingular, count));
}

}  // namespace

void loadTranslations() {
  for (const QString& folder : programTranslationFolders()) {
    if (state().program.load(QLocale(), QStringLiteral("vantrel-toolbar"), QStringLiteral("_"), folder)) {
      useSentenceLookup({find, findForCount});
      return;
    }
  }
}

void installToolkitTranslations() {
  TranslationState& translations = state();
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translations.toolkit.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder))
    QCoreApplication::installTranslator(&translations.toolkit);
}

}  // namespace platform
