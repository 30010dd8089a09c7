// The packed pictures: their layout as standard icons, what outside readers make
// of them, and the packer's own errors.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <vector>

namespace {

// What one image inside a packed icon must look like. Images are square, so size serves as both
// width and height.
struct ImageLayout {
    int size;
    int bpp;
    int transparent; // exact count of transparent pixels, or -1 where only the drawing fixes it
};

// The order of images matters: layout(), icotoolAgrees() and qtReadsTransparency() pair them by
// index with what they read from the file.
struct IconLayout {
    const char *name;
    std::vector<ImageLayout> images;
};

// The table is built on the first call and lives until the program ends, so the references that
// layoutFor() hands out stay valid. A new entry gets a row in the three tests that take their data
// from layout_data().
const std::vector<IconLayout> &iconLayouts() {
    static const std::vector<IconLayout> layouts{
        {"GlobeIcon", {{32, 4, 212}}},     {"ComputerIcon", {{32, 1, 295}, {32, 4, 295}, {32, 4, 295}}},
        {"ShuttleIcon", {{32, 4, 354}}},   {"DishIcon", {{32, 4, 0}}},
        {"BulbIcon", {{32, 4, 718}}},      {"FlaskIcon", {{32, 4, 658}}},
        {"CoupleIcon", {{32, 4, -1}}},     {"RunnerIcon", {{32, 4, -1}, {16, 4, -1}}},
        {"HappyFaceIcon", {{32, 4, 212}}}, {"SadFaceIcon", {{32, 4, 212}}},
    };
    return layouts;
}

// An unknown name ends the whole run: qFatal() does not return, which is why no return statement
// follows it.
const IconLayout &layoutFor(const QByteArray &name) {
    for (const IconLayout &layout : iconLayouts())
        if (name == layout.name)
            return layout;
    qFatal("no icon named %s", name.constData());
}

// The standard 16-colour palette, in index order.
const std::vector<QRgb> kPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// Reads two bytes, low byte first: 0x40 0x01 gives 0x40 | 0x100 = 320. The casts stop a byte of
// 0x80 or more from being sign-extended and setting the upper bits. The caller must make sure that
// at + 1 lies inside the array.
unsigned u16(const QByteArray &b, int at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

// The low half comes first, so 28 00 00 00 in hex reads as 40.
std::uint32_t u32(const QByteArray &b, int at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}

// Bitmap rows are padded to a multiple of four bytes. 32 pixels at 4 bits are 128 bits and take 16
// bytes; 16 pixels at 1 bit need only 2 bytes but still take 4.
int rowBytes(int pixels, int bpp) {
    return ((pixels * bpp + 31) / 32) * 4;
}

// One image of an icon file, as its directory entry and bitmap give it.
struct ParsedImage {
    int size = 0;
    int bpp = 0;
    // The bytes the directory entry points at: a 40-byte header, the palette, the colour rows and
    // then the mask rows.
    QByteArray bitmap;
    std::vector<bool> mask;   // true where transparent, top row first
    std::vector<int> colours; // palette index per pixel, top row first
};

// Unpacks palette images whose depth divides 8, so that no pixel straddles two bytes. A wrong file
// header gives an empty list, which callers notice by comparing the number of images.
std::vector<ParsedImage> parseIcon(const QByteArray &file) {
    std::vector<ParsedImage> images;
    // The length test must come first, because u16() does no checking and readAll() returns an
    // empty array for a file it can't open. The two words are the reserved 0 and the type, where 1
    // means icon.
    if (file.size() < 6 || u16(file, 0) != 0 || u16(file, 2) != 1)
        return images;
    const unsigned count = u16(file, 4);
    for (unsigned i = 0; i < count; ++i) {
        // Entries of 16 bytes follow the 6-byte file header, so the second one starts at 22.
        const int entry = 6 + 16 * static_cast<int>(i);
        ParsedImage image;
        // Only the width byte is read; layout() checks the height byte separately.
        image.size = static_cast<std::uint8_t>(file[entry]);
        image.bpp = static_cast<int>(u16(file, entry + 6));
        const auto bytes = static_cast<int>(u32(file, entry + 8));
        const auto offset = static_cast<int>(u32(file, entry + 12));
        image.bitmap = file.mid(offset, bytes);
        const int paletteBytes = 4 * (1 << image.bpp);
        const int colourRow = rowBytes(image.size, image.bpp);
        const int maskRow = rowBytes(image.size, 1);
        const int colourStart = 40 + paletteBytes;
        // For 32 pixels at 4 bits, the colours start at 40 + 64 = 104 and the mask at 104 + 16 *
        // 32 = 616.
        const int maskStart = colourStart + colourRow * image.size;
        for (int y = 0; y < image.size; ++y) {
            const int stored = image.size - 1 - y; // rows are stored bottom-up
            for (int x = 0; x < image.size; ++x) {
                const int bit = x * image.bpp;
                const auto byte =
                    static_cast<std::uint8_t>(image.bitmap[colourStart + stored * colourRow + bit / 8]);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and
                // takes the high half of the byte, while x = 1 shifts by 0 and takes the low half.
                image.colours.push_back((byte >> (8 - image.bpp - bit % 8)) & ((1 << image.bpp) - 1));
                const auto maskByte =
                    static_cast<std::uint8_t>(image.bitmap[maskStart + stored * maskRow + x / 8]);
                // The mask has one bit per pixel whatever the colour depth, so it has its own row
                // length and its own bit position.
                image.mask.push_back((maskByte & (0x80 >> (x % 8))) != 0);
            }
        }
        images.push_back(image);
    }
    return images;
}

// A file that can't be opened and an empty file both come back as an empty array.
QByteArray readAll(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray resourceIcon(const char *name) {
    return readAll(QStringLiteral(":/icons/%1.ico").arg(name));
}

int countTrue(const std::vector<bool> &v) {
    return static_cast<int>(std::count(v.begin(), v.end(), true));
}

} // namespace

// Qt Test runs the private slots as tests. A slot with the _data suffix fills the table for its
// namesake, which then runs once per row and picks up its values with QFETCH.
class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void shuttleBitmap();
    void coupleAndRunnerDrawings();
    void icotoolAgrees_data();
    void icotoolAgrees();
    void qtReadsTransparency_data();
    void qtReadsTransparency();
    void packerErrors_data();
    void packerErrors();
};

void TestIcons::layout_data() {
    QTest::addColumn<QByteArray>("name");
    for (const IconLayout &layout : iconLayouts())
        QTest::newRow(layout.name) << QByteArray(layout.name);
}

// Directory, headers, palette and transparency of each packed icon.
void TestIcons::layout() {
    QFETCH(QByteArray, name);
    const IconLayout &layout = layoutFor(name);
    const QByteArray file = resourceIcon(layout.name);
    // A missing resource must stop the test here, before the reads at fixed offsets below.
    QVERIFY(!file.isEmpty());
    QCOMPARE(u16(file, 0), 0u);
    QCOMPARE(u16(file, 2), 1u);
    QCOMPARE(u16(file, 4), static_cast<unsigned>(layout.images.size()));

    const std::vector<ParsedImage> images = parseIcon(file);
    // Equal counts keep layout.images[i] in range in the loop.
    QCOMPARE(images.size(), layout.images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const ParsedImage &image = images[i];
        const ImageLayout &want = layout.images[i];
        // The raw entry is needed again for the height, colour count and plane fields, which
        // ParsedImage does not keep.
        const int entry = 6 + 16 * static_cast<int>(i);
        QCOMPARE(image.size, want.size);
        QCOMPARE(static_cast<int>(static_cast<std::uint8_t>(file[entry + 1])), want.size);
        QCOMPARE(static_cast<int>(static_cast<std::uint8_t>(file[entry + 2])), 1 << want.bpp);
        QCOMPARE(u16(file, entry + 4), 1u);
        QCOMPARE(image.bpp, want.bpp);

        const QByteArray &b = image.bitmap;
        const int colours = 1 << want.bpp;
        // A 32-pixel image at 4 bits comes to 40 + 64 + (16 + 4) * 32 = 744 bytes, and at 1 bit to
        // 40 + 8 + (4 + 4) * 32 = 304.
        const int expectedBytes =
            40 + 4 * colours + (rowBytes(want.size, want.bpp) + rowBytes(want.size, 1)) * want.size;
        QCOMPARE(b.size(), expectedBytes);
        QCOMPARE(u32(b, 0), 40u);
        QCOMPARE(u32(b, 4), static_cast<std::uint32_t>(want.size));
        QCOMPARE(u32(b, 8), static_cast<std::uint32_t>(2 * want.size)); // colour and mask halves
        QCOMPARE(u16(b, 12), 1u);
        QCOMPARE(u16(b, 14), static_cast<unsigned>(want.bpp));
        // Zero in the compression field means plain, uncompressed rows, which is what parseIcon()
        // relies on.
        QCOMPARE(u32(b, 16), 0u);
        for (int c = 0; c < colours; ++c) {
            // A 1-bit image has just two palette entries, black and white, which are entries 0 and
            // 15 of the standard palette.
            const QRgb expected =
                want.bpp == 1 ? kPalette[c == 0 ? 0 : 15] : kPalette[static_cast<std::size_t>(c)];
            const int at = 40 + 4 * c;
            // Palette entries are stored as blue, green, red and a zero byte, hence the reversed
            // offsets.
            QCOMPARE(qRgb(static_cast<std::uint8_t>(b[at + 2]), static_cast<std::uint8_t>(b[at + 1]),
                          static_cast<std::uint8_t>(b[at])),
                     expected);
            QCOMPARE(static_cast<int>(b[at + 3]), 0);
        }

        const int transparent = countTrue(image.mask);
        // Where the table holds -1, the picture must still have at least one transparent and one
        // opaque pixel.
        if (want.transparent >= 0)
            QCOMPARE(transparent, want.transparent);
        else
            QVERIFY(transparent > 0 && transparent < want.size * want.size);
        // Transparent pixels carry colour 0, so the picture shows the container there.
        for (std::size_t p = 0; p < image.mask.size(); ++p)
            if (image.mask[p])
                QCOMPARE(image.colours[p], 0);
    }
}

// The program icon's bitmap, written alone for the Windows resource script.
void TestIcons::shuttleBitmap() {
    const QByteArray bmp = readAll(QStringLiteral(MIROVANE_ICON_DIR "/ShuttleIcon.bmp"));
    // The exact size is checked first, so the fixed offsets below are known to be in range.
    QCOMPARE(bmp.size(), 744);
    // The bitmap header starts at offset 0, with no file header before it. That is what lets the
    // whole file be compared with an icon image at the end.
    QCOMPARE(u32(bmp, 0), 40u);
    QCOMPARE(u32(bmp, 4), 32u);
    QCOMPARE(u32(bmp, 8), 64u);
    QCOMPARE(u16(bmp, 12), 1u);
    QCOMPARE(u16(bmp, 14), 4u);
    for (int c = 0; c < 16; ++c) {
        const int at = 40 + 4 * c;
        QCOMPARE(qRgb(static_cast<std::uint8_t>(bmp[at + 2]), static_cast<std::uint8_t>(bmp[at + 1]),
                      static_cast<std::uint8_t>(bmp[at])),
                 kPalette[static_cast<std::size_t>(c)]);
    }
    // 40 + 64 + 512 colour bytes + 128 mask bytes, byte for byte the icon's only image.
    const std::vector<ParsedImage> images = parseIcon(resourceIcon("ShuttleIcon"));
    QCOMPARE(images.size(), std::size_t{1});
    QCOMPARE(bmp, images.front().bitmap);
}

// What the two menu-only pictures must show, read from their pixels.
void TestIcons::coupleAndRunnerDrawings() {
    const ParsedImage couple = parseIcon(resourceIcon("CoupleIcon")).at(0);
    // These are indexes into kPalette.
    constexpr int red = 9, blue = 12, darkRed = 1, darkBlue = 4, black = 0, white = 15;
    int leftRed = 0, rightBlue = 0, lineColumn = -1;
    for (int x = 0; x < 32 && lineColumn < 0; ++x) {
        int blackInColumn = 0;
        for (int y = 0; y < 32; ++y) {
            const auto p = static_cast<std::size_t>(y * 32 + x);
            // Transparent pixels also carry colour 0, so without the mask test they would count as
            // black.
            blackInColumn += !couple.mask[p] && couple.colours[p] == black;
        }
        // The line must lie in the middle eight columns and be black in at least 24 of 32 rows.
        // The first such column from the left ends the search.
        if (x >= 12 && x <= 19 && blackInColumn >= 24)
            lineColumn = x;
    }
    // The counts below need a real column: with -1, no pixel would be to the left and all of them
    // to the right.
    QVERIFY2(lineColumn >= 0, "no black line down the middle");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const auto p = static_cast<std::size_t>(y * 32 + x);
            if (couple.mask[p])
                continue;
            const int c = couple.colours[p];
            // Strict comparisons leave the dividing column itself out of both counts.
            leftRed += x < lineColumn && (c == red || c == darkRed);
            rightBlue += x > lineColumn && (c == blue || c == darkBlue);
        }
    QVERIFY2(leftRed >= 40, "the male figure on the left is not red");
    QVERIFY2(rightBlue >= 40, "the female figure on the right is not blue");

    // The limits grow with the image size, so the same checks serve both the 32-pixel and the
    // 16-pixel picture.
    for (const ParsedImage &runner : parseIcon(resourceIcon("RunnerIcon"))) {
        int blackPixels = 0, whitePixels = 0, bottomBricks = 0;
        const int n = runner.size;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const auto p = static_cast<std::size_t>(y * n + x);
                if (runner.mask[p])
                    continue;
                const int c = runner.colours[p];
                blackPixels += c == black;
                whitePixels += c == white;
                // Bricks are counted in the bottom eighth, 4 rows of 32 or 2 rows of 16, in silver
                // (7) or grey (8).
                bottomBricks += y >= n - n / 8 && (c == 7 || c == 8);
            }
        QVERIFY2(blackPixels >= n, "no black runner");
        QVERIFY2(whitePixels >= n / 4, "no white highlights or speed lines");
        QVERIFY2(bottomBricks >= n, "no grey and silver bricks along the bottom");
    }
}

void TestIcons::icotoolAgrees_data() {
    layout_data();
}

// Debian's icotool reads every file and lists the images we packed.
void TestIcons::icotoolAgrees() {
    QFETCH(QByteArray, name);
    const IconLayout &layout = layoutFor(name);
    QProcess icotool;
    icotool.start(QStringLiteral("icotool"),
                  {QStringLiteral("-l"), QStringLiteral(MIROVANE_ICON_DIR "/%1.ico").arg(layout.name)});
    // This also fails when the program can't be started, so icotool has to be installed where the
    // tests run.
    QVERIFY2(icotool.waitForFinished(10000), "icotool (package icoutils) did not run");
    QCOMPARE(icotool.exitCode(), 0);
    // Even a warning fails the test, although the exit code may be 0.
    QCOMPARE(icotool.readAllStandardError(), QByteArray());
    const QStringList lines =
        QString::fromLatin1(icotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Skipping empty parts above drops the piece after the last newline, so one line is left per
    // image. The check also keeps lines[i] in range.
    QCOMPARE(lines.size(), static_cast<qsizetype>(layout.images.size()));
    for (std::size_t i = 0; i < layout.images.size(); ++i) {
        const ImageLayout &want = layout.images[i];
        const QString line = lines[static_cast<qsizetype>(i)];
        QVERIFY2(line.contains(QStringLiteral("--icon")), qPrintable(line));
        // icotool counts images from 1, the table from 0.
        QVERIFY2(line.contains(QStringLiteral("--index=%1").arg(i + 1)), qPrintable(line));
        // A single arg() fills both places marked %1, giving for example --width=32 --height=32.
        QVERIFY2(line.contains(QStringLiteral("--width=%1 --height=%1").arg(want.size)), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("--bit-depth=%1").arg(want.bpp)), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("--palette-size=%1").arg(1 << want.bpp)), qPrintable(line));
    }
}

void TestIcons::qtReadsTransparency_data() {
    layout_data();
}

// Qt loads every image, transparent exactly where the mask says.
void TestIcons::qtReadsTransparency() {
    QFETCH(QByteArray, name);
    const IconLayout &layout = layoutFor(name);
    const std::vector<ParsedImage> parsed = parseIcon(resourceIcon(layout.name));
    QImageReader reader(QStringLiteral(":/icons/%1.ico").arg(layout.name));
    QCOMPARE(reader.imageCount(), static_cast<int>(layout.images.size()));
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        // Selects the image by its place in the directory, the same order in which parseIcon()
        // lists them.
        QVERIFY(reader.jumpToImage(static_cast<int>(i)));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(parsed[i].size, parsed[i].size));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Matches the order in which parseIcon() fills mask and colours: top row first,
                // left to right.
                const auto p = static_cast<std::size_t>(y * image.width() + x);
                const QRgb pixel = image.pixel(x, y);
                if (parsed[i].mask[p]) {
                    QCOMPARE(qAlpha(pixel), 0);
                } else {
                    QCOMPARE(qAlpha(pixel), 255);
                    const int index = parsed[i].colours[p];
                    // Index 1 of a 1-bit image is white, which is entry 15 in kPalette and not
                    // entry 1.
                    const QRgb expected = parsed[i].bpp == 1 ? kPalette[index ? 15 : 0]
                                                             : kPalette[static_cast<std::size_t>(index)];
                    QCOMPARE(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)), expected);
                }
            }
    }
}

// Each message is what the packer must print after the input path, starting with the line number.
// An empty message marks a source that must pack without errors.
void TestIcons::packerErrors_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("message");
    // A well-formed 16 by 16 picture: comment on line 1, header on line 2, rows on 3 to 18.
    QList<QByteArray> lines{"# comment", "image 16 4"};
    // Rows alternate between 'W' and '.', starting with 'W', so 8 of the 16 rows are transparent.
    // packerErrors() depends on both facts for the well-formed row.
    for (int i = 0; i < 16; ++i)
        lines << QByteArray(16, i % 2 ? '.' : 'W');
    const auto join = [](QList<QByteArray> l) { return l.join('\n') + '\n'; };

    QList<QByteArray> shortRow = lines;
    shortRow[3].chop(1);
    QTest::newRow("row too short") << join(shortRow) << QStringLiteral(":4: row has 15 pixels, expected 16");

    QList<QByteArray> unknown = lines;
    unknown[4][3] = 'Z';
    QTest::newRow("unknown character")
        << join(unknown) << QStringLiteral(":5: unknown colour character 'Z' in column 4");

    QTest::newRow("too few rows") << join({"image 32 4", QByteArray(32, 'K'), QByteArray(32, 'K')})
                                  << QStringLiteral(":3: image ends after 2 of 32 rows");
    QTest::newRow("bad size") << join({"", "image 24 4"}) << QStringLiteral(":2: size must be 16 or 32");
    QTest::newRow("bad header") << join({"imgae 32 4"}) << QStringLiteral(":1: expected \"image SIZE BPP\"");
    // The row has its full 16 characters, so the 'R' is the only thing wrong with it.
    QTest::newRow("colour in 2-colour image")
        << join({"image 16 1", QByteArray(15, 'K') + 'R'})
        << QStringLiteral(":2: a 2-colour image takes only 'K' and 'W', not 'R'");
    QTest::newRow("well formed") << join(lines) << QString();
}

// A malformed picture fails the build with the file and line it is on.
void TestIcons::packerErrors() {
    QFETCH(QByteArray, source);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("Picture.txt"));
    QFile f(input);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(source);
    // Closing flushes the text to disk before the packer opens the file.
    f.close();

    QProcess packer;
    packer.start(QStringLiteral(ICOPACK_PATH), {input, dir.filePath(QStringLiteral("Picture.ico"))});
    QVERIFY(packer.waitForFinished(10000));
    // Trimming removes the final newline, so the text can be compared exactly below.
    const QString err = QString::fromLocal8Bit(packer.readAllStandardError()).trimmed();
    if (message.isEmpty()) {
        QCOMPARE(packer.exitCode(), 0);
        QCOMPARE(err, QString());
        const std::vector<ParsedImage> images =
            parseIcon(readAll(dir.filePath(QStringLiteral("Picture.ico"))));
        QCOMPARE(images.size(), std::size_t{1});
        // The eight '.' rows of 16 pixels give 128 transparent pixels.
        QCOMPARE(countTrue(images[0].mask), 8 * 16);
        // The first source row is 'W', so the top left pixel must be white. Had the rows been
        // packed upside down, a '.' row would come first and this would be 0.
        QCOMPARE(images[0].colours[0], 15);
    } else {
        QCOMPARE(packer.exitCode(), 1);
        // The path must appear as it was passed in, and nothing else may be printed.
        QCOMPARE(err, input + message);
    }
}

// Starts the tests without a GUI application, so no display is needed; QImage and QImageReader
// work without one.
QTEST_GUILESS_MAIN(TestIcons)
#include "tst_icons.moc"
