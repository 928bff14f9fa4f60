/*
 * Builds the opsin teaching data from reference sources. aligned_opsins reads the protein and
 * coding FASTA files and clustalo's protein alignment, checks that they agree and returns the four
 * opsins in button order. generate_opsins_data turns them into a protein alignment and a codon
 * alignment and writes both as CLUSTAL text through clustal_text. It then rereads each written
 * file, builds a UPGMA tree for each of three deletion modes and picks a leaf order that hides the
 * button order. Each picture's free points are checked before it is written as BMP and JPEG, and
 * the answers go into arbres.txt.
 */
#include "opsins_data_generator.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <map>

#include "canvas/bmp_io.h"
#include "canvas/jpeg_codec.h"
#include "core/file_error.h"
#include "opsins/clustal_alignment.h"
#include "opsins/distance_table.h"
#include "opsins/opsin_tree.h"

namespace tessaline::tools {
namespace {

[[noreturn]] void fail(const QString& file, const QString& problem) {
    throw FileError(file.toStdString(), problem.toStdString());
}

// Record names of the FASTA files and clustalo's output, in button order, and their names here.
const char* const records[4][2] = {
    {"RHO", "rhodopsine"}, {"OPN1SW", "opsine_S"}, {"OPN1MW", "opsine_M"}, {"OPN1LW", "opsine_L"}};

// Collects each record's lines under the first word after '>'. Lines before any header are
// dropped, and a repeated name appends to the earlier sequence.
std::map<QString, QString> read_fasta(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(file, QStringLiteral("impossible d'ouvrir ce fichier."));
    std::map<QString, QString> sequences;
    QString current;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('>')))
            current = line.mid(1).section(QLatin1Char(' '), 0, 0);
        else if (!current.isEmpty())
            sequences[current] += line;
    }
    return sequences;
}

// The standard genetic code, codons in TCAG order.
QChar translate(const QString& codon) {
    static const char* const code =
        "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";
    // The codon is read as a base-4 number with T, C, A and G as digits 0 to 3, so "TTT" is 0 and
    // "GGG" is 63, the index into code.
    int index = 0;
    for (const QChar c : codon) {
        const int base = QStringLiteral("TCAG").indexOf(c);
        if (base < 0) return QLatin1Char('?');
        index = index * 4 + base;
    }
    return QLatin1Char(code[index]);
}

// Clustal's mark for a column of nucleotides: "*" when all agree, else a space.
QString dna_conservation(const QStringList& rows) {
    QString marks;
    for (int p = 0; p < rows[0].size(); ++p) {
        // A column is marked only when the first row has no gap there and every row matches it.
        // Every row must be at least as long as the first.
        bool same = rows[0][p] != QLatin1Char('-');
        for (const QString& r : rows) same = same && r[p] == rows[0][p];
        marks += same ? QLatin1Char('*') : QLatin1Char(' ');
    }
    return marks;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any earlier file in place.
void save(const QString& file, const QByteArray& bytes) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        fail(file, QStringLiteral("impossible d'écrire ce fichier."));
}

}  // namespace

QList<AlignedOpsin> aligned_opsins(const QString& sources_dir) {
    const QDir dir(sources_dir);
    const QString aln = dir.filePath(QStringLiteral("opsins-protein.clustalo.aln"));
    const auto proteins = read_fasta(dir.filePath(QStringLiteral("opsins-protein.fasta")));
    const auto cds = read_fasta(dir.filePath(QStringLiteral("opsins-cds.fasta")));
    const opsins::Alignment clustalo = opsins::read_clustal(aln);
    QList<AlignedOpsin> opsins;
    for (const auto& r : records) {
        AlignedOpsin o;
        o.record = QLatin1String(r[0]);
        o.name = QLatin1String(r[1]);
        // Looks the record up among clustalo's names with a trailing space appended; the record
        // must also appear in both FASTA files.
        const qsizetype k = clustalo.names.indexOf(o.record + QLatin1Char(' '));
        if (k < 0 || proteins.count(o.record) == 0 || cds.count(o.record) == 0)
            fail(aln, QStringLiteral("l'opsine %1 manque.").arg(o.record));
        o.protein_row = clustalo.sequences[k];
        // '_' counts as a gap too, so the later checks only have to deal with '-'.
        o.protein_row.replace(QLatin1Char('_'), QLatin1Char('-'));
        o.protein = proteins.at(o.record);
        o.cds = cds.at(o.record).toUpper();
        // Removing the gaps must give back the protein exactly, which keeps the row's residues in
        // step with the codons thread_codons lays on them.
        if (QString(o.protein_row).remove(QLatin1Char('-')) != o.protein)
            fail(aln, QStringLiteral("la ligne de %1 n'est pas sa protéine.").arg(o.record));
        // One codon per residue plus the stop, so a 10-residue protein needs 33 bases.
        if (o.cds.size() != 3 * (o.protein.size() + 1))
            fail(aln,
                 QStringLiteral("la séquence codante de %1 n'a pas la longueur de sa protéine.")
                     .arg(o.record));
        // The loop runs one step past the protein, so the last codon must translate to the stop
        // '*'.
        for (int i = 0; i <= o.protein.size(); ++i) {
            const QChar aa = translate(o.cds.mid(3 * i, 3));
            const QChar want = i < o.protein.size() ? o.protein[i] : QLatin1Char('*');
            if (aa != want)
                fail(aln, QStringLiteral("le codon %1 de %2 ne code pas %3.")
                              .arg(i + 1)
                              .arg(o.record)
                              .arg(want));
        }
        opsins.append(o);
    }
    return opsins;
}

// The protein row "M-K" with coding sequence ATGAAATAA gives ATG---AAATAA: each residue takes the
// next codon in turn.
QString thread_codons(const AlignedOpsin& opsin) {
    QString row;
    int codon = 0;
    for (const QChar c : opsin.protein_row) {
        if (c == QLatin1Char('-')) {
            row += QStringLiteral("---");
        } else {
            row += opsin.cds.mid(3 * codon, 3);
            ++codon;
        }
    }
    return row + opsin.cds.mid(3 * codon, 3);  // the stop codon closes every row
}

QByteArray clustal_text(const QStringList& names, const QStringList& rows,
                        const QString& conservation) {
    // 130 columns make blocks starting at 0, 60 and 120, the last one 10 wide. leftJustified only
    // pads, so a name longer than 16 is not cut.
    constexpr int block = 60, name_width = 16;
    QString text = QStringLiteral("CLUSTAL O(1.2.4) multiple sequence alignment\n\n\n");
    for (int start = 0; start < rows[0].size(); start += block) {
        for (int i = 0; i < names.size(); ++i)
            text +=
                names[i].leftJustified(name_width) + rows[i].mid(start, block) + QLatin1Char('\n');
        // The marks line is indented by the name width so that each mark sits under its column.
        text += QString(name_width, QLatin1Char(' ')) + conservation.mid(start, block) +
                QLatin1Char('\n');
        // A blank line separates blocks, and none follows the last.
        if (start + block < rows[0].size()) text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

void generate_opsins_data(const QString& sources_dir, const QString& data_dir) {
    const QDir sources(sources_dir), data(data_dir);
    const QList<AlignedOpsin> opsins = aligned_opsins(sources_dir);
    QStringList names, protein_rows, gene_rows;
    for (const AlignedOpsin& o : opsins) {
        names.append(o.name);
        protein_rows.append(o.protein_row);
        gene_rows.append(thread_codons(o));
    }
    // clustalo's own conservation marks, read from the column where its rows begin.
    QString protein_marks;
    {
        const QString aln = sources.filePath(QStringLiteral("opsins-protein.clustalo.aln"));
        QFile f(aln);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            fail(aln, QStringLiteral("impossible d'ouvrir ce fichier."));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        int width = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& l = lines[i];
            // Each OPN1LW row is taken as the last of its block, and the line after it holds that
            // block's marks. width is where the sequence starts, the row's length minus its last
            // word, and chunk is the number of columns in that block.
            if (l.startsWith(QLatin1String("OPN1LW "))) {
                width = static_cast<int>(l.size() - l.section(QLatin1Char(' '), -1).size());
                const int chunk = static_cast<int>(l.size()) - width;
                const QString marks = i + 1 < lines.size() ? lines[i + 1] : QString();
                // leftJustified with truncation makes every block's marks exactly chunk wide and
                // pads a short or missing marks line with spaces.
                protein_marks += marks.mid(width).leftJustified(chunk, QLatin1Char(' '), true);
            }
        }
        // The pieces must add up to the full alignment width, or the marks would sit under the
        // wrong columns.
        if (protein_marks.size() != protein_rows[0].size())
            fail(aln, QStringLiteral("les lignes de conservation ne couvrent pas l'alignement."));
    }
    const QString files[2] = {QStringLiteral("opsines-HS-pro"), QStringLiteral("opsines-HS-adn")};
    // The protein file keeps clustalo's marks; the gene file gets marks computed from its own
    // rows.
    save(data.filePath(files[0] + QStringLiteral(".aln")),
         clustal_text(names, protein_rows, protein_marks));
    save(data.filePath(files[1] + QStringLiteral(".aln")),
         clustal_text(names, gene_rows, dna_conservation(gene_rows)));

    QString answers;
    for (const QString& base : files) {
        // Reads back the file just written, so each tree is built from the same text that the file
        // holds.
        const opsins::Alignment alignment =
            opsins::read_clustal(data.filePath(base + QStringLiteral(".aln")));
        for (int mode = 0; mode < 3; ++mode) {
            const QString picture = base + QStringLiteral("_%1").arg(mode + 1);
            const opsins::UpgmaTree tree = opsins::upgma(
                opsins::DistanceTable(alignment, static_cast<opsins::DeletionsMode>(mode)));
            // The first drawing in which the names in button order are not an answer.
            const QString identity = QStringLiteral("1234").left(alignment.shown_count());
            std::vector<int> order;
            QStringList placements;
            // The three bits of flips are passed to leaf_order, trying all 8 combinations in turn
            // and stopping at the first whose correct placements leave out the button order.
            for (int flips = 0; flips < 8; ++flips) {
                order = tree.leaf_order({bool(flips & 1), bool(flips & 2), bool(flips & 4)});
                placements = opsins::correct_placements(tree, order);
                if (!placements.contains(identity)) break;
            }
            // Identity can still be present here only when all 8 orders contain it.
            if (placements.contains(identity))
                fail(picture, QStringLiteral("aucun dessin ne cache l'ordre des boutons."));
            const QImage image = opsins::draw_tree(tree, order);
            const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
            // The picture must keep the pixel at the root's x on row 33 black and the top-left
            // corner white. The pixel at tree_width - 77 must be white in each of four rows spaced
            // by tree_box_pitch, and so must the whole label area.
            bool serves =
                image.pixel(opsins::tree_root_x, 33) == black && image.pixel(1, 1) == white;
            for (int k = 0; k < 4; ++k)
                serves = serves && image.pixel(opsins::tree_width - 77,
                                               opsins::tree_box_pitch * k + 2) == white;
            // The verdict label sits at (110, 10) over the picture.
            for (int y = 8; y < 28; ++y)
                for (int x = 108; x < 190; ++x) serves = serves && image.pixel(x, y) == white;
            if (!serves)
                fail(picture, QStringLiteral("le dessin ne laisse pas libres les points du jeu."));
            // Each of the two alignments gives three pictures, one per mode, so six BMP and six
            // JPEG files are written.
            canvas::write_bmp(image, data.filePath(picture + QStringLiteral(".bmp")));
            canvas::encode_jpeg(image, data.filePath(picture + QStringLiteral(".jpg")), 90);
            // One answer line per picture: its name, a full stop, then the correct placements
            // separated by spaces, ended with CR LF.
            answers += picture + QStringLiteral(". ") + placements.join(QLatin1Char(' ')) +
                       QStringLiteral("\r\n");
        }
    }
    // arbres.txt is written last, only after every picture has passed its checks.
    save(data.filePath(QStringLiteral("arbres.txt")), answers.toUtf8());
}

}  // namespace tessaline::tools
