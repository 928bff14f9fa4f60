#include "opsins_data_generator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "generator_paths.h"
#include "support/test_paths.h"

namespace tessaline::tools {
namespace {

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped alignments, trees and answers are exactly what the generator makes from the
// kept sources, so `make data` changes nothing.
TEST(OpsinsDataGenerator, RemakesTheShippedFiles) {
    const QTemporaryDir out;
    generate_opsins_data(sources_dir_or_default(QString()), out.path());
    const QStringList made = QDir(out.path()).entryList(QDir::Files);
    EXPECT_EQ(made.size(), 15);  // two alignments, six pictures of two files, the answers
    for (const QString& name : made)
        EXPECT_EQ(contents(out.filePath(name)), contents(test::data_dir() + "/" + name))
            << name.toStdString();
}

// Every gap of the protein row becomes a gap of one codon, so the frame is kept and each
// residue stands over its own codon; the stop codon ends the row.
TEST(OpsinsDataGenerator, ThreadsCodonsThroughTheProteinRow) {
    AlignedOpsin o;
    o.protein_row = QStringLiteral("M-K--W");
    o.protein = QStringLiteral("MKW");
    o.cds = QStringLiteral("ATGAAATGGTAA");
    EXPECT_EQ(thread_codons(o), QStringLiteral("ATG---AAA------TGGTAA"));
    for (const AlignedOpsin& opsin : aligned_opsins(sources_dir_or_default(QString()))) {
        const QString row = thread_codons(opsin);
        EXPECT_EQ(row.size(), 3 * opsin.protein_row.size() + 3) << opsin.record.toStdString();
        EXPECT_EQ(QString(row).remove('-'), opsin.cds);
    }
}

}  // namespace
}  // namespace tessaline::tools
