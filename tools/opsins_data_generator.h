#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tessaline::tools {

// One aligned opsin: its record name in the FASTA files, its name in the program, its
// protein row from clustalo (gaps "-"), its protein and its coding sequence (stop included).
struct AlignedOpsin {
    QString record;
    QString name;
    QString protein_row;
    QString protein;
    QString cds;
};

// The four opsins in button order, their rows taken from clustalo's alignment and checked
// against the protein records, the coding sequences checked to translate into them.
// Throws FileError naming the source at fault.
QList<AlignedOpsin> aligned_opsins(const QString& sources_dir);

// The gene row of one opsin: its codons threaded through its protein row ("---" for a gap),
// then its stop codon, so every gap keeps the reading frame.
QString thread_codons(const AlignedOpsin& opsin);

// A CLUSTAL file: header, blocks of 60 columns with names padded to 16, and the conservation
// line under each block (`conservation` gives one character per column).
QByteArray clustal_text(const QStringList& names, const QStringList& rows,
                        const QString& conservation);

// Writes opsines-HS-pro.aln and opsines-HS-adn.aln, the tree pictures opsines-HS-*_{1,2,3}
// (.bmp and .jpg) and arbres.txt into `data_dir`. Throws FileError.
void generate_opsins_data(const QString& sources_dir, const QString& data_dir);

}  // namespace tessaline::tools
