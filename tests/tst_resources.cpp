// The Windows resource script, compiled by an outside compiler and read back field
// by field, and the desktop entry, checked by an outside validator.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Joins two bytes with the lower one first. The casts matter because char may be signed: a byte
// such as 0xFF would otherwise turn negative and its sign bits would swamp the other half. There
// is no range check, so at + 1 must lie inside b.
unsigned u16(const QByteArray &b, qsizetype at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}
// The low half comes first: the bytes BD 04 EF FE give 0x04BD and 0xFEEF, joined as 0xFEEF04BD.
// The high half is unsigned, so shifting it by 16 cannot overflow a signed int.
std::uint32_t u32(const QByteArray &b, qsizetype at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}
// Rounds up to a multiple of four and leaves a multiple as it is: 38 becomes 40, 40 stays 40.
qsizetype align4(qsizetype at) {
    return (at + 3) & ~qsizetype{3};
}

// One resource of a compiled .res file.
struct Resource {
    unsigned type = 0;
    unsigned id = 0;
    unsigned language = 0;
    QByteArray data;
};

// Reads a numeric type or name (0xFFFF then the number); names given as text are not used here.
std::optional<unsigned> ordinal(const QByteArray &b, qsizetype &at) {
    if (u16(b, at) != 0xFFFF)
        return std::nullopt;
    const unsigned value = u16(b, at + 2);
    at += 4;
    return value;
}

// Walks the entries from header to header. Each begins with its data size and its header size, and
// the header size counts those two words as well.
std::vector<Resource> readRes(const QByteArray &res) {
    std::vector<Resource> all;
    qsizetype at = 0;
    while (at + 8 <= res.size()) {
        const auto dataSize = static_cast<qsizetype>(u32(res, at));
        const auto headerSize = static_cast<qsizetype>(u32(res, at + 4));
        qsizetype field = at + 8;
        const auto type = ordinal(res, field);
        const auto id = ordinal(res, field);
        // With a numeric type and name, field is now 16 bytes into the entry, so the language is
        // read at offset 22.
        field = align4(field) + 4 + 2; // data version, memory flags
        Resource r;
        r.type = type.value_or(0);
        r.id = id.value_or(0);
        r.language = u16(res, field);
        r.data = res.mid(at + headerSize, dataSize);
        // A 32-bit .res file opens with an empty entry that marks the format; skipping entries
        // without data keeps it out of the result.
        if (dataSize > 0)
            all.push_back(r);
        // The stored data size leaves out the padding, so the next header is found by rounding up.
        at = align4(at + headerSize + dataSize);
    }
    return all;
}

// A node of a version resource: its key, its value and its children.
struct VersionNode {
    QString key;
    // Raw bytes; for a text value these are UTF-16 units, which text() turns into a string.
    QByteArray value;
    unsigned type = 0;
    std::vector<VersionNode> children;
};

// Parses the node at this offset and, by recursion, its children. Padding is counted from the
// start of the resource, so b must be the whole resource and at an offset into it, not a slice.
// For the root, the 15-letter key runs from 6 to 36, its terminator ends at 38, the value starts
// at 40 and, being 52 bytes long, ends at 92, where the first child begins.
VersionNode readNode(const QByteArray &b, qsizetype at) {
    VersionNode node;
    const qsizetype length = u16(b, at);
    const qsizetype valueLength = u16(b, at + 2);
    node.type = u16(b, at + 4);
    qsizetype p = at + 6;
    while (u16(b, p) != 0) {
        node.key += QChar(static_cast<char16_t>(u16(b, p)));
        p += 2;
    }
    p = align4(p + 2);
    // Text values give their length in 16-bit units, binary ones in bytes: a text length of 5
    // means 10 bytes.
    const qsizetype valueBytes = node.type == 1 ? valueLength * 2 : valueLength;
    node.value = b.mid(p, valueBytes);
    p = align4(p + valueBytes);
    // The length of a node covers its children too, so it marks where they end.
    while (p < at + length) {
        VersionNode child = readNode(b, p);
        const qsizetype childLength = u16(b, p);
        node.children.push_back(child);
        // A child's own length omits the padding before its next sibling.
        p = align4(p + childLength);
    }
    return node;
}

// Zero units are dropped, so a terminator counted in the value does not end up in the string.
QString text(const QByteArray &utf16) {
    QString s;
    for (qsizetype i = 0; i + 1 < utf16.size(); i += 2)
        if (const unsigned c = u16(utf16, i); c != 0)
            s += QChar(static_cast<char16_t>(c));
    return s;
}

// A file that cannot be opened reads as empty, just like one with no content.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void resourceTypesAndLanguages();
    void fixedVersion();
    void strings();
    void translation();
    void iconGroupAndIcon();
    void desktopEntryIsValid();
    void installedDesktopFiles();

private:
    std::vector<Resource> resources_;
    // Gives the first match or null. The pointer leads into resources_, which is filled once in
    // initTestCase().
    const Resource *find(unsigned type) const {
        for (const Resource &r : resources_)
            if (r.type == type)
                return &r;
        return nullptr;
    }
    // Parses afresh and returns by value, so callers keep the result in a local before taking
    // references to its children.
    VersionNode version() const {
        const Resource *r = find(16);
        return r ? readNode(r->data, 0) : VersionNode{};
    }
    QTemporaryDir dir_;
};

// Qt Test runs this before the other tests and skips them if it fails, so they can count on
// resources_ being filled.
void TestResources::initTestCase() {
    QVERIFY(dir_.isValid());
    const QString res = dir_.filePath(QStringLiteral("mirovane.res"));
    QProcess windres;
    windres.start(QStringLiteral("x86_64-w64-mingw32-windres"),
                  {QStringLiteral("--preprocessor=cpp"), QStringLiteral("-I"),
                   QStringLiteral(MIROVANE_ICON_DIR), QStringLiteral("-O"), QStringLiteral("res"),
                   QStringLiteral("-i"), QStringLiteral(MIROVANE_RC), QStringLiteral("-o"), res});
    // The wait also fails when the program could not be started, hence the package name in the
    // message.
    QVERIFY2(windres.waitForFinished(30000), "windres (package binutils-mingw-w64-x86-64) did not run");
    QVERIFY2(windres.exitCode() == 0, windres.readAllStandardError().constData());
    resources_ = readRes(readFile(res));
    QVERIFY(!resources_.empty());
}

void TestResources::resourceTypesAndLanguages() {
    // The exact count, together with the lookups below, rules out additional resources.
    QCOMPARE(resources_.size(), std::size_t{3});
    // Type, id and language: version information, icon group and icon. 1033 is 0x0409, US English;
    // 0 is neutral.
    const std::vector<std::tuple<unsigned, unsigned, unsigned>> expected{
        {16, 1, 1033}, {14, 1, 0}, {3, 30001, 0}};
    for (const auto &[type, id, language] : expected) {
        const Resource *r = find(type);
        QVERIFY2(r, qPrintable(QString::number(type)));
        QCOMPARE(r->id, id);
        QCOMPARE(r->language, language);
    }
}

void TestResources::fixedVersion() {
    QVERIFY(find(16));
    const VersionNode root = version();
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));
    const QByteArray &f = root.value;
    // Checked first because the reads below reach up to offset 52; a failed QCOMPARE leaves the
    // function.
    QCOMPARE(f.size(), 52);
    QCOMPARE(u32(f, 0), 0xFEEF04BDu);
    QCOMPARE(u32(f, 8), 0x00010000u);  // file version 1.0
    QCOMPARE(u32(f, 12), 0x00000000u); //              .0.0
    QCOMPARE(u32(f, 16), 0x00010000u); // product version 1.0
    QCOMPARE(u32(f, 20), 0x00000000u);
    QCOMPARE(u32(f, 24), 0u); // flags mask
    QCOMPARE(u32(f, 28), 0u); // flags
    QCOMPARE(u32(f, 32), 4u); // 32-bit Windows
    QCOMPARE(u32(f, 36), 1u); // application
    QCOMPARE(u32(f, 40), 0u); // subtype
    QCOMPARE(u32(f, 44), 0u); // date
    QCOMPARE(u32(f, 48), 0u);
}

void TestResources::strings() {
    QVERIFY(find(16));
    const VersionNode root = version();
    QCOMPARE(root.children.size(), std::size_t{2});
    const VersionNode &info = root.children[0];
    QCOMPARE(info.key, QStringLiteral("StringFileInfo"));
    QCOMPARE(info.children.size(), std::size_t{1});
    const VersionNode &block = info.children[0];
    // The key is language 0409 followed by code page 04B0 in hexadecimal. 0x04B0 is 1200, so it
    // names the same pair that translation() reads as numbers.
    QCOMPARE(block.key, QStringLiteral("040904B0"));
    const std::vector<std::pair<QString, QString>> expected{
        {"Comments", "Education Software"},
        {"CompanyName", "Brennart Software"},
        {"FileDescription", "32 Bit Application"},
        {"ProductName", "Mirovane"},
        {"FileVersion", "1.00"},
        {"ProductVersion", "1.00"},
        {"InternalName", "Mirovane"},
    };
    // Equal sizes make the indexing below valid; the loop then fixes the order of the strings as
    // well as their content.
    QCOMPARE(block.children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(block.children[i].key, expected[i].first);
        QCOMPARE(text(block.children[i].value), expected[i].second);
        QCOMPARE(block.children[i].type, 1u);
    }
}

void TestResources::translation() {
    QVERIFY(find(16));
    const VersionNode root = version();
    const VersionNode &var = root.children.at(1);
    QCOMPARE(var.key, QStringLiteral("VarFileInfo"));
    QCOMPARE(var.children.size(), std::size_t{1});
    QCOMPARE(var.children[0].key, QStringLiteral("Translation"));
    QCOMPARE(var.children[0].value.size(), 4);
    QCOMPARE(u16(var.children[0].value, 0), 0x0409u);
    QCOMPARE(u16(var.children[0].value, 2), 1200u);
}

void TestResources::iconGroupAndIcon() {
    QVERIFY(find(14) && find(3));
    const QByteArray group = find(14)->data;
    // A 6-byte header and one 14-byte entry, so the group lists a single image.
    QCOMPARE(group.size(), 6 + 14);
    QCOMPARE(u16(group, 0), 0u);
    QCOMPARE(u16(group, 2), 1u);
    QCOMPARE(u16(group, 4), 1u);
    QCOMPARE(static_cast<int>(static_cast<std::uint8_t>(group[6])), 32);
    QCOMPARE(static_cast<int>(static_cast<std::uint8_t>(group[7])), 32);
    QCOMPARE(static_cast<int>(static_cast<std::uint8_t>(group[8])), 16);
    QCOMPARE(static_cast<int>(static_cast<std::uint8_t>(group[9])), 0);
    QCOMPARE(u16(group, 10), 1u);
    // Four bits per pixel, matching the 16 colours above.
    QCOMPARE(u16(group, 12), 4u);
    // 40 bytes of header, 64 of palette, 512 of pixels and 128 of mask make 744.
    QCOMPARE(u32(group, 14), 744u);
    // The entry refers to its image by id, the same 30001 expected of the type 3 resource.
    QCOMPARE(u16(group, 18), 30001u);

    const QByteArray icon = find(3)->data;
    QCOMPARE(icon.size(), 744);
    QCOMPARE(icon, readFile(QStringLiteral(MIROVANE_ICON_DIR "/ShuttleIcon.bmp")));
    // The same image the program shows: the one image of the packed shuttle icon.
    const QByteArray ico = readFile(QStringLiteral(MIROVANE_ICON_DIR "/ShuttleIcon.ico"));
    // In an .ico file the first directory entry follows a 6-byte header; its image size is at
    // offset 14 and its image offset at 18.
    QCOMPARE(ico.mid(static_cast<qsizetype>(u32(ico, 18)), static_cast<qsizetype>(u32(ico, 14))), icon);
}

void TestResources::desktopEntryIsValid() {
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {QStringLiteral(MIROVANE_DESKTOP)});
    QVERIFY2(validate.waitForFinished(10000),
             "desktop-file-validate (package desktop-file-utils) did not run");
    const QByteArray out = validate.readAllStandardOutput() + validate.readAllStandardError();
    // Any output fails the test, so a mere warning counts even when the exit code is 0.
    QVERIFY2(validate.exitCode() == 0 && out.trimmed().isEmpty(), out.constData());
    const QByteArray entry = readFile(QStringLiteral(MIROVANE_DESKTOP));
    // The newlines on both sides demand the whole line, so an added argument or a longer key such
    // as TryExec does not match.
    QVERIFY(entry.contains("\nExec=mirovane\n"));
    QVERIFY(entry.contains("\nIcon=mirovane\n"));
}

// cmake --install puts the program, its desktop entry and its icon where a desktop looks.
void TestResources::installedDesktopFiles() {
    QProcess install;
    // The prefix lies in the temporary directory, so the system's own folders are left alone.
    install.start(QStringLiteral("cmake"),
                  {QStringLiteral("--install"), QStringLiteral(MIROVANE_BUILD_DIR),
                   QStringLiteral("--prefix"), dir_.filePath(QStringLiteral("usr"))});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
    const QString usr = dir_.filePath(QStringLiteral("usr"));
    QVERIFY(QFile::exists(usr + QStringLiteral("/bin/mirovane")));
    QCOMPARE(readFile(usr + QStringLiteral("/share/applications/mirovane.desktop")),
             readFile(QStringLiteral(MIROVANE_DESKTOP)));
    const QImage png(usr + QStringLiteral("/share/icons/hicolor/32x32/apps/mirovane.png"));
    // An image that failed to load is null and has size 0x0, so this also catches a missing file.
    QCOMPARE(png.size(), QSize(32, 32));
    QImage shuttle;
    QVERIFY(shuttle.loadFromData(readFile(QStringLiteral(MIROVANE_ICON_DIR "/ShuttleIcon.ico"))));
    // The two decoders may yield different pixel formats; converting both lets the pixels
    // themselves be compared.
    QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), shuttle.convertToFormat(QImage::Format_ARGB32));
}

// QImage needs no GUI application, so this test runs without a display.
QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
