// The question sets: every figure each set must hold, computed from the compiled
// entries by one audit and compared with the set's table; the entries stored
// exactly; and what no set may share with another.

#include "questionaudit.h"

#include <QtTest>

#include <optional>

using audit::CatchAll;
using audit::TextRef;

namespace {

// A catch-all text at one option place: how often, where it is the key, and where it
// stands when that is fixed.
struct CatchAllRule {
    std::string_view text;
    int option;
    int count;
    std::vector<int> keyed;
    std::vector<int> entries{};
};

struct Option4Text {
    std::string_view text;
    int count;
    std::vector<int> keyed;
};

// What one set must hold.
struct Expected {
    const QuestionSet *set;
    std::array<int, 4> keys;
    int longestQuestion;
    std::vector<int> longestQuestionAt;
    int shortestQuestion;
    std::vector<int> shortestQuestionAt;
    int longestOption;
    std::vector<TextRef> longestOptionAt;
    std::vector<TextRef> oneCharacterOptions;
    long totalCharacters;
    const char *questionAverage;
    const char *optionAverage;
    std::string_view allowedMarks;                    // besides letters, digits and the blank
    std::map<char, std::vector<TextRef>> placedMarks; // every occurrence of these marks
    std::map<char, int> markCounts;                   // how often these marks stand anywhere
    std::vector<TextRef> doubleBlanks;
    std::optional<std::vector<TextRef>> blankBeforeApostropheS = std::nullopt;
    int questionsEndingInQuestionMark;
    std::vector<CatchAllRule> catchAlls; // every catch-all of the set
    std::optional<int> entriesWithCatchAll = std::nullopt;
    std::optional<int> entriesNamingByPlace = std::nullopt; // referring to the options above or before them
    std::vector<Option4Text> frequentOption4;
    int otherOption4AtMost;
    std::vector<int> equalOptions;
    std::vector<TextRef> namingByNumber;
    int optionsReferringAbove;
    int entriesReferringAbove;
};

struct Telling {
    const QuestionSet *set;
    int entry;
    const char *question;
    std::array<const char *, 4> options;
    int key;
};

std::vector<TextRef> repeat(TextRef ref, int times) {
    return std::vector<TextRef>(static_cast<std::size_t>(times), ref);
}

const std::map<QString, Expected> &expectedSets() {
    static const std::map<QString, Expected> sets{
        {"set 1",
         {.set = &QuestionSet1,
          .keys = {92, 69, 53, 36},
          .longestQuestion = 128,
          .longestQuestionAt = {33},
          .shortestQuestion = 12,
          .shortestQuestionAt = {101},
          .longestOption = 80,
          .longestOptionAt = {{132, 3}},
          .oneCharacterOptions = {{105, 1}, {105, 2}, {105, 3}},
          .totalCharacters = 25110,
          .questionAverage = "48.5",
          .optionAverage = "13.0",
          .allowedMarks = ".-'()/*?:\"",
          .placedMarks = {{'*',
                           [] {
                               auto v = repeat({240, 3}, 3);
                               auto w = repeat({240, 4}, 3);
                               v.insert(v.end(), w.begin(), w.end());
                               return v;
                           }()},
                          {'"', repeat({14, 0}, 2)},
                          {',', {}},
                          {'&', {}}},
          .markCounts = {{':', 1}},
          .doubleBlanks =
              {{1, 0}, {34, 0}, {62, 0}, {68, 1}, {68, 2}, {68, 3}, {123, 0}, {131, 0}, {233, 0}, {234, 0}},
          .questionsEndingInQuestionMark = 5,
          .catchAlls = {{"none of the above", 4, 27, {}},
                        {"NONE OF THESE", 4, 21, {}},
                        {"all of the above", 4, 3, {49, 143, 172}, {49, 143, 172}},
                        {"NONE OF THE ABOVE", 4, 2, {}},
                        {"ALL THE ABOVE", 4, 2, {}},
                        {"All of these", 4, 1, {}},
                        {"all of the above", 3, 1, {}, {69}}},
          .entriesWithCatchAll = 56,
          .frequentOption4 = {{"none of the above", 27, {}},
                              {"NONE OF THESE", 21, {}},
                              {"Pteridophytes", 3, {}},
                              {"all of the above", 3, {49, 143, 172}}},
          .otherOption4AtMost = 2,
          .equalOptions = {240},
          .namingByNumber = {{100, 3}},
          .optionsReferringAbove = 35,
          .entriesReferringAbove = 34}},
        {"set 2",
         {.set = &QuestionSet2,
          .keys = {77, 63, 68, 42},
          .longestQuestion = 155,
          .longestQuestionAt = {249},
          .shortestQuestion = 7,
          .shortestQuestionAt = {67},
          .longestOption = 84,
          .longestOptionAt = {{170, 1}},
          .oneCharacterOptions = {{139, 1}, {139, 4}, {187, 2}, {187, 4}},
          .totalCharacters = 25845,
          .questionAverage = "49.2",
          .optionAverage = "13.6",
          .allowedMarks = ".-'?/()+[]&`",
          .placedMarks = {{'+', {{87, 3}}},
                          {'[', {{101, 3}}},
                          {']', {{101, 3}}},
                          {'&', {{107, 2}}},
                          {'`', {{225, 0}, {248, 0}}},
                          {',', {}},
                          {':', {}},
                          {'"', {}}},
          .markCounts = {},
          .doubleBlanks = {{75, 0}, {208, 0}, {216, 3}},
          .questionsEndingInQuestionMark = 10,
          .catchAlls = {{"NONE OF THESE", 4, 26, {}},
                        {"none of the above", 4, 18, {}},
                        {"all of the above", 4, 4, {7, 60, 90, 167}, {7, 60, 90, 167}},
                        {"ALL THE ABOVE", 4, 3, {98, 138}, {98, 138, 239}},
                        {"all of the above", 3, 3, {62, 73}, {62, 73, 114}},
                        {"NONE OF THE ABOVE", 4, 1, {}, {162}},
                        {"ALL THE THREE", 4, 2, {213}, {59, 213}},
                        {"NONE", 4, 2, {}, {24, 230}},
                        {"None", 4, 1, {}, {58}},
                        {"Both of these", 3, 2, {}, {4, 238}}},
          .entriesNamingByPlace = 28,
          .frequentOption4 = {{"NONE OF THESE", 26, {}},
                              {"none of the above", 18, {}},
                              {"all of the above", 4, {7, 60, 90, 167}},
                              {"ALL THE ABOVE", 3, {98, 138}}},
          .otherOption4AtMost = 2,
          .equalOptions = {},
          .namingByNumber = {},
          .optionsReferringAbove = 29,
          .entriesReferringAbove = 26}},
        {"set 3",
         {.set = &QuestionSet3,
          .keys = {77, 67, 70, 36},
          .longestQuestion = 149,
          .longestQuestionAt = {247},
          .shortestQuestion = 12,
          .shortestQuestionAt = {22},
          .longestOption = 82,
          .longestOptionAt = {{166, 3}},
          .oneCharacterOptions = {{40, 1}, {40, 2}, {40, 3}, {40, 4}, {161, 2}, {161, 3}, {161, 4}},
          .totalCharacters = 25923,
          .questionAverage = "46.9",
          .optionAverage = "14.2",
          .allowedMarks = ".-'()?%/:\"`",
          .placedMarks = {{'"', repeat({3, 0}, 2)}, {'`', {{128, 0}}}, {',', {}}, {'&', {}}},
          .markCounts = {},
          .doubleBlanks = {{178, 0}, {183, 4}, {222, 0}},
          .blankBeforeApostropheS = std::vector<TextRef>{{94, 4}},
          .questionsEndingInQuestionMark = 8,
          .catchAlls = {{"none of the above", 4, 25, {204}},
                        {"NONE OF THESE", 4, 20, {}},
                        {"all of the above", 4, 5, {116, 131, 167, 250}},
                        {"all of the above", 3, 2, {}, {120, 170}},
                        {"NONE OF THE ABOVE", 4, 1, {}, {16}}},
          .frequentOption4 = {{"none of the above", 25, {204}},
                              {"NONE OF THESE", 20, {}},
                              {"all of the above", 5, {116, 131, 167, 250}}},
          .otherOption4AtMost = 2,
          .equalOptions = {84},
          .namingByNumber = {},
          .optionsReferringAbove = 33,
          .entriesReferringAbove = 31}},
    };
    return sets;
}

const std::vector<Telling> &tellingEntries() {
    static const std::vector<Telling> entries{
        {&QuestionSet1,
         100,
         "Why does a dead body float on water",
         {"Body loses weight after death",
          "The weight of water displaced by body is more than the weight of body", "Both 1 and 2",
          "NONE OF THESE"},
         2},
        {&QuestionSet1,
         69,
         "The revolution of the solar system around the milky way is called",
         {"cosmic year", "light year", "all of the above", "none of the above"},
         1},
        {&QuestionSet1,
         240,
         "The primary cell",
         {"can be used after recharging", "cannot be used after recharging", "***", "***"},
         2},
        {&QuestionSet1, 49, "Proteins are obtained from", {"meats", "eggs", "milk", "all of the above"}, 4},
        {&QuestionSet1,
         33,
         "In some of the flowers the stamens and pistils mature at different times to ensure cross "
         "polination. This "
         "phenomenon is known as",
         {"Heterostyle", "Herkogamy", "Heterospory", "Dichogamy"},
         4},
        {&QuestionSet1,
         132,
         "How does a refrigerator keep the food fresh",
         {"It releases gases which keep them fresh", "It releases preservatives",
          "Low temperature in refrigerator reduces microbial activity and therefore rotting",
          "NONE OF THESE"},
         3},
        {&QuestionSet1, 105, "Universal recipients have which blood group", {"A", "B", "O", "AB"}, 4},
        {&QuestionSet1,
         1,
         "A kind of radiation consisting of atomic nuclei  from outer space",
         {"cosmic rays", "beta rays", "heat waves", "alpha rays"},
         1},
        {&QuestionSet2,
         107,
         "The antiboitic penicillin was discovered by",
         {"Alxander Flemming", "Hershey & Chase", "Watson", "Haldane"},
         1},
        {&QuestionSet2,
         249,
         "The present day hexaploid wheat Triticum asetivum (chromosome no.42) has been produced by "
         "hybridizing a "
         "tetraploid wheat with a diploid derivative known as",
         {"Aegilops squarrosa", "A.speltoides", "T.aegiolopoides", "T.monococcum"},
         1},
        {&QuestionSet2,
         170,
         "How does a centipede differ from millipede",
         {"Centipedes have one pair of legs on each segment and millipedes have 2 pairs of legs",
          "Centipedes are much larger than millipedes", "Centipedes are segmented whereas millipedes are not",
          "Centipedes have 100 legs whereas millipedes have 1000 legs"},
         1},
        {&QuestionSet2,
         7,
         "Main proteins are",
         {"albumin and globulin", "gliadins and scleroproteins", "protamines and histones",
          "all of the above"},
         4},
        {&QuestionSet2,
         62,
         "Distance between the earth and sun",
         {"147097000 k.m when the sun is nearest to the earth",
          "152099000 k.m when the sun is at the longest distance from earth", "all of the above",
          "none of the above"},
         3},
        {&QuestionSet2,
         238,
         "The ovules in gymnosperms are",
         {"Enclosed inside ovary", "Exposed", "Both of these", "Enclosed inside the fruit"},
         2},
        {&QuestionSet2,
         75,
         "When DNA is transferred from a culture of capsulated and non-capsulated bacteria the later is "
         "converted into "
         "a former type.  What is this process known as",
         {"Transduction", "Translation", "Transfection", "Transformation"},
         4},
        {&QuestionSet2,
         216,
         "What is CPU",
         {"A small chip in the computer", "The central processing unit of the computer", "silicon  chip",
          "NONE OF THESE"},
         2},
        {&QuestionSet3,
         84,
         "It is difficult to see through fog because",
         {"the refractive index of fog is infinity", "fog absorbs light",
          "light is scattered by the droplets in fog", "the refractive index of fog is infinity"},
         3},
        {&QuestionSet3,
         120,
         "Aurora australis appear in",
         {"north polar region", "south polar region", "all of the above", "none of the above"},
         2},
        {&QuestionSet3, 40, "How many chambers are present in human heart", {"2", "3", "4", "5"}, 3},
        {&QuestionSet3,
         247,
         "Of the following which law states that when parents differing in two or more allelic pairs are "
         "crossed "
         "their inheritance is independent of each other",
         {"Law of incomplete dominance", "Law of segregation", "Law of independent assortment", "Linkage"},
         3},
        {&QuestionSet3,
         166,
         "Why does sky look blue",
         {"Because it is blue in colour", "Because of the reflection of sea water",
          "Blue colour of light is of short wavelength and can be scattered by dust particles",
          "NONE OF THESE"},
         3},
        {&QuestionSet3,
         204,
         "The colour of the water in the ocean is",
         {"black", "blue", "white", "none of the above"},
         4},
        {&QuestionSet3,
         222,
         "Pituitary gland is situated  at the base of",
         {"lungs", "liver", "heart", "brain"},
         4},
        {&QuestionSet3,
         250,
         "The parts of pharynx",
         {"naso -pharynx", "oro -pharynx", "laryngo -pharynx", "all of the above"},
         4},
    };
    return entries;
}

// Every set, with the name the tables use.
const std::vector<std::pair<QString, const QuestionSet *>> &allSets() {
    static const std::vector<std::pair<QString, const QuestionSet *>> sets{
        {"set 1", &QuestionSet1}, {"set 2", &QuestionSet2}, {"set 3", &QuestionSet3}};
    return sets;
}

template <class T> QString show(const std::vector<T> &v) {
    QStringList parts;
    for (const T &x : v) {
        if constexpr (std::is_same_v<T, TextRef>)
            parts << QStringLiteral("%1.%2").arg(x.entry).arg(x.field);
        else
            parts << QString::number(x);
    }
    return parts.join(QLatin1Char(' '));
}

template <class T> std::vector<T> sorted(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void keysAndLengths_data() { figures_data(); }
    void keysAndLengths();
    void sizes_data() { figures_data(); }
    void sizes();
    void characterSet_data() { figures_data(); }
    void characterSet();
    void blanksAndQuestionMarks_data() { figures_data(); }
    void blanksAndQuestionMarks();
    void catchAlls_data() { figures_data(); }
    void catchAlls();
    void optionsReferringToOthers_data() { figures_data(); }
    void optionsReferringToOthers();
    void textRules_data() { figures_data(); }
    void textRules();

    void tellingEntriesAsStored_data();
    void tellingEntriesAsStored();
    void numberSelectsEntry();
    void noQuestionTextInAnotherSet();
    void linksToOtherLevels();
};

void TestQuestions::figures_data() {
    QTest::addColumn<QString>("name");
    for (const auto &[name, expected] : expectedSets())
        QTest::newRow(qPrintable(name)) << name;
}

#define EXPECTED()                                                                                           \
    QFETCH(QString, name);                                                                                   \
    const Expected &e = expectedSets().at(name);                                                             \
    const audit::Figures f = audit::figuresOf(*e.set)

void TestQuestions::keysAndLengths() {
    EXPECTED();
    QCOMPARE(f.keys, e.keys);
    QCOMPARE(f.longestQuestion, e.longestQuestion);
    QCOMPARE(f.longestQuestionAt, e.longestQuestionAt);
    QCOMPARE(f.shortestQuestion, e.shortestQuestion);
    QCOMPARE(f.shortestQuestionAt, e.shortestQuestionAt);
    QCOMPARE(f.longestOption, e.longestOption);
    QCOMPARE(show(f.longestOptionAt), show(e.longestOptionAt));
    QCOMPARE(show(f.oneCharacterOptions), show(e.oneCharacterOptions));
}

void TestQuestions::sizes() {
    EXPECTED();
    QCOMPARE(f.totalCharacters(), e.totalCharacters);
    QCOMPARE(f.questionAverage(), QString::fromLatin1(e.questionAverage));
    QCOMPARE(f.optionAverage(), QString::fromLatin1(e.optionAverage));
}

void TestQuestions::characterSet() {
    EXPECTED();
    for (const auto &[mark, where] : f.marks)
        QVERIFY2(e.allowedMarks.find(mark) != std::string_view::npos,
                 qPrintable(QStringLiteral("'%1' at %2").arg(QLatin1Char(mark)).arg(show(where))));
    for (const auto &[mark, where] : e.placedMarks) {
        const auto it = f.marks.find(mark);
        const std::vector<TextRef> found = it == f.marks.end() ? std::vector<TextRef>{} : it->second;
        QVERIFY2(sorted(found) == sorted(where), qPrintable(QStringLiteral("'%1' at %2, expected %3")
                                                                .arg(QLatin1Char(mark))
                                                                .arg(show(found), show(where))));
    }
    for (const auto &[mark, count] : e.markCounts) {
        const auto it = f.marks.find(mark);
        QCOMPARE(it == f.marks.end() ? 0 : static_cast<int>(it->second.size()), count);
    }
}

void TestQuestions::blanksAndQuestionMarks() {
    EXPECTED();
    QCOMPARE(show(sorted(f.doubleBlanks)), show(sorted(e.doubleBlanks)));
    if (e.blankBeforeApostropheS)
        QCOMPARE(show(f.blankBeforeApostropheS), show(*e.blankBeforeApostropheS));
    QCOMPARE(static_cast<int>(f.questionsEndingInQuestionMark.size()), e.questionsEndingInQuestionMark);
    QCOMPARE(show(f.questionMarksElsewhere), QString());
    // No text holds three blanks in a row.
    audit::forEachText(*e.set, [](TextRef ref, std::string_view text) {
        if (text.find("   ") != std::string_view::npos)
            QFAIL(qPrintable(QStringLiteral("three blanks at %1.%2").arg(ref.entry).arg(ref.field)));
    });
}

void TestQuestions::catchAlls() {
    EXPECTED();
    const std::vector<CatchAll> found = audit::catchAllsOf(*e.set);
    for (const CatchAll &c : found) {
        const QString where = QStringLiteral("\"%1\" as option %2")
                                  .arg(QLatin1String(c.text.data(), c.text.size()))
                                  .arg(c.option);
        QVERIFY2(c.option >= 3,
                 qPrintable(where + QStringLiteral(": catch-alls stand only as option 3 or 4")));
        const auto rule = std::find_if(e.catchAlls.begin(), e.catchAlls.end(), [&c](const CatchAllRule &r) {
            return r.text == c.text && r.option == c.option;
        });
        QVERIFY2(rule != e.catchAlls.end(), qPrintable(where + QStringLiteral(" is not expected")));
        QVERIFY2(static_cast<int>(c.entries.size()) == rule->count,
                 qPrintable(where + QStringLiteral(" stands %1 times").arg(c.entries.size())));
        QVERIFY2(c.keyed == rule->keyed,
                 qPrintable(where + QStringLiteral(" is the key at ") + show(c.keyed)));
        if (!rule->entries.empty())
            QVERIFY2(c.entries == rule->entries,
                     qPrintable(where + QStringLiteral(" at ") + show(c.entries)));
    }
    QCOMPARE(found.size(), e.catchAlls.size());
    if (e.entriesWithCatchAll)
        QCOMPARE(static_cast<int>(f.entriesWithCatchAll.size()), *e.entriesWithCatchAll);

    std::map<std::string_view, std::vector<int>> option4;
    for (int entry = 1; entry <= QuestionSet::Size; ++entry)
        option4[(*e.set)[entry].OptionTexts[3]].push_back(entry);
    for (const Option4Text &frequent : e.frequentOption4) {
        const std::vector<int> &at = option4[frequent.text];
        QCOMPARE(static_cast<int>(at.size()), frequent.count);
        std::vector<int> keyed;
        for (int entry : at)
            if ((*e.set)[entry].RightOption == 4)
                keyed.push_back(entry);
        QCOMPARE(keyed, frequent.keyed);
    }
    for (const auto &[text, at] : option4) {
        const bool listed = std::any_of(e.frequentOption4.begin(), e.frequentOption4.end(),
                                        [&text](const Option4Text &x) { return x.text == text; });
        if (!listed)
            QVERIFY2(static_cast<int>(at.size()) <= e.otherOption4AtMost,
                     qPrintable(QStringLiteral("option 4 \"%1\" at %2")
                                    .arg(QLatin1String(text.data(), text.size()), show(at))));
    }
}

void TestQuestions::optionsReferringToOthers() {
    EXPECTED();
    QCOMPARE(f.equalOptions, e.equalOptions);
    QCOMPARE(show(f.namingOthersByNumber), show(e.namingByNumber));
    QCOMPARE(f.optionsReferringAbove, e.optionsReferringAbove);
    QCOMPARE(static_cast<int>(f.entriesReferringAbove.size()), e.entriesReferringAbove);
    if (e.entriesNamingByPlace)
        QCOMPARE(static_cast<int>(f.entriesNamingByPlace.size()), *e.entriesNamingByPlace);
    QCOMPARE(f.repeatedQuestions.size(), std::size_t{0});
}

// Printable ASCII, no empty text, no blank at either end, the length bounds, keys 1 to 4.
void TestQuestions::textRules() {
    EXPECTED();
    QCOMPARE(show(f.ruleBreaks), QString());
    QVERIFY(f.shortestQuestion >= 7 && f.longestQuestion <= 155);
    QVERIFY(f.longestOption <= 85);
    for (int entry = 1; entry <= QuestionSet::Size; ++entry) {
        const QuizQuestion &q = (*e.set)[entry];
        QVERIFY(q.RightOption >= 1 && q.RightOption <= 4);
        for (std::string_view option : q.OptionTexts)
            QVERIFY(!option.empty());
    }
    QCOMPARE(f.keys[0] + f.keys[1] + f.keys[2] + f.keys[3], QuestionSet::Size);
}

void TestQuestions::tellingEntriesAsStored_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < tellingEntries().size(); ++i) {
        const Telling &t = tellingEntries()[i];
        const auto name = std::find_if(allSets().begin(), allSets().end(),
                                       [&t](const auto &s) { return s.second == t.set; });
        QTest::addRow("%s entry %d", qPrintable(name->first), t.entry) << static_cast<int>(i);
    }
}

void TestQuestions::tellingEntriesAsStored() {
    QFETCH(int, index);
    const Telling &t = tellingEntries()[static_cast<std::size_t>(index)];
    const QuizQuestion &q = (*t.set)[t.entry];
    QCOMPARE(q.QuestionText, std::string_view(t.question));
    for (std::size_t k = 0; k < 4; ++k)
        QCOMPARE(q.OptionTexts[k], std::string_view(t.options[k]));
    QCOMPARE(q.RightOption, std::int16_t(t.key));
}

// Number k is entry k itself: the first, the last and those between.
void TestQuestions::numberSelectsEntry() {
    const QuestionSet &set = QuestionSet1;
    QCOMPARE(set[1].QuestionText,
             std::string_view("A kind of radiation consisting of atomic nuclei  from outer space"));
    QCOMPARE(set[100].QuestionText, std::string_view("Why does a dead body float on water"));
    QCOMPARE(set[105].QuestionText, std::string_view("Universal recipients have which blood group"));
    QCOMPARE(set[240].QuestionText, std::string_view("The primary cell"));
}

// Within the sets built so far no question text stands in two of them.
void TestQuestions::noQuestionTextInAnotherSet() {
    for (std::size_t a = 0; a < allSets().size(); ++a)
        for (std::size_t b = a + 1; b < allSets().size(); ++b) {
            const auto shared = audit::sharedQuestions(*allSets()[a].second, *allSets()[b].second);
            QVERIFY2(shared.empty(),
                     qPrintable(allSets()[a].first + QStringLiteral(" and ") + allSets()[b].first));
        }
}

// Entries that other levels ask again in other words.
void TestQuestions::linksToOtherLevels() {
    const QuizQuestion &planet = QuestionSet1[11];
    const std::string_view right = planet.OptionTexts[static_cast<std::size_t>(planet.RightOption - 1)];
    const QString named = QString::fromLatin1(right.data(), static_cast<qsizetype>(right.size())).toLower();
    QVERIFY2(named == QLatin1String("jupiter") || named == QLatin1String("venus") ||
                 named == QLatin1String("mars"),
             qPrintable(named));

    QCOMPARE(QuestionSet2[52].QuestionText, std::string_view("Meningitis affects"));
    QCOMPARE(QuestionSet2[52].RightOption, std::int16_t{1});
    QCOMPARE(QuestionSet2[196].QuestionText, std::string_view("The farthest planet to sun is"));
    QCOMPARE(QuestionSet2[196].RightOption, std::int16_t{2});
    QCOMPARE(QuestionSet2[196].OptionTexts[1], std::string_view("Neptune"));

    const std::array<std::string_view, 4> bases{"16 as a base", "2 as a base", "8 as a base", "10 as a base"};
    QCOMPARE(QuestionSet3[117].OptionTexts, bases);
    QCOMPARE(QuestionSet3[117].RightOption, std::int16_t{2});
    QVERIFY(QuestionSet3[117].QuestionText.find("binary") != std::string_view::npos);
}

QTEST_GUILESS_MAIN(TestQuestions)
#include "tst_questions.moc"
