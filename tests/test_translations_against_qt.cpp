// The program's own .qm reader against Qt's QTranslator, which it replaces: every sentence of every
// .ts file, with every plural form over a sweep of counts, in every built translation; the
// translation each locale environment chooses (each row in a process of its own, as Qt reads the
// locale once); and damaged files, which are refused whole without a crash.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/locale_languages.h"
#include "platform/translation_file.h"

extern char** environ;

namespace {

using platform::TranslationFile;

// Paths are built as this folder, a slash and a file name, and the locale tests compare them as
// text, so Qt's path and the program's must spell the folder just as it is spelt here.
const std::string builtFolder = VANTREL_BUILT_TRANSLATIONS;

struct Sentence {
  // The three texts are what a lookup is keyed by; comment stays empty for a message without one.
  std::string context, english, comment;
  // Set from numerus="yes" in the .ts file; only such sentences are asked for with a count.
  bool counted = false;
};

// Every message of every .ts file in the source tree, and the same sentences in a context that has
// none, which no translation may answer.
std::vector<Sentence> allSentences() {
  std::vector<Sentence> sentences;
  const QDir folder(QStringLiteral(VANTREL_SOURCE_TRANSLATIONS));
  for (const QString& name : folder.entryList({QStringLiteral("*.ts")})) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QXmlStreamReader xml(&file);
    std::string context;
    Sentence sentence;
    // A context's name element comes before its messages, so the last name read applies to each
    // message that follows. A message is stored at its end tag, when its source and comment have
    // been read.
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) {
        if (xml.isEndElement() && xml.name() == QStringLiteral("message")) {
          sentences.push_back(sentence);
          // Same text under a context that does not exist: a reader matching on the English alone
          // would answer here where Qt gives nothing.
          sentences.push_back({"no such context", sentence.english, sentence.comment, sentence.counted});
        }
        continue;
      }
      if (xml.name() == QStringLiteral("name")) context = xml.readElementText().toStdString();
      // Starting a message replaces the whole sentence, so a comment from the previous message
      // cannot carry over into one that has none.
      if (xml.name() == QStringLiteral("message"))
        sentence = {context, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes")};
      if (xml.name() == QStringLiteral("source")) sentence.english = xml.readElementText().toStdString();
      if (xml.name() == QStringLiteral("comment")) sentence.comment = xml.readElementText().toStdString();
    }
  }
  return sentences;
}

// Hands the reader the raw bytes, opened as binary so that nothing is converted; an empty optional
// means the bytes were refused.
std::optional<TranslationFile> readOwn(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return TranslationFile::fromBytes(bytes.str());
}

std::vector<std::string> builtTranslations() {
  std::vector<std::string> paths;
  for (const QString& name : QDir(QString::fromStdString(builtFolder)).entryList({QStringLiteral("*.qm")}))
    paths.push_back(builtFolder + "/" + name.toStdString());
  return paths;
}

// Plural rules look at the last digits of a count, so 0 to 1200 runs through every ending of two
// digits at least twelve times. The extra values add large counts up to the greatest int, and
// negative ones, of which -1 is Qt's own value for no count.
std::vector<int> countsToTry() {
  std::vector<int> counts;
  for (int count = 0; count <= 1200; ++count) counts.push_back(count);
  for (int count : {1001, 2000, 10001, 100000, 1000000, 1234567, 2147483647, -1, -5}) counts.push_back(count);
  return counts;
}

TEST(TranslationsAgainstQt, EverySentenceInEveryFormAsQtFindsIt) {
  const std::vector<Sentence> sentences = allSentences();
  // Guards against passing on nothing: a wrong source folder would give an empty list and a loop
  // with no checks.
  ASSERT_GT(sentences.size(), 100u);
  const std::vector<std::string> paths = builtTranslations();
  // The exact number of built .qm files; adding or dropping a language means changing it.
  ASSERT_EQ(paths.size(), 8u);
  const std::vector<int> counts = countsToTry();
  for (const std::string& path : paths) {
    QTranslator qt;
    ASSERT_TRUE(qt.load(QString::fromStdString(path))) << path;
    const std::optional<TranslationFile> own = readOwn(path);
    ASSERT_TRUE(own) << path;
    int translated = 0;
    for (const Sentence& sentence : sentences) {
      const char* context = sentence.context.c_str();
      const char* english = sentence.english.c_str();
      const char* comment = sentence.comment.c_str();
      // Qt's defaults are no comment and a count of -1, which the program's reader is given
      // explicitly as "" and -1. An untranslated sentence is an empty string on both sides.
      const std::string expected = qt.translate(context, english).toStdString();
      EXPECT_EQ(own->find(context, english, "", -1), expected) << path << ": " << english;
      translated += !expected.empty();
      if (!sentence.counted) continue;
      for (int count : counts) {
        // Here the comment is passed too, and Qt puts the number in place of %n, so the program's
        // answer must agree in the chosen form and in the number written into it.
        EXPECT_EQ(own->find(context, english, comment, count), qt.translate(context, english, comment, count).toStdString())
            << path << ": " << english << " for " << count;
      }
    }
    // Two readers that both found nothing would agree everywhere; this makes sure that real
    // translations were compared.
    EXPECT_GT(translated, 90) << path;
  }
}

// Run in a process of its own with the row's environment: the translation Qt chooses for the
// locale and the one the program chooses, one a line ("-" for none).
int printChoices() {
  QTranslator qt;
  const bool qtFound =
      qt.load(QLocale(), QStringLiteral("vantrel-toolbar"), QStringLiteral("_"), QString::fromStdString(builtFolder));
  const auto own = platform::firstTranslationIn(builtFolder, "vantrel-toolbar", platform::languagesAskedFor());
  // The parent compares this output whole, so nothing else may be printed to standard output in
  // this mode.
  std::printf("%s\n%s\n", qtFound ? qt.filePath().toStdString().c_str() : "-", own ? own->path.c_str() : "-");
  return 0;
}

// Starts this same program again with exactly the given variables and nothing inherited, and
// returns what it printed. An empty list gives the child an empty environment.
std::string choicesUnder(const std::vector<std::string>& environment) {
  std::vector<char*> variables;
  // These point into the caller's strings, which must stay alive until the spawn has returned; the
  // cast is there only because posix_spawn takes char* entries.
  for (const std::string& variable : environment) variables.push_back(const_cast<char*>(variable.c_str()));
  variables.push_back(nullptr);
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  char self[] = "/proc/self/exe", mode[] = "--print-choices";
  char* arguments[] = {self, mode, nullptr};
  pid_t child = 0;
  EXPECT_EQ(posix_spawn(&child, self, &actions, nullptr, arguments, variables.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before reading, or the read below would never see
  // the end of the output.
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  // Reads to the end before waiting for the child, so that a child blocked on a full pipe cannot
  // leave both sides waiting.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return output;
}

struct LocaleCase {
  std::vector<std::string> environment;
  const char* language;  // the translation chosen, "" for English
};

TEST(TranslationsAgainstQt, EachLocaleChoosesAsQtDoes) {
  // The rows cover precedence (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, with empty values passed
  // over), lists and odd spellings. With LANGUAGE=en:de the answer is de, since English has no
  // file and the list goes on; with LANGUAGE=en_US it is English, since LANG is not consulted once
  // LANGUAGE names something.
  const LocaleCase cases[] = {
      {{"LANG=de_DE.UTF-8"}, "de"},
      {{"LANGUAGE=xx:pl", "LC_ALL=de_DE.UTF-8"}, "pl"},
      {{"LC_ALL=C"}, ""},
      {{"LC_ALL=POSIX"}, ""},
      {{"LC_ALL=C.UTF-8"}, ""},
      {{}, ""},
      // As with Qt, LANGUAGE holds in the C locale too.
      {{"LANGUAGE=pl", "LC_ALL=C"}, "pl"},
      {{"LANGUAGE=de:pt", "LANG=C"}, "de"},
      {{"LANGUAGE=x", "LANG=de_DE"}, ""},
      {{"LANGUAGE=:", "LANG=fr_FR.UTF-8"}, "fr"},
      {{"LANGUAGE=", "LANG=fr_FR.UTF-8"}, "fr"},
      {{"LANGUAGE=en:de", "LANG=fr_FR.UTF-8"}, "de"},
      {{"LANGUAGE=en_US", "LANG=fr_FR.UTF-8"}, ""},
      {{"LANGUAGE=zh_TW:ru", "LANG=fr_FR.UTF-8"}, "ru"},
      {{"LANGUAGE=pl_PL.UTF-8@euro:de", "LANG=fr_FR"}, "pl"},
      {{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr"},
      {{"LC_ALL=it_IT.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "it"},
      {{"LC_ALL=", "LC_MESSAGES=fr_FR.UTF-8"}, "fr"},
      {{"LANG=pl_PL.UTF-8", "LC_MESSAGES=C"}, ""},
      {{"LANG=pt_BR.UTF-8"}, "pt_BR"},
      {{"LANG=pt_PT.UTF-8"}, ""},
      {{"LANG=pt"}, "pt_BR"},
      {{"LANG=pt_AO"}, ""},
      {{"LANG=pt_DE"}, "pt_BR"},
      {{"LANG=pt-br"}, "pt_BR"},
      {{"LANG=pt_Cyrl_PT"}, ""},
      {{"LANGUAGE=pt", "LANG=fr_FR.UTF-8"}, "pt_BR"},
      {{"LANG=zh_CN.UTF-8"}, "zh_CN"},
      {{"LANG=zh_CN.GB2312"}, "zh_CN"},
      {{"LANG=zh"}, "zh_CN"},
      {{"LANG=zh_TW.UTF-8"}, ""},
      {{"LANG=zh_HK.UTF-8"}, ""},
      {{"LANG=zh_SG.UTF-8"}, ""},
      {{"LANG=zh_Hans"}, "zh_CN"},
      {{"LANG=zh_Hans_TW"}, "zh_CN"},
      {{"LANG=zh_Hant_CN"}, ""},
      {{"LANG=zh_Hans_SG"}, ""},
      {{"LANG=zh_DE"}, "zh_CN"},
      {{"LANG=ZH_cn"}, "zh_CN"},
      {{"LANG=de_DE@euro"}, "de"},
      {{"LANG=de_DE.ISO-8859-15@euro"}, "de"},
      {{"LANG=de@euro"}, "de"},
      {{"LANG=pl.UTF-8"}, "pl"},
      {{"LANG=de_AT.UTF-8"}, "de"},
      {{"LANG=DE_de"}, "de"},
      {{"LANG=ru_UA.UTF-8"}, "ru"},
      {{"LANG=es_MX.UTF-8"}, "es"},
      {{"LANG=sr_RS@latin"}, ""},
      {{"LANG=ja_JP.UTF-8"}, ""},
      {{"LANG=nonsense"}, ""},
      {{"LANG=p_PL"}, ""},
      {{"LANG=pl_a/b"}, "pl"},
      {{"LANG=zh_C/N"}, "zh_CN"},
  };
  for (const LocaleCase& row : cases) {
    std::string rowName;
    for (const std::string& variable : row.environment) rowName += variable + " ";
    // For LANG=pt the language is pt_BR, so the path ends in /vantrel-toolbar_pt_BR.qm; an empty
    // language expects the "-" of no translation.
    const std::string expected = *row.language ? builtFolder + "/vantrel-toolbar_" + row.language + ".qm" : "-";
    // The expected line stands twice, first for Qt's choice and then for the program's, so a row
    // fails if either of them strays.
    EXPECT_EQ(choicesUnder(row.environment), expected + "\n" + expected + "\n") << rowName;
  }
}

// Whatever the environment says, the names stay file names inside the translations folder.
TEST(TranslationsAgainstQt, NoLocaleNameLeavesTheFolder) {
  ASSERT_EQ(setenv("LANGUAGE", "pl_a/b:de_Latn_/../x:zh_..:ru_\\x", 1), 0);
  const std::vector<std::string> names = platform::languagesAskedFor();
  // Cleared before the first assertion, so that a failure cannot leave the variable set for later
  // tests.
  unsetenv("LANGUAGE");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "pl");
  for (const std::string& name : names) EXPECT_EQ(name.find_first_of("/\\."), std::string::npos) << name;
}

// Every prefix of a real translation, and the whole of it with each of a spread of bytes changed:
// refused, or answering every sentence without reading outside the bytes (the sanitizers watch); a
// prefix that holds only whole sections answers nothing the whole file does not.
TEST(TranslationsAgainstQt, DamagedFilesAreRefusedOrAnswerSafely) {
  std::ifstream file(builtFolder + "/vantrel-toolbar_pl.qm", std::ios::binary);
  std::stringstream read;
  read << file.rdbuf();
  const std::string whole = read.str();
  ASSERT_GT(whole.size(), 1000u);
  const std::vector<Sentence> sentences = allSentences();
  // The answers are dropped on purpose: a changed byte may lie in a text and rightly alter it, so
  // only the reading itself is under test.
  auto askEverything = [&](const TranslationFile& translation) {
    for (const Sentence& sentence : sentences) {
      translation.find(sentence.context.c_str(), sentence.english.c_str(), "", -1);
      if (sentence.counted) translation.find(sentence.context.c_str(), sentence.english.c_str(), sentence.comment.c_str(), 5);
    }
  };
  const std::optional<TranslationFile> original = TranslationFile::fromBytes(whole);
  ASSERT_TRUE(original);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const auto translation = TranslationFile::fromBytes(whole.substr(0, size));
    if (!translation) continue;
    for (const Sentence& sentence : sentences) {
      const std::string found = translation->find(sentence.context.c_str(), sentence.english.c_str(), "", -1);
      EXPECT_TRUE(found.empty() || found == original->find(sentence.context.c_str(), sentence.english.c_str(), "", -1))
          << "a prefix of " << size << " bytes answers what the whole does not";
    }
  }
  // One byte short cuts into the last section, which must refuse the file.
  EXPECT_FALSE(TranslationFile::fromBytes(whole.substr(0, whole.size() - 1)));
  // One byte is changed per copy, at offsets 16, 23, 30 and so on. The odd step lands on every
  // position within a four-byte number, and XOR with a nonzero value always changes the byte.
  for (std::size_t at = 16; at < whole.size(); at += 7) {
    std::string damaged = whole;
    damaged[at] = static_cast<char>(damaged[at] ^ 0xa5);
    if (const auto translation = TranslationFile::fromBytes(damaged)) askEverything(*translation);
  }
}

// In a folder: a damaged file for the first language asked for gives no translation (English),
// not the next language's; what is not a regular file is passed over like a missing one.
TEST(TranslationsAgainstQt, TheFolderSearchPassesOverWhatIsNoFile) {
  // An array and not a literal, because mkdtemp writes the final name over the X's.
  char folderTemplate[] = "/tmp/vantrel-qm-XXXXXX";
  const std::string folder = mkdtemp(folderTemplate);
  std::ifstream whole(builtFolder + "/vantrel-toolbar_de.qm", std::ios::binary);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // search reads it.
  std::ofstream(folder + "/t_de.qm", std::ios::binary) << whole.rdbuf();
  std::ofstream(folder + "/t_pl.qm") << "not a translation";
  ASSERT_EQ(mkdir((folder + "/t_fr.qm").c_str(), 0700), 0);
  // Opening a FIFO for reading normally waits for a writer, so a search that simply opened each
  // name would hang here.
  ASSERT_EQ(mkfifo((folder + "/t_it.qm").c_str(), 0600), 0);
  // The file for pl exists but is damaged, which ends the search although de is intact.
  EXPECT_FALSE(platform::firstTranslationIn(folder, "t", {"pl", "de"}));
  // xx is missing, fr is a directory and it is a FIFO, so de is the first regular file; the
  // damaged pl behind it is not reached.
  const auto found = platform::firstTranslationIn(folder, "t", {"xx", "fr", "it", "de", "pl"});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, folder + "/t_de.qm");
  EXPECT_EQ(found->file.find("command line", "unknown option \"%1\"", "", -1), "unbekannte Option „%1“");
  EXPECT_FALSE(platform::firstTranslationIn(folder, "t", {"xx", "fr", "it"}));
  // remove also deletes the empty directory t_fr.qm; the folder must be empty before rmdir can
  // take it away.
  for (const char* name : {"t_de.qm", "t_pl.qm", "t_fr.qm", "t_it.qm"}) std::remove((folder + "/" + name).c_str());
  rmdir(folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Checked before GoogleTest starts, so that the child prints its two lines and runs no tests.
  if (argc == 2 && std::string(argv[1]) == "--print-choices") return printChoices();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
