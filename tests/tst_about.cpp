// The About box: its design, its place on the screen measured by its outer
// rectangle, its texts, Ok, and the end of the program.

#include "app/frmbrennart.h"
#include "quiz/levelwindows.h"
#include "quizfixture.h"

#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <map>

using formsfixture::ControlRow;
using formsfixture::rowOf;
using formsfixture::settle;

namespace {

// Gives the box's controls by member name, so that a data row can choose one with a string. nameOf
// searches the same table backwards, so a control that is not entered here has an empty name and
// stackingOf passes over it.
std::map<QString, ControlRow> controlsOf(frmBrennart &b) {
    return {
        {"Picture1", rowOf(b.Picture1)},
        {"cmdOk", rowOf(b.cmdOk)},
        {"Label1", rowOf(b.Label1)},
        {"Image1", rowOf(b.Image1)},
        {"lblDescription", rowOf(b.lblDescription)},
        {"lblTitle", rowOf(b.lblTitle)},
        {"lblVersion", rowOf(b.lblVersion)},
        {"lblDisclaimer", rowOf(b.lblDisclaimer)},
        {"Text2", rowOf(b.Text2)},
        {"Label5", rowOf(b.Label5)},
        {"Label4", rowOf(b.Label4)},
        {"Label3", rowOf(b.Label3)},
    };
}

// Finds the name by comparing the object's address with each row's widget; an object outside the
// table gives an empty string.
QString nameOf(frmBrennart &b, const QObject *o) {
    for (const auto &[name, row] : controlsOf(b))
        if (row.widget == o)
            return name;
    return {};
}

// Qt keeps a widget's children in stacking order, the lowest first, so the names come out from
// bottom to top. Children that are not in the table are left out.
QStringList stackingOf(frmBrennart &b, QWidget *area) {
    QStringList names;
    for (const QObject *child : area->children())
        if (const QString name = nameOf(b, child); !name.isEmpty())
            names << name;
    return names;
}

// The uneven blanks belong to the expected text: warningText compares the label with this string
// and then counts its gaps, so tidying the spacing here makes the test fail.
const QString Warning = QStringLiteral(
    "Warning  :  this  software  is  protected  by  copyright  laws , unauthorized  copying , resale  or  "
    "distribution  of  it  or  of  any  part  of  it  may  result  in  severe  penalties , and  offenders  "
    "will be  "
    "prosecuted");

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so every run starts with no
// window loaded and a new end counter. A function ending in _data supplies the rows of the test it
// is named after.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designAfterLoad_data();
    void designAfterLoad();
    void windowAndStacking();
    void centredByOuterRectangle();
    void texts();
    void warningText();
    void okEscAltOAndClose_data();
    void okEscAltOAndClose();
    void programEndsAfterOkWhenLast();
    void levelWindowKeepsProgramRunning();

private:
    frmBrennart &show();
    // Holds a counter only between init and cleanup, so an expected count of 1 means one end
    // within the test at hand.
    std::optional<formsfixture::EndCounter> end_;
};

// The counter stands before the test loads its first window, so it is there for an end that comes
// early.
void TestAbout::init() {
    end_.emplace();
}

// The order matters: the unloads may bring about the program's end, settle lets that and the
// pending deletions happen, and only then does the counter go. Unload is also called for windows
// that are already gone or were never shown.
void TestAbout::cleanup() {
    frmBrennart::Unload();
    frmScience1::Unload();
    settle();
    end_.reset();
}

// Shows the default instance and asks for it to be active, which the key presses and the focus
// check depend on. The reference is good only until the box is unloaded and settle has run.
frmBrennart &TestAbout::show() {
    frmBrennart::Show();
    frmBrennart &b = *frmBrennart::Instance();
    formsfixture::requireActive(b);
    return b;
}

// Places are in twips and relative to the container, 15 to the pixel: a left of 1140 is pixel 76.
// The colour column is the text colour for a label, but the background for Picture1 and Text2.
void TestAbout::designAfterLoad_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QVector<float>>("ltwh"); // -1: sized to its text
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<double>("points"); // 0: the default dialog font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("centred");
    const auto row = [](const char *name, const char *container, QVector<float> ltwh, int tab, double points,
                        bool bold, QColor colour, bool centred) {
        QTest::newRow(name) << QString(name) << QString(container) << ltwh << tab << points << bold << colour
                            << centred;
    };
    // A default QColor is invalid, and designAfterLoad takes that to mean that a label's colour is
    // not compared.
    const QColor none;
    row("Picture1", "window", {1140, 1217, 3705, 1200}, 6, 0, false, QColor(255, 192, 192), false);
    row("cmdOk", "window", {4920, 3000, 910, 390}, 0, 0, false, none, false);
    row("Label1", "window", {120, 2460, 5745, 45}, 5, 0, false, none, false);
    row("Image1", "window", {240, 240, 480, 480}, -1, 0, false, none, false);
    row("lblDescription", "window", {1875, 870, -1, -1}, 1, 14.25, false, QColor(0, 128, 0), true);
    row("lblTitle", "window", {1050, 60, 3885, 480}, 3, 20.25, false, QColor(0, 0, 255), true);
    row("lblVersion", "window", {1080, 580, 3885, 225}, 4, 0, false, QColor(255, 0, 0), true);
    row("lblDisclaimer", "window", {255, 2625, 3870, 825}, 2, 0, false, QColor(255, 0, 0), false);
    // The same background as Picture1, so the text box does not stand out from its panel.
    row("Text2", "Picture1", {0, 60, 3660, 315}, 11, 12, true, QColor(255, 192, 192), true);
    row("Label5", "Picture1", {0, 840, 3555, 255}, 9, 0, false, none, true);
    row("Label4", "Picture1", {0, 600, 3555, 255}, 8, 0, false, none, true);
    row("Label3", "Picture1", {0, 360, 3555, 255}, 7, 0, false, none, true);
}

// Checks one control a row: first its container, then its place and tab index, then its font, and
// last what its kind alone has.
void TestAbout::designAfterLoad() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QVector<float>, ltwh);
    QFETCH(int, tabIndex);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(bool, centred);
    frmBrennart &b = show();
    // A row name that is missing from controlsOf makes at() throw, so a misspelt row cannot pass.
    const ControlRow row = controlsOf(b).at(name);
    QWidget *parent = row.widget->parentWidget();
    // A control in Picture1 is a child of the panel's inner area, not of the panel, so the
    // container's name is found one parent further up.
    QCOMPARE(parent == &b ? QStringLiteral("window") : nameOf(b, parent->parentWidget()), container);
    formsfixture::comparePlace(row, ltwh, tabIndex);
    // A failed comparison inside comparePlace returns only from that function, so the failure has
    // to be looked for here to stop the row.
    if (QTest::currentTestFailed())
        return;
    const QFont font = row.widget->font();
    if (points > 0) {
        // family() gives the family asked for, not the substitute the system may draw with, so
        // this holds whatever fonts are installed.
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pointSizeF(), points);
    } else {
        QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(font.pointSizeF(), 8.25);
    }
    QCOMPARE(font.bold(), bold);
    // The control's class decides what the remaining columns mean. The button and the image match
    // no branch and end with the font check.
    if (auto *label = dynamic_cast<forms::Label *>(row.widget)) {
        if (colour.isValid())
            QCOMPARE(label->ForeColor(), colour);
        QCOMPARE(label->alignment() == forms::Alignment::Centre, centred);
    } else if (auto *panel = dynamic_cast<forms::Panel *>(row.widget)) {
        QCOMPARE(panel->BackColor(), colour);
        QCOMPARE(panel->Border(), forms::ControlBorder::Single);
    } else if (auto *box = dynamic_cast<forms::TextBox *>(row.widget)) {
        QCOMPARE(box->BackColor(), colour);
        QCOMPARE(box->alignment() == forms::Alignment::Centre, centred);
        QVERIFY(box->MultiLine());
        QCOMPARE(box->Border(), forms::ControlBorder::None);
    }
}

void TestAbout::windowAndStacking() {
    frmBrennart &b = show();
    // At 15 twips to the pixel, 5970 / 15 = 398 and 3540 / 15 = 236.
    QCOMPARE(b.size(), QSize(398, 236)); // 5970 by 3540 twips
    // Equal smallest and largest sizes keep the user from resizing the box.
    QCOMPARE(b.minimumSize(), b.maximumSize());
    const Qt::WindowFlags flags = b.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!b.ShowInTaskbar());
    QVERIFY(b.windowIcon().isNull());
    QCOMPARE(stackingOf(b, &b), QStringList({"lblDisclaimer", "lblVersion", "lblTitle", "lblDescription",
                                             "Image1", "Label1", "cmdOk", "Picture1"}));
    // Controls inside the panel are children of its area, so they need a list of their own.
    QCOMPARE(stackingOf(b, &b.Picture1.area()), QStringList({"Label3", "Label4", "Label5", "Text2"}));
    QCOMPARE(b.Image1.picture().bytes(), forms::Picture::fromResource("ShuttleIcon").bytes());
    QVERIFY(b.cmdOk.Cancel());
    QCOMPARE(b.Label1.Border(), forms::ControlBorder::Single);
    QVERIFY(b.Label1.Opaque());
    QVERIFY(b.lblDescription.AutoSize());
    // Ok has the focus, and only Ok takes it.
    QCOMPARE(QApplication::focusWidget(), &b.cmdOk);
    QCOMPARE(b.tabOrder(), std::vector<QWidget *>{&b.cmdOk});
    // The maker line shows its first line only; the line break starts an empty second one.
    QCOMPARE(b.Text2.Text(), QStringLiteral("Brennart Software\r\n"));
    QCOMPARE(b.Text2.document()->firstBlock().text(), QStringLiteral("Brennart Software"));
    QCOMPARE(b.Text2.document()->blockCount(), 2);
}

// The box's outer rectangle, frame and title bar included, is centred on the screen.
void TestAbout::centredByOuterRectangle() {
    frmBrennart &b = show();
    const QMargins frame = b.windowHandle()->frameMargins();
    // The client size is known in twips and the frame in pixels. With 2 pixels on each side the
    // outer width is 5970 + 15 * 4 = 6030 and the height 3540 + 60 = 3600.
    const float outerWidth = 5970.0f + 15.0f * static_cast<float>(frame.left() + frame.right());
    const float outerHeight = 3540.0f + 15.0f * static_cast<float>(frame.top() + frame.bottom());
    QCOMPARE(b.Width(), outerWidth);
    QCOMPARE(b.Height(), outerHeight);
    const float sw = forms::Screen::Width(), sh = forms::Screen::Height();
    QCOMPARE(b.Top(), sh / 2 - outerHeight / 2);
    QCOMPARE(b.Left(), sw / 2 - outerWidth / 2);
    // With the simulated frames of 2 pixels: the literal places on each screen.
    if (frame == QMargins(2, 2, 2, 2)) {
        // Keyed by screen width in twips. For 9600 by 7200: 4800 - 3015 = 1785 from the left and
        // 3600 - 1800 = 1800 from the top. With these frames, any other screen width makes at()
        // throw.
        const std::map<float, std::pair<float, float>> places{{9600.0f, {1785, 1800}},
                                                              {15360.0f, {4665, 3960}}};
        QCOMPARE(b.Left(), places.at(sw).first);
        QCOMPARE(b.Top(), places.at(sw).second);
    } else {
        // Without the 2-pixel frames the platform must report none at all, and the client width
        // alone is then centred.
        QCOMPARE(frame, QMargins());
        QCOMPARE(b.Left(), (sw - 5970.0f) / 2);
    }
    // The window system may move the window a little later, so the real position is polled for.
    QTRY_COMPARE(b.frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

void TestAbout::texts() {
    frmBrennart &b = show();
    QCOMPARE(b.Caption(), QStringLiteral("About Mirovane"));
    QCOMPARE(b.windowTitle(), QStringLiteral("About Mirovane"));
    QCOMPARE(b.lblTitle.Caption(), QStringLiteral("Mirovane"));
    QCOMPARE(b.lblVersion.Caption(), QStringLiteral("Version 1.0.0"));
    QCOMPARE(b.lblDescription.Caption(), QStringLiteral("Education Software"));
    for (forms::Label *line : {&b.Label3, &b.Label4, &b.Label5}) {
        QVERIFY(!line->Caption().isEmpty());
        QVERIFY(line->Caption().contains(QLatin1String("example.org")));
        // Each line must fit the label's width, 3555 / 15 = 237 pixels, or it would wrap.
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->Caption()) <= line->width());
    }
    QCOMPARE(b.cmdOk.Caption(), QStringLiteral("&Ok"));
}

// Our warning: 222 characters, two blanks between most words, one blank on each side
// of its three commas and in "will be"; it shows whole in the label's width.
void TestAbout::warningText() {
    frmBrennart &b = show();
    const QString text = b.lblDisclaimer.Caption();
    QCOMPARE(text, Warning);
    QCOMPARE(text.size(), 222);
    QCOMPARE(text.count(QLatin1Char(',')), 3);
    QCOMPARE(text.count(QStringLiteral(" , ")), 3);
    QVERIFY(text.contains(QStringLiteral("will be ")));
    QVERIFY(!text.contains(QStringLiteral("   ")));
    // Splitting at the words leaves the runs of blanks between them, so each entry is one gap.
    const QStringList gaps = text.split(QRegularExpression(QStringLiteral("[^ ]+")), Qt::SkipEmptyParts);
    QCOMPARE(gaps.count(QStringLiteral(" ")), 7); // the six around the commas and the one in "will be"
    QCOMPARE(gaps.count(QStringLiteral("  ")), gaps.size() - 7);
    QVERIFY(gaps.size() - 7 > gaps.size() / 2);

    // Wraps the text a second time, apart from the label, to learn how many lines it needs at the
    // label's width of 3870 / 15 = 258 pixels.
    QTextLayout layout(text, b.lblDisclaimer.font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    // createLine returns an invalid line once all the text has been laid out, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(b.lblDisclaimer.width());
        height += QFontMetricsF(b.lblDisclaimer.font()).height();
        // Word wrap does not break inside a word, so a word wider than the label would show up
        // here.
        QVERIFY(line.naturalTextWidth() <= b.lblDisclaimer.width());
    }
    layout.endLayout();
    QVERIFY2(height <= b.lblDisclaimer.height(), qPrintable(QString::number(height)));
}

// The string is both the row's name and the choice made in the test. A new way needs its own
// branch there, since an unmatched string falls through to close().
void TestAbout::okEscAltOAndClose_data() {
    QTest::addColumn<QString>("how");
    for (const char *how : {"click", "Esc", "Alt+O", "Space on Ok", "title-bar close"})
        QTest::newRow(how) << QString(how);
}

void TestAbout::okEscAltOAndClose() {
    QFETCH(QString, how);
    frmBrennart &b = show();
    // Becomes null when the box is really deleted, which is later than its unloading.
    QPointer<frmBrennart> box(&b);
    if (how == QLatin1String("click"))
        QTest::mouseClick(&b.cmdOk, Qt::LeftButton);
    else if (how == QLatin1String("Esc"))
        QTest::keyClick(&b, Qt::Key_Escape);
    else if (how == QLatin1String("Alt+O"))
        QTest::keyClick(&b, Qt::Key_O, Qt::AltModifier);
    else if (how == QLatin1String("Space on Ok"))
        QTest::keyClick(&b.cmdOk, Qt::Key_Space);
    else
        QVERIFY(b.close());
    // The default instance is given up at once; the object is only required to be gone after
    // settle.
    QVERIFY(!frmBrennart::Instance());
    settle();
    QVERIFY(box.isNull());
    QCOMPARE(end_->ends(), 1);
}

void TestAbout::programEndsAfterOkWhenLast() {
    frmBrennart &b = show();
    QCOMPARE(forms::Program::loadedWindows(), 1);
    QTest::mouseClick(&b.cmdOk, Qt::LeftButton);
    QCOMPARE(end_->ends(), 0); // once the click has been handled
    settle();
    QCOMPARE(end_->ends(), 1);
}

// The end depends on the count of loaded windows, not on the About box: closing it while a level
// window is loaded must not end the program, and quitting that last window must.
void TestAbout::levelWindowKeepsProgramRunning() {
    frmScience1::Show();
    frmBrennart &b = show();
    QTest::keyClick(&b, Qt::Key_Escape);
    settle();
    QCOMPARE(end_->ends(), 0);
    QuizWindow &w = *frmScience1::Instance();
    QTest::mouseClick(&w.cmdNext, Qt::LeftButton);
    // The level window still answers its buttons after the box has gone. The cast matches the type
    // of QuestionCount, as QCOMPARE wants both sides alike.
    QCOMPARE(w.QuestionCount, std::int16_t{1});
    QTest::mouseClick(&w.cmdQuit, Qt::LeftButton);
    settle();
    QCOMPARE(end_->ends(), 1);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
