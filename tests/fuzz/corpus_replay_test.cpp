// Every input of the seed corpora, among them each one that once found a fault, goes through
// the same harness as under libFuzzer, so a mended fault stays mended.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "harness.h"

namespace tessaline::fuzz {
namespace {

TEST(FuzzCorpus, EveryInputGivesAValueOrAFileError) {
    for (const Reader& reader : readers) {
        const QDir dir(QStringLiteral(TESSALINE_FUZZ_CORPUS "/") + QLatin1String(reader.name));
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(names.isEmpty()) << "no corpus in " << dir.path().toStdString();
        for (const QString& name : names) {
            QFile in(dir.filePath(name));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
            const QByteArray bytes = in.readAll();
            EXPECT_EQ(reader.run(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())),
                      "")
                << reader.name << "/" << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace tessaline::fuzz
